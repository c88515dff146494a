/*
 * Finds the counterpart of another database's song by names or by file, and packs result lines as
 * text. A Bestand is built once with one hash table per kind of key; finde asks both and scores
 * the earlier hit. Eintrag puts two numbers before the text, and Nummer and Anzeige cut the line
 * at fixed positions.
 */
#include "app/exchange/lied_abgleich.h"

#include "app/core/werkzeuge.h"
#include "platform/runtime/clock.h"

#include <QHash>

#include <algorithm>

namespace Lied_Abgleich {

std::size_t Bestand::Streuung::operator()(const Namen& n) const noexcept { return qHashMulti(0, n.titel, n.artist); }

std::size_t Bestand::Streuung::operator()(const Datei& d) const noexcept {
    return qHashMulti(0, d.sekunden, d.kilobytes);
}

Bestand::Bestand(const std::vector<Datenbank::Lied>& lieder, std::int32_t anzahl, const Dateidaten& daten)
    : lieder_(lieder), daten_(daten) {
    // Slot 0 holds no song, so a table of 101 slots has at most song 100.
    const std::int32_t n = std::clamp<std::int32_t>(anzahl, 0, static_cast<std::int32_t>(lieder.size()) - 1);
    nach_Namen_.reserve(static_cast<std::size_t>(n));
    nach_Datei_.reserve(static_cast<std::size_t>(n));
    for (std::int32_t j = 1; j <= n; ++j) {
        const Datenbank::Lied& lied = lieder[static_cast<std::size_t>(j)];
        // emplace keeps the first song of a key.
        nach_Namen_.emplace(Namen{lied.Titel, lied.Artist}, j);
        // A song without a file date gets no file key and can be found by its names only.
        if (static_cast<std::size_t>(j) < daten.size() && daten[static_cast<std::size_t>(j)])
            nach_Datei_.emplace(Datei{daten[static_cast<std::size_t>(j)]->seconds(), lied.Dateigröße}, j);
    }
}

Treffer Bestand::finde(const QString& titel, const QString& artist, std::int32_t kilobytes,
                       std::optional<rt::DateTime> datum) const {
    std::int32_t erster = 0;
    if (const auto namen = nach_Namen_.find(Namen{titel, artist}); namen != nach_Namen_.end()) erster = namen->second;
    if (datum) {
        const auto datei = nach_Datei_.find(Datei{datum->seconds(), kilobytes});
        // The lower number wins: names found at song 7 and the file at song 3 give song 3.
        if (datei != nach_Datei_.end() && (erster == 0 || datei->second < erster)) erster = datei->second;
    }
    if (erster == 0) return {};
    const Datenbank::Lied& hier = lieder_[static_cast<std::size_t>(erster)];
    const std::optional<rt::DateTime>& hier_datum = daten_[static_cast<std::size_t>(erster)];
    // Either key may have led here, so both are tested afresh.
    const bool namen_gleich = hier.Titel == titel && hier.Artist == artist;
    const bool datei_gleich = datum && hier_datum && *hier_datum == *datum && hier.Dateigröße == kilobytes;
    return {namen_gleich && datei_gleich ? Ergebnis::gleich : Ergebnis::geaendert, erster};
}

rt::DateTime Datum_ohne_Datei() {
    rt::DateTime tag;
    rt::DateTime::DateSerial(rt::Now().Year(), 1, 1, tag);
    return tag;
}

// Eintrag(12, 7, "A", "B") gives "00120007A - B"; Nummer returns 12 and Anzeige "A - B".
QString Eintrag(std::int32_t i, std::int32_t j, const QString& artist, const QString& titel) {
    return Werkzeuge::fuehrende_Nullen(i, 4) + Werkzeuge::fuehrende_Nullen(j, 4) + artist + QStringLiteral(" - ") +
           titel;
}

std::int32_t Nummer(const QString& eintrag) { return eintrag.left(4).toInt(); }

QString Anzeige(const QString& eintrag) { return eintrag.mid(8); }

} // namespace Lied_Abgleich
