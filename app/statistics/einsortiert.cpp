/*
 * Turns the file dates of the songs into the numbers and line segments of a yearly chart, without
 * touching a widget. The dates are first reduced to calendar days by aus_Dateidaten; berechne then
 * counts those days for one year and adds them up into a curve. Skala_Text and markiere serve the
 * axes of that chart. No state is kept between calls, so berechne can run again for another year
 * on the same days.
 */
#include "app/statistics/einsortiert.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/val.h"

#include <QDate>

#include <algorithm>

namespace Einsortiert {

Datum Tag_von(rt::DateTime zeit) {
    int jahr = 0;
    int monat = 0;
    int tag = 0;
    zeit.date().getDate(&jahr, &monat, &tag);
    return {static_cast<std::int16_t>(jahr), static_cast<std::uint8_t>(monat), static_cast<std::uint8_t>(tag)};
}

QString Beschreibung() { return QStringLiteral("Datum der MP3-Dateien lesen..."); }

Dateidaten lese_Dateidaten(const QString& ordner, std::int32_t anzahl) {
    return aus_Dateidaten(Doppelte_Suche::lese_Datei_Daten(ordner, anzahl, Beschreibung()));
}

Dateidaten aus_Dateidaten(const Doppelte_Suche::Datei_Daten& daten) {
    Dateidaten ergebnis;
    // Slot 0 exists even for empty input, so song numbers serve directly as indices.
    ergebnis.Daten.resize(std::max<std::size_t>(daten.size(), 1));
    for (std::size_t nr = 1; nr < daten.size(); ++nr) {
        // A missing file keeps the default day in 1899 and adds no year to the list, yet berechne
        // still counts its song among the earlier years.
        if (!daten[nr]) {
            ++ergebnis.fehlend;
            continue;
        }
        const Datum tag = Tag_von(*daten[nr]);
        ergebnis.Daten[nr] = tag;
        if (std::find(ergebnis.Jahre.begin(), ergebnis.Jahre.end(), tag.Jahr) == ergebnis.Jahre.end())
            ergebnis.Jahre.push_back(tag.Jahr);
    }
    std::sort(ergebnis.Jahre.begin(), ergebnis.Jahre.end());
    return ergebnis;
}

QString fehlend_Meldung(std::int32_t fehlend) {
    const QString wie_viele = fehlend == 1
                                  ? QStringLiteral("fehlt ein Lied")
                                  : QStringLiteral("fehlen ") + QString::number(fehlend) + QStringLiteral(" Lieder");
    return QStringLiteral("Achtung: Es ") + wie_viele + QStringLiteral(" in der Datenbank!") + forms::CR + forms::CR +
           QStringLiteral("Benutzen sie die Funktion Lücken suchen/auffüllen unter Lieder/Wartung/Fehlersuche!");
}

QString fehlend_Titel() { return QStringLiteral("Fehler beim einlesen der Daten"); }

Grafik berechne(const std::vector<Datum>& daten, std::int32_t Lieder_Anzahl, int jahr, int hoehe,
                const Spalten& spalten, rt::DateTime heute) {
    Grafik grafik;
    std::array<std::array<std::int32_t, 32>, 13> je_Tag{};
    const std::size_t anzahl = std::min<std::size_t>(static_cast<std::size_t>(std::max(Lieder_Anzahl, 0)),
                                                     daten.empty() ? 0 : daten.size() - 1);
    for (std::size_t nr = 1; nr <= anzahl; ++nr) {
        const Datum& tag = daten[nr];
        if (tag.Jahr == jahr) {
            ++grafik.Anzahl;
            ++je_Tag[tag.Monat][tag.Tag];
        } else if (tag.Jahr < jahr) {
            ++grafik.frueher;
        }
    }

    // With 200 songs in all, 40 of them earlier, and a height of 250, the curve starts at 40 / 200
    // * 250 = 50 and is drawn at y = 250 - 50 = 200.
    const auto Hoehe_von = [&](std::int64_t summe) {
        if (Lieder_Anzahl <= 0) return 0;
        return rt::CLng(static_cast<double>(summe) / static_cast<double>(Lieder_Anzahl) * hoehe);
    };
    // Month 13 is never reached by the loop, so in any year but the current one no day counts as
    // future.
    const int heute_Monat = heute.Year() == jahr ? heute.Month() : 13;
    const int heute_Tag = heute.Day();
    std::int64_t summe = grafik.frueher;
    // y counts upwards from the bottom edge while the curve is worked out; a drawn point is turned over.
    Punkt vorher{0, Hoehe_von(summe)};
    grafik.Strecken.reserve(12 * 31);
    for (int m = 1; m <= 12; ++m) {
        const Spalte& spalte = spalten[static_cast<std::size_t>(m)];
        std::int32_t Monat_Summe = 0;
        for (int d = 1; d <= 31; ++d) {
            const std::int32_t neu = je_Tag[static_cast<std::size_t>(m)][static_cast<std::size_t>(d)];
            summe += neu;
            Monat_Summe += neu;
            // Day 31 ends exactly at the column's right edge: with columns 36 wide, 31 February
            // lands on 36 + 36 = 72, where March begins.
            const Punkt punkt{
                rt::CLng(static_cast<double>(d) / 31.0 * spalte.breite + (spalte.links - spalten[1].links)),
                Hoehe_von(summe)};
            const bool Zukunft = m > heute_Monat || (m == heute_Monat && d > heute_Tag);
            if (!Zukunft) grafik.Strecken.push_back({{vorher.x, hoehe - vorher.y}, {punkt.x, hoehe - punkt.y}});
            vorher = punkt;
        }
        grafik.Monat_Summe[static_cast<std::size_t>(m)] = Monat_Summe;
    }
    return grafik;
}

QString Skala_Text(int i, std::int32_t Lieder_Anzahl) {
    // The tenth is rounded before it is multiplied, so the labels are evenly spaced: 1234 songs
    // give steps of 123 and a top label of 1230.
    return QString::number(static_cast<std::int64_t>(rt::CLng(Lieder_Anzahl / 10.0)) * i);
}

std::optional<Markierung> markiere(int x, int y, int breite, int hoehe, int Monatsbreite, int Skalahoehe) {
    if (x < 0 || y < 0 || x >= breite || y >= hoehe || Monatsbreite <= 0 || Skalahoehe <= 0) return std::nullopt;
    Markierung markierung;
    const std::int32_t monat = rt::CLng(static_cast<double>(x) / Monatsbreite + 1);
    // The scale goes to the nearest line: y = 60 with tenths of 25 gives 2.4, rounded to 2, hence
    // label 8.
    const std::int32_t skala = 10 - rt::CLng(static_cast<double>(y) / Skalahoehe);
    if (monat >= 1 && monat <= 12) markierung.Monat = monat;
    if (skala >= 0 && skala <= 10) markierung.Skala = skala;
    return markierung;
}

} // namespace Einsortiert
