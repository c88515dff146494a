#pragma once

#include "app/core/datenbank.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// The songs of another database folder, offered to the intake: the category names of that
// database, which of them the user takes, and the category each candidate has there. The other
// database is only read, never written, and reading it changes nothing of the open database.
namespace DB_Hinzufuegen {

// The folder of the other database, ending with '/'.
extern QString Quell_Verzeichnis_Hinzufuegen;
// Its categories: the count (0..20) and the names 1..count.
extern std::uint8_t Kat_Anzahl_Hinzufuegen;
extern std::array<QString, Datenbank::Max_Kategorien + 1> Kat_Namen_Hinzufuegen;
// Which of its categories are taken (1..20); entry 1 stands for all songs.
extern std::array<bool, Datenbank::Max_Kategorien + 1> Kat_Wahl_Hinzufuegen;

// A song of the other database as its file holds it.
struct Fremdes_Lied {
    std::int32_t Nr = 0; // its number there: its file is Quell_Verzeichnis_Hinzufuegen + Lied_Dateiname(Nr)
    QString Artist;
    QString Titel;
    std::int32_t Dateigröße = 0; // kilobytes
    std::uint8_t Kategorie = 0;
};

// "MP3_Info.MDB" of another database, read into scratch space.
class Fremde_Datenbank {
public:
    // Finds "MP3_Info.MDB" in ordner regardless of case ("An dieser Stelle wurde keine Datenbank
    // gefunden!" when there is none), checks its header (the messages and questions of opening a
    // database; an old layout is converted in memory after the same question), then reads the
    // whole file. Only when all of it was read, Quell_Verzeichnis_Hinzufuegen becomes ordner (with
    // '/'), its categories go into Kat_Anzahl_Hinzufuegen and Kat_Namen_Hinzufuegen and its songs
    // into this object. False after a message when there is no database or its file is refused,
    // damaged or incomplete; then nothing changed. A song whose category is not one of the
    // database's counts as category 1, as it does when that database is opened.
    bool lese(const QString& ordner);

    const std::vector<Fremdes_Lied>& Lieder() const { return lieder_; }
    // The songs of the categories chosen in Kat_Wahl_Hinzufuegen (entry 1: all), in file order.
    std::vector<Fremdes_Lied> gewaehlte() const;

private:
    std::vector<Fremdes_Lied> lieder_;
};

// How reading the song database file of another folder ended.
enum class Lesen { gelesen, abgelehnt, beschaedigt };
// Reads the song database file at pfad into t: its header is checked with the messages and
// questions of opening a database (an old layout is converted in memory), the file is never
// written and nothing of the open database changes. abgelehnt: the check refused it and said
// why; beschaedigt: it is damaged or incomplete, and the caller says so.
Lesen lese_Tabellen_von(const QString& pfad, Datenbank::Tabellen& t);

// "Die Datenbank-Datei "<pfad>" ist beschädigt oder unvollständig und konnte nicht gelesen werden!"
QString beschaedigt_Meldung(const QString& pfad);

} // namespace DB_Hinzufuegen
