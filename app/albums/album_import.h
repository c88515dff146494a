#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// Copying albums of another database into the open one. The other database's album file is read
// into set 1 of Albendaten, which only the import uses; its albums are copied, with their titles,
// into set 0. Reading it never touches set 0 or the flags of the open database's albums.
namespace Album_Import {

// What reading the other database's albums came to.
enum class Start {
    bereit,            // set 1 holds its albums, at least one
    gleiche_Datenbank, // the folder is the open database's: "Sie können nicht von der aktuellen Datenbank ..."
    keine_Datei,       // no "MP3_Info.ALB" there: "In der gewählten Datenbank existiert keine Alben-Verwaltung!"
    nicht_gelesen,     // the file was refused or damaged; the reader has said so
    keine_Alben,       // the file holds no album: "Es sind keine Alben in der anderen Datenbank vorhanden!"
};
// Reads the album file of the database in ordner (ending in '/') into set 1. The folder is
// compared with the open database's as it stands (case counts).
Start lies(const QString& ordner);
// The message of a start that is not bereit and not nicht_gelesen; "" for those two.
QString Meldung(Start start);

// "Interpret - Titel" of each album 1..count of a set (0 or 1), in album order.
QStringList Albumzeilen(int satz);

// The lines of the title list of album m of set 1: each title, preceded by its artist and " - "
// when that differs from the album's artist (case counts).
QStringList Titelzeilen(std::int32_t album);

// The albums of set 1 chosen for the import, in the order chosen, each at most once.
class Auswahl {
public:
    // Adds album m of set 1; false (nothing changes) when it is chosen already or not in set 1.
    bool hinzufuegen(std::int32_t album);
    // Chooses every album of set 1 in album order, instead of the choice so far.
    void alle();
    // Removes the choice in line z (from 0); nothing outside the list.
    void entferne(int zeile);
    void leeren() { nummern_.clear(); }

    const std::vector<std::int32_t>& Nummern() const { return nummern_; }
    // "Interpret - Titel" of each chosen album, line by line.
    QStringList Zeilen() const;

private:
    std::vector<std::int32_t> nummern_;
};

// "Wollen sie 1 Album importieren?" / "Wollen sie 3 Alben importieren?"
QString Frage(std::size_t n);

struct Ergebnis {
    std::int32_t vorher = 0;       // the count of set 0 before
    std::int32_t hinzugefuegt = 0; // albums vorher+1 .. vorher+hinzugefuegt are the new ones
};
// Copies the chosen albums of set 1 into set 0, in order. An album is left out when set 0 holds
// one with the same title and the same artist already (case counts; albums copied earlier in the
// same run count too), or when set 0 is full (after the table's message, once per album). The
// copies keep their titles' links as they are, until they are scanned.
Ergebnis importiere(const std::vector<std::int32_t>& nummern);
// After an import that added albums: "Es wurde 1 Album hinzugefügt." CR CR "Soll bei diesem gleich
// die Datenbank nach Titeln gescannt werden?" (or "Es wurden 3 Alben hinzugefügt." ... "diesen");
// "Es wurde kein Album hinzugefügt." when none was added.
QString Ergebnis_Meldung(std::int32_t hinzugefuegt);

// The album pick: one line "Interpret - Titel" per album of set 0, sorted by that text without
// regard to case, each with its album number.
struct Wahlzeile {
    QString Text;
    std::int32_t Album = 0;
};
std::vector<Wahlzeile> Wahlzeilen();

} // namespace Album_Import
