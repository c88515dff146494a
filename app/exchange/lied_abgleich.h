#pragma once

#include "app/core/datenbank.h"
#include "app/core/doppelte_suche.h"
#include "platform/runtime/datetime.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

// Whether a song of another database is here too. Its match is the first song of the open database,
// in table order, that has its names (title and artist, exactly) or its file (the same file date and
// size); the match scores as the duplicate test scores two songs (Lied_Dienste::vergleiche_Lieder):
// both the names and the file equal is the same song, one of them a changed song, none a song that
// is missing here. The first match counts even when a later song would be the same song.
namespace Lied_Abgleich {

enum class Ergebnis : std::uint8_t {
    fehlt = 0,     // no song here has its names or its file
    geaendert = 1, // the first match has either its names or its file
    gleich = 2,    // the first match has both
};

struct Treffer {
    Ergebnis ergebnis = Ergebnis::fehlt;
    std::int32_t nr = 0; // the matching song here; 0 when it is missing
};

// File dates by song number (index 0 unused), as Doppelte_Suche::lese_Datei_Daten reads them. A
// song without one (its file is missing or has no readable date) has a date that equals no other.
using Dateidaten = Doppelte_Suche::Datei_Daten;

// The songs 1..anzahl of a song table with their file dates, indexed once so that each song of the
// other database is found by two lookups, not by a scan.
class Bestand {
public:
    // The index refers to lieder and daten, which must outlive it unchanged.
    Bestand(const std::vector<Datenbank::Lied>& lieder, std::int32_t anzahl, const Dateidaten& daten);

    Treffer finde(const QString& titel, const QString& artist, std::int32_t kilobytes,
                  std::optional<rt::DateTime> datum) const;

private:
    // Views of the texts of the song table, which outlives this index.
    struct Namen {
        QStringView titel;
        QStringView artist;
        bool operator==(const Namen& n) const { return titel == n.titel && artist == n.artist; }
    };
    struct Datei {
        std::int64_t sekunden;
        std::int32_t kilobytes;
        bool operator==(const Datei&) const = default;
    };
    struct Streuung {
        std::size_t operator()(const Namen& n) const noexcept;
        std::size_t operator()(const Datei& d) const noexcept;
    };
    // The first song of each key.
    std::unordered_map<Namen, std::int32_t, Streuung> nach_Namen_;
    std::unordered_map<Datei, std::int32_t, Streuung> nach_Datei_;
    const std::vector<Datenbank::Lied>& lieder_;
    const Dateidaten& daten_;
};

// The date of a song whose file is missing on the side that sends its songs (the comparison file,
// the source of the live reconciliation): 1 January of the current year, 00:00. Such a song is
// compared all the same.
rt::DateTime Datum_ohne_Datei();

// The entry of a result list: i and j with leading zeros to 4 digits, then "artist - title". The
// first 4 characters give i back (Nummer), everything after the 8th is the text to show (Anzeige).
QString Eintrag(std::int32_t i, std::int32_t j, const QString& artist, const QString& titel);
std::int32_t Nummer(const QString& eintrag);
QString Anzeige(const QString& eintrag);

} // namespace Lied_Abgleich
