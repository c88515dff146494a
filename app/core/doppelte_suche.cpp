#include "app/core/doppelte_suche.h"

#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"

#include <QFileInfo>
#include <QHash>

#include <algorithm>

namespace Doppelte_Suche {

namespace {

// The key under which equal songs meet; nothing for a song that cannot have a duplicate.
std::optional<QString> Schluessel(int art, std::int32_t nr, const Datei_Daten& daten) {
    const Datenbank::Lied& l = Datenbank::Lieder[nr];
    switch (art) {
    case Artist_und_Titel: return l.Artist + l.Titel;
    case Artisten: return l.Artist;
    case Titel: return l.Titel;
    case Datum_und_Groesse:
        if (nr >= static_cast<std::int32_t>(daten.size()) || !daten[nr]) return std::nullopt;
        return QString::number(l.Dateigröße) + QLatin1Char('|') + QString::number(daten[nr]->seconds());
    default: return std::nullopt;
    }
}

std::int64_t Tage(rt::DateTime d) { return d.datePart().seconds() / 86400; }

} // namespace

std::vector<std::int32_t> suche_doppelte(int art, const Datei_Daten& daten) {
    const std::int32_t anzahl = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    Fortschritt().setze_Beschreibung(QStringLiteral("doppelte ") +
                                     QString(art == Artisten ? QStringLiteral("Artisten ")
                                             : art == Titel  ? QStringLiteral("Titel ")
                                                             : QString()) +
                                     QStringLiteral("suchen..."));
    // Equal songs are gathered by their key instead of comparing every pair; the order is the
    // same: groups by their first song, each in ascending numbers.
    QHash<QString, std::size_t> gruppe_von;
    std::vector<std::vector<std::int32_t>> gruppen; // in the order of their first song
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        if (const auto s = Schluessel(art, i, daten)) {
            auto eintrag = gruppe_von.constFind(*s);
            if (eintrag == gruppe_von.cend()) {
                eintrag = gruppe_von.insert(*s, gruppen.size());
                gruppen.emplace_back();
            }
            gruppen[eintrag.value()].push_back(i);
        }
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, i));
    }
    Fortschritt().anzeigen(100);
    std::vector<std::int32_t> liste;
    for (const auto& gruppe : gruppen)
        if (gruppe.size() > 1) liste.insert(liste.end(), gruppe.begin(), gruppe.end());
    return liste;
}

Datei_Daten lese_Datei_Daten() {
    const std::int32_t anzahl = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    Datei_Daten daten(static_cast<std::size_t>(anzahl) + 1);
    Fortschritt().setze_Beschreibung(QStringLiteral("Erstellungsdatum der MP3-Dateien einlesen..."));
    for (std::int32_t n = 1; n <= anzahl; ++n) {
        const QFileInfo datei(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n));
        if (datei.isFile()) daten[n] = rt::DateTime::fromQDateTime(datei.lastModified());
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, n));
    }
    Fortschritt().anzeigen(100);
    return daten;
}

std::vector<std::int32_t> Lieder_ab_Datum(rt::DateTime ab, rt::DateTime heute,
                                          const std::function<bool(std::uint8_t)>& Kategorie_gewaehlt) {
    std::vector<std::int32_t> liste;
    const std::int64_t tage = Tage(heute) - Tage(ab);
    if (tage < 1) return liste;
    const std::int32_t anzahl = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    Fortschritt().setze_Beschreibung(QStringLiteral("Lieder ab Datum ") + ab.format(rt::DateFormat::MediumDate) +
                                     QStringLiteral(" suchen..."));
    for (std::int32_t n = 1; n <= anzahl; ++n) {
        if (Kategorie_gewaehlt(Datenbank::Lieder[n].Kategorie)) {
            const QFileInfo datei(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n));
            if (datei.isFile() && Tage(heute) - Tage(rt::DateTime::fromQDateTime(datei.lastModified())) <= tage)
                liste.push_back(n);
        }
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, n));
    }
    Fortschritt().anzeigen(100);
    return liste;
}

} // namespace Doppelte_Suche
