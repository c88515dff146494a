/*
 * Works directly on the records of set 0: adding up times, deleting and moving, linking titles to
 * songs and copying song data into titles. The number checks at the top guard the changing
 * operations, so a number outside the tables ends them before a record is touched. Operations that
 * change a record here also set Alben_geändert, which marks the albums for writing. Progress and
 * message texts are built here, while the questions are only worded.
 */
#include "app/albums/album_bearbeitung.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/werkzeuge.h"

#include <algorithm>
#include <utility>

namespace Album_Bearbeitung {

using Albendaten::Alben;
using Albendaten::Alben_Titel;

namespace {

bool ist_Album(std::int32_t album) { return album >= 1 && album <= Albendaten::Anzahl(0); }

// The album's count of titles; 0 for an album outside the table.
int Titelzahl(std::int32_t album) { return ist_Album(album) ? Albendaten::Titelzahl(0, album) : 0; }

// An album outside the table has 0 titles, so this one check also rejects every title of an
// invalid album.
bool ist_Titel(std::int32_t album, std::int32_t titel) { return titel >= 1 && titel <= Titelzahl(album); }

} // namespace

QString Gesamtzeit::Text() const {
    return QString::number(Minuten) + QLatin1Char(':') + Werkzeuge::fuehrende_Nullen(Sekunden, 2);
}

Gesamtzeit Albumzeit(std::int32_t album) {
    // Hours are not counted: the grid shows minutes and seconds only.
    std::int32_t minuten = 0;
    // Both sums run separately and the carry comes once at the end: 3:50 and 4:20 give 7 minutes
    // and 70 seconds, which becomes 8:10.
    std::int32_t sekunden = 0;
    const int n = Titelzahl(album);
    for (int t = 1; t <= n; ++t) {
        const rt::DateTime& dauer = Alben_Titel(0, album, t).Dauer;
        minuten += dauer.Minute();
        sekunden += dauer.Second();
    }
    return {minuten + sekunden / 60, sekunden % 60};
}

QString Album_Loeschfrage(std::int32_t album) {
    // Reads the record without a number check, so the caller must pass an existing album.
    const Albendaten::Album& a = Alben(0, album);
    return QStringLiteral("Wollen sie das Album ") + Werkzeuge::in_Anfuehrungszeichen(a.Titel) +
           QStringLiteral(" von ") + Werkzeuge::in_Anfuehrungszeichen(a.Interpret) +
           QStringLiteral(" wirklisch löschen?");
}

void loesche_Album(std::int32_t album) {
    if (!ist_Album(album)) return;
    const std::int32_t anzahl = Albendaten::Anzahl(0);
    // Runs upwards so that each record is copied before it is overwritten. The album goes first,
    // so the title count asked next is that of the album just moved in.
    for (std::int32_t a = album; a < anzahl; ++a) {
        Alben(0, a) = Alben(0, a + 1);
        const int n = Titelzahl(a);
        for (int t = 1; t <= n; ++t) Alben_Titel(0, a, t) = Alben_Titel(0, a + 1, t);
    }
    Albendaten::Anzahl_Alben[0] = anzahl - 1;
    Albendaten::Alben_geändert = true;
}

QString Titel_Loeschfrage(std::int32_t album, std::int32_t titel) {
    const Albendaten::Album_Titel& t = Alben_Titel(0, album, titel);
    return QStringLiteral("Wollen sie den Titel ") + Werkzeuge::in_Anfuehrungszeichen(t.Titel) +
           QStringLiteral(" von ") + Werkzeuge::in_Anfuehrungszeichen(t.Interpret) +
           QStringLiteral(" wirklich löschen?");
}

void loesche_Titel(std::int32_t album, std::int32_t titel) {
    if (!ist_Titel(album, titel)) return;
    const int n = Titelzahl(album);
    // Deleting title 2 of 4 copies 3 to 2 and 4 to 3; the count then drops to 3 and the old place
    // 4 no longer belongs to the album.
    for (int t = titel; t < n; ++t) Alben_Titel(0, album, t) = Alben_Titel(0, album, t + 1);
    Alben(0, album).Titelzahl = static_cast<std::uint8_t>(n - 1);
    Albendaten::Alben_geändert = true;
}

std::int32_t verschiebe_Titel(std::int32_t album, std::int32_t titel, int richtung) {
    if (!ist_Titel(album, titel) || richtung == 0) return titel;
    // Only the sign of richtung counts, so the move is one place whatever its size.
    const std::int32_t ziel = richtung < 0 ? titel - 1 : titel + 1;
    if (!ist_Titel(album, ziel)) return titel;
    std::swap(Alben_Titel(0, album, titel), Alben_Titel(0, album, ziel));
    Albendaten::Alben_geändert = true;
    return ziel;
}

void alle_auf_null(std::int32_t album) {
    const int n = Titelzahl(album);
    for (int t = 1; t <= n; ++t) {
        Albendaten::Album_Titel& titel = Alben_Titel(0, album, t);
        titel.verknuepft = false;
        titel.Lied_Nr = 0;
    }
    if (n > 0) Albendaten::Alben_geändert = true;
}

std::int32_t scanne(std::int32_t album) {
    const int n = Titelzahl(album);
    if (n < 1) return 0;
    Fortschritt().setze_Beschreibung(QStringLiteral("Datenbank nach Titel scannen..."));
    // The clamp keeps s a valid index of the song table, and a negative count becomes no songs.
    const std::int32_t lieder = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    // Counted in 64 bits, since titles times songs is the full number of comparisons. With 2
    // titles and 100 songs there are 200 steps, and title 2 at song 50 is step 150, or 75 percent.
    const std::int64_t schritte = static_cast<std::int64_t>(n) * lieder;
    std::int32_t gefunden = 0;
    std::int32_t gezeigt = -1;
    for (int t = 1; t <= n; ++t) {
        Albendaten::Album_Titel& titel = Alben_Titel(0, album, t);
        // There is no early exit after a match: later matches overwrite the link, and the step
        // count stays exact.
        for (std::int32_t s = 1; s <= lieder; ++s) {
            const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(s)];
            if (titel.Titel == lied.Titel && titel.Interpret == lied.Artist) {
                titel.verknuepft = true;
                titel.Lied_Nr = s;
                ++gefunden;
            }
            // The display only hears of a new percentage.
            const std::int32_t prozent = Werkzeuge::Prozent(schritte, static_cast<std::int64_t>(t - 1) * lieder + s);
            if (prozent != gezeigt) {
                Fortschritt().anzeigen(prozent);
                gezeigt = prozent;
            }
        }
    }
    // With an empty song table the inner loop never runs and gezeigt is still -1, so the end is
    // reported here.
    if (gezeigt != 100) Fortschritt().anzeigen(100);
    if (gefunden > 0) Albendaten::Alben_geändert = true;
    return gefunden;
}

QString Scan_Meldung(std::int32_t gefunden) {
    const QString anfang = gefunden == 1
                               ? QStringLiteral("Es wurde 1 Lied")
                               : QStringLiteral("Es wurden ") + QString::number(gefunden) + QStringLiteral(" Lieder");
    return anfang + QStringLiteral(" in der Datenbank gefunden.");
}

void uebernimm_Zeiten(std::int32_t album, bool nur_ohne_Zeit) {
    const int n = Titelzahl(album);
    for (int t = 1; t <= n; ++t) {
        Albendaten::Album_Titel& titel = Alben_Titel(0, album, t);
        // A default DateTime is the empty time that marks a title without one.
        if (nur_ohne_Zeit && titel.Dauer != rt::DateTime()) continue;
        const std::int32_t lied = Albendaten::Lied_von(album, t);
        if (lied == 0) continue;
        titel.Dauer = Datenbank::Lieder[static_cast<std::size_t>(lied)].Dauer;
        Albendaten::Alben_geändert = true;
    }
}

std::optional<QString> zuviele(std::int32_t album, std::int64_t n) {
    // Exactly filling the album is allowed: with 198 of 200 places taken, 2 songs pass and 3 are
    // refused.
    const int frei = Albendaten::Max_Titel - Titelzahl(album);
    if (n <= frei) return std::nullopt;
    const QString platz =
        frei == 1 ? QStringLiteral("kann nur noch maximal ein Lied")
                  : QStringLiteral("können nur noch maximal ") + QString::number(frei) + QStringLiteral(" Lieder");
    return QStringLiteral("Sie wollen zuviele Lieder hinzufügen. In das aktuelle Album ") + platz +
           QStringLiteral(" hinzugefügt werden!");
}

std::int32_t fuege_Lied_hinzu(std::int32_t album, std::int32_t nr) {
    // Checked before a title is created, so a bad song number leaves no empty title behind.
    if (!ist_Album(album) || nr < 1 || nr > std::min(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder)) return 0;
    const std::int32_t t = Albendaten::neuer_Album_Titel(album);
    if (t != 0) Albendaten::setze_Lied(album, t, nr);
    return t;
}

std::vector<std::int32_t> Lieder(std::int32_t album) {
    std::vector<std::int32_t> lieder;
    // Titles without a song are skipped, so the result can be shorter than the album; a song
    // linked twice appears twice.
    const int n = Titelzahl(album);
    for (int t = 1; t <= n; ++t)
        if (const std::int32_t lied = Albendaten::Lied_von(album, t); lied != 0) lieder.push_back(lied);
    return lieder;
}

} // namespace Album_Bearbeitung
