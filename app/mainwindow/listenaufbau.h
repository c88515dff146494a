#pragma once

#include "app/core/datenbank.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace forms {
class SortedList;
}

// What the main window's list shows, worked out without the window: which songs pass the
// category filter and the quick search, in which order, with which row texts and totals; the
// album list; the category schemes; the moves of the selection by the arrow keys.
namespace Listenaufbau {

// The ticked category boxes: index 1..20 (box 1 is "Alle"); index 0 is unused.
using Auswahl = std::array<bool, Datenbank::Max_Kategorien + 1>;

// Sortiermodus 1: title first; 2: artist first. The key joins both fields without a separator,
// upper-cased, so that a search text may span the end of one and the start of the other. It has
// room for Schluessel_Reserve more characters.
inline constexpr int Schluessel_Reserve = 8;
QString Schluessel(const Datenbank::Lied& lied, int Sortiermodus);
// Whether the song passes the filter: "Alle", or the box of the song's category (a category
// outside the boxes is never ticked).
bool gezeigt(const Auswahl& auswahl, const Datenbank::Lied& lied);
// "Titel (Artist)" in mode 1, "Artist - Titel" in mode 2.
QString Zeilentext(const Datenbank::Lied& lied, int Sortiermodus);
// "Titel (Artist)", the text by which other windows show a song.
QString Artist_Titel(const Datenbank::Lied& lied);

// The totals of a list: number of rows, size in kB and playing time in seconds.
struct Summen {
    std::int32_t Anzahl = 0;
    std::int64_t kB = 0;
    std::int64_t Sekunden = 0;

    void addiere(const Datenbank::Lied& lied);
    QString Anzahl_Text() const { return QString::number(Anzahl); }
    // Whole megabytes.
    QString Groesse_Text() const;
    QString Dauer_Text() const;
};
std::int32_t Sekunden(const rt::DateTime& Dauer);

// The albums of set 0 sorted by artist and title (ties by number); empty unless the album file
// is loaded.
std::vector<std::int32_t> Albenliste(forms::SortedList& Sortier_Liste);
// The row of title t of album a: its artist only where it differs from the album's.
QString Albumtitelzeile(std::int32_t a, std::int32_t t);

// The row selected after Up or Down in the search box (rows from 0, -1 for none), on a list of
// the given number of rows.
int Zeile_nach_Pfeil(int zeile, int anzahl, bool hoch);

// The categories that scheme s ticks: those of 1..Anzahl_Kategorien it names.
std::vector<int> Schema_Kategorien(int s);
// Stores the ticked boxes 1..Anzahl_Kategorien as scheme s.
void speichere_Schema(int s, const Auswahl& auswahl);
// The boxes that the mask of the setting "Kategorien" ticks (bit k-1 for box k).
std::vector<int> Startkategorien(std::int32_t maske);

// The question before a song changes its category.
QString Kategorie_Frage(const Datenbank::Lied& lied, int neu);

} // namespace Listenaufbau
