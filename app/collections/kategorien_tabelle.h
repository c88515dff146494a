#pragma once

#include "app/core/datenbank.h"
#include "app/core/folgerliste.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

// What the category editor does to the category table of the open database: the names 1 to
// Anzahl_Kategorien and the category of every song. It works on the live table, so every change
// is in effect at once and told through the tables' notice (Liedaenderung); refusals and
// questions are shown as message boxes. Category 1 stands for
// all songs: it is neither deleted nor moved. Category schemes keep their numbers.
namespace Kategorien_Tabelle {

// The numbers of the categories after a deletion or a move: neu[k] is the number of the category
// that was k before, 0 for the deleted one.
using Umnummerierung = std::array<int, Datenbank::Max_Kategorien + 1>;

// Whoever keeps numbers of the open database's categories beside the song table (the mapping of
// another database's categories onto them) follows their renumbering while it is registered.
class Folger {
public:
    virtual ~Folger() = default;
    virtual void Kategorien_umnummeriert(const Umnummerierung& neu) = 0;
};

// The followers, in the order they began to follow.
std::vector<Folger*>& Folger_Liste();

// Registers a follower for as long as it lives.
class Anmeldung : public Folger_Anmeldung<Folger> {
public:
    explicit Anmeldung(Folger& folger) : Folger_Anmeldung(Folger_Liste(), folger) {}
};

// A longer name is marked in the editor and warned about when it closes.
inline constexpr int Max_Namenslaenge = 16;

// The number of songs in category k; for category 1 the number of all songs.
std::int32_t Lieder_in_Kategorie(int k);

// Appends category Anzahl_Kategorien + 1, named "Kategorie " and its number. With 20 categories
// it refuses with a message and answers false.
bool hinzufuegen();

// Renames category s (1..Anzahl_Kategorien).
void benenne(int s, const QString& name);

// More than 16 characters.
bool zu_lang(const QString& name);
// Whether any category 1..Anzahl_Kategorien has a name longer than 16 characters.
bool Namen_zu_lang();

// Asks the user for a category; 0 when none was chosen.
using Frage = std::function<std::uint8_t()>;

// Asks until the answer is a category 1..Anzahl_Kategorien. When the session ends, nobody can
// choose any more: a missing answer then means category 1.
std::uint8_t gueltige_Kategorie(const Frage& frage);

enum class Loeschung {
    Verweigert, // no such category, or category 1 (with its message)
    Abgelehnt,  // the user answered No
    Geloescht,
};

// Deletes category s after asking: the names above it move down one place, the songs of the
// categories above it keep their category under its new number, and the songs of s get the
// category that frage answers (after a message that says how many songs they are; not asked when
// s had none). The followers are told the new numbers, and the notice is given, before frage is
// asked: the category is gone whole then, its songs waiting for their new one; the notice is given
// again once they have it. While frage waits, the songs of s are held
// under a mark of this deletion, which no other operation takes for a category: a deletion started meanwhile (from the
// editor opened in the choice) neither renumbers nor takes them.
Loeschung loesche(int s, const Frage& frage);

// The scroll bar of the editor moves the selected category a: wert 1 one place up, 3 one place
// down, 2 nowhere. Category 1 is not moved, and no category is moved onto its place (with a
// message). A move swaps the names of a and its neighbour b and the categories of their songs, and
// tells the followers.
// Answers the category's new place: b after a move, a otherwise.
int verschiebe(int a, int wert);

} // namespace Kategorien_Tabelle
