/*
 * Finds songs that duplicate each other and songs whose files are recent enough. The duplicate
 * search gives each candidate a 64-bit hash, sorts by it so that equal hashes become neighbours,
 * and then really compares the songs within each run, so two different songs with the same hash
 * are not reported as equal. Comparing by date needs the table that lese_Datei_Daten fills
 * beforehand, whereas the search from a day on asks the file system itself. Results are song
 * numbers, and song counts are clamped to the table size before they serve as loop bounds.
 */
#include "app/core/doppelte_suche.h"

#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "platform/runtime/files.h"

#include <QFileInfo>

#include <algorithm>

namespace Doppelte_Suche {

namespace {

// FNV-1a over UTF-16 code units; the state runs on over several texts, so that the hash of
// artist and title together is the hash of the one text they make.
constexpr std::uint64_t FNV_Anfang = 14695981039346656037ULL;
// The product is meant to wrap modulo 2^64, which unsigned arithmetic guarantees.
std::uint64_t weiter(std::uint64_t h, QStringView text) {
    for (const QChar c : text) {
        h ^= c.unicode();
        h *= 1099511628211ULL;
    }
    return h;
}

// The characters of artist followed by title, as one text, without building it.
bool gleich_verbunden(const Datenbank::Lied& a, const Datenbank::Lied& b) {
    // Only the joined text counts: artist "AB" with title "C" equals artist "A" with title "BC",
    // just as their hashes do. Equal total lengths also keep the index valid for both songs in the
    // loop below.
    if (a.Artist.size() + a.Titel.size() != b.Artist.size() + b.Titel.size()) return false;
    const auto zeichen = [](const Datenbank::Lied& l, qsizetype i) {
        return i < l.Artist.size() ? l.Artist[i] : l.Titel[i - l.Artist.size()];
    };
    for (qsizetype i = 0; i < a.Artist.size() + a.Titel.size(); ++i)
        if (zeichen(a, i) != zeichen(b, i)) return false;
    return true;
}

// One candidate of the duplicate search. A song for which Streuwert gives nothing gets no entry
// and so cannot appear in the result.
struct Eintrag {
    std::uint64_t hash;
    std::int32_t nr;
};

// The hash under which equal songs meet; nothing for a song that cannot have a duplicate.
std::optional<std::uint64_t> Streuwert(int art, std::int32_t nr, const Datei_Daten& daten) {
    const Datenbank::Lied& l = Datenbank::Lieder[nr];
    switch (art) {
    case Artist_und_Titel: return weiter(weiter(FNV_Anfang, l.Artist), l.Titel);
    case Artisten: return weiter(FNV_Anfang, l.Artist);
    case Titel: return weiter(FNV_Anfang, l.Titel);
    case Datum_und_Groesse:
        // Covers the empty default table as well as a missing file. Because such songs get no
        // entry, gleich may dereference both dates without a test.
        if (nr >= static_cast<std::int32_t>(daten.size()) || !daten[nr]) return std::nullopt;
        // The size goes into the upper bits and the seconds are mixed in below. The cast to
        // unsigned 32 bits keeps a negative size from extending its sign. The shift drops the top
        // 8 bits of the size, which can at worst give different songs one hash, and gleich
        // separates those.
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(l.Dateigröße)) << 40) ^
               static_cast<std::uint64_t>(daten[nr]->seconds());
    default: return std::nullopt;
    }
}

// The exact comparison behind the hash. The default branch serves Datum_und_Groesse alone, since
// an unknown kind yields no hash and therefore no entries to compare.
bool gleich(int art, std::int32_t a, std::int32_t b, const Datei_Daten& daten) {
    const Datenbank::Lied& x = Datenbank::Lieder[a];
    const Datenbank::Lied& y = Datenbank::Lieder[b];
    switch (art) {
    case Artist_und_Titel: return gleich_verbunden(x, y);
    case Artisten: return x.Artist == y.Artist;
    case Titel: return x.Titel == y.Titel;
    default: return x.Dateigröße == y.Dateigröße && *daten[a] == *daten[b];
    }
}

// Counts whole days without the time of day, so 23:59 and 00:01 of the following day are one day
// apart.
std::int64_t Tage(rt::DateTime d) { return d.datePart().seconds() / 86400; }

} // namespace

std::vector<std::int32_t> suche_doppelte(int art, const Datei_Daten& daten) {
    const std::int32_t anzahl = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    Fortschritt().setze_Beschreibung(QStringLiteral("doppelte ") +
                                     QString(art == Artisten ? QStringLiteral("Artisten ")
                                             : art == Titel  ? QStringLiteral("Titel ")
                                                             : QString()) +
                                     QStringLiteral("suchen..."));
    // Equal songs meet by their hash instead of comparing every pair; the order is the same:
    // groups by their first song, each in ascending numbers.
    std::vector<Eintrag> eintraege;
    // Upper bound: songs without a hash leave part of it unused.
    eintraege.reserve(static_cast<std::size_t>(anzahl));
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        if (const auto h = Streuwert(art, i, daten)) eintraege.push_back({*h, i});
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, i));
    }
    // The song number as second key puts each run in ascending order, which std::sort would not
    // keep by itself. The first member of every class below is therefore its smallest number.
    std::sort(eintraege.begin(), eintraege.end(),
              [](const Eintrag& a, const Eintrag& b) { return a.hash != b.hash ? a.hash < b.hash : a.nr < b.nr; });
    std::vector<std::vector<std::int32_t>> gruppen;
    // Each pass handles one run of equal hashes, from anfang up to but not including ende. With
    // the entries (h1, 2), (h1, 7), (h2, 5) the first run yields the group 2, 7 and the second, a
    // single song, is skipped.
    for (std::size_t anfang = 0; anfang < eintraege.size();) {
        std::size_t ende = anfang + 1;
        while (ende < eintraege.size() && eintraege[ende].hash == eintraege[anfang].hash) ++ende;
        if (ende - anfang > 1) {
            // Songs of one hash are equal unless two texts happen to meet: sort them apart.
            std::vector<std::vector<std::int32_t>> klassen;
            for (std::size_t i = anfang; i < ende; ++i) {
                const std::int32_t nr = eintraege[i].nr;
                // Comparing with the first member is enough, because equality carries over to the
                // rest of its class.
                auto klasse = std::find_if(klassen.begin(), klassen.end(),
                                           [&](const auto& k) { return gleich(art, k.front(), nr, daten); });
                if (klasse == klassen.end()) {
                    klassen.push_back({nr});
                } else {
                    klasse->push_back(nr);
                }
            }
            for (auto& k : klassen)
                if (k.size() > 1) gruppen.push_back(std::move(k));
        }
        anfang = ende;
    }
    Fortschritt().anzeigen(100);
    // The groups arrive in the order of their hashes, which means nothing to the user. A song
    // belongs to one group at most, so the first numbers differ and the order is unambiguous.
    std::sort(gruppen.begin(), gruppen.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
    std::vector<std::int32_t> liste;
    for (const auto& gruppe : gruppen) liste.insert(liste.end(), gruppe.begin(), gruppe.end());
    return liste;
}

Datei_Daten lese_Datei_Daten(std::int32_t Lieder, const QString& Beschreibung) {
    return lese_Datei_Daten(Datenbank::DB_Verzeichnis, Lieder, Beschreibung);
}

Datei_Daten lese_Datei_Daten(const QString& ordner, std::int32_t Lieder, const QString& Beschreibung) {
    const std::int32_t anzahl = std::clamp<std::int32_t>(Lieder, 0, Datenbank::Max_Lieder);
    // One more than the songs, for the unused index 0. All entries start empty, so those not
    // reached when the loop breaks off hold no time.
    Datei_Daten daten(static_cast<std::size_t>(anzahl) + 1);
    Arbeitsfortschritt arbeit(Beschreibung, anzahl);
    const rt::FolderFiles dateien(ordner);
    for (std::int32_t n = 1; n <= anzahl; ++n) {
        daten[static_cast<std::size_t>(n)] = dateien.modificationTime(Lied_Dienste::Lied_Dateiname(n));
        if (!arbeit.weiter(n)) break;
    }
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
        // The category is tested first, which spares the file access for songs that are not
        // wanted.
        if (Kategorie_gewaehlt(Datenbank::Lieder[n].Kategorie)) {
            const QFileInfo datei(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n));
            // Today cancels out, leaving the test that the file's day is not before ab. With today
            // as day 100 and ab as day 97, tage is 3: a file of day 97 gives 3 and passes, one of
            // day 96 gives 4 and does not. A file dated in the future gives a negative number and
            // passes too.
            if (datei.isFile() && Tage(heute) - Tage(rt::DateTime::fromQDateTime(datei.lastModified())) <= tage)
                liste.push_back(n);
        }
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, n));
    }
    Fortschritt().anzeigen(100);
    return liste;
}

} // namespace Doppelte_Suche
