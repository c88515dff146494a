#pragma once

#include "app/collections/kategorie_zuordnung.h"
#include "app/core/datenbank.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CSHFileOp;
class QWidget;

// The live reconciliation with a second database folder (the source), worked out without its
// window: the songs of the source that are missing here or differ from a song here, the mapping of
// the source's categories onto the open database's, and what the window's buttons do with a
// listed song. The source is only read. Its categories and songs are kept here, apart from the
// tables that adding another database fills, so that another intake meanwhile changes nothing of
// them.
class Live_Abgleich_Zustand {
public:
    // The question for the category of a song just entered: its title, artist and file path.
    // Answers the category chosen; 0 for none.
    using Frage = Kategorien_Abbildung::Frage;

    // A listed song of the source: its number there and the text shown, "artist - title" of its
    // record there.
    struct Eintrag {
        std::int32_t Nr = 0;
        QString Text;
    };

    // How a start ended.
    enum class Start {
        gelistet,   // some songs are listed: the window shows them
        identisch,  // nothing to list; the message has said so
        abgebrochen // the folder was refused with its message
    };

    // How the copy of one song ended.
    enum class Kopie {
        kopiert,        // the song is in the song table and off the list
        abgelehnt,      // the user declined (little free space); nothing changed
        fehlgeschlagen, // the copy did not arrive whole, or the file is missing; after a message
        voll,           // the song table is full; after a message
        kein_Ordner,    // the database folder is gone; after a message
    };

    Live_Abgleich_Zustand();
    ~Live_Abgleich_Zustand();
    Live_Abgleich_Zustand(const Live_Abgleich_Zustand&) = delete;
    Live_Abgleich_Zustand& operator=(const Live_Abgleich_Zustand&) = delete;

    // The start for the chosen folder: refuses the open database's own folder (also under another
    // spelling of the same folder), a folder without a song database and a database that cannot
    // be read, each with its message. Otherwise reads the ignore list when it is not loaded,
    // the file dates of the songs here, and compares every song of the source with the songs
    // here; the category mapping is built by name. The lists are made anew, and "fehlende" is
    // shown.
    Start beginne(const QString& ordner);
    // Forgets the source and the lists (the window unloads).
    void leeren();

    // The source folder, ending with '/'.
    const QString& Quell_Verzeichnis() const { return quelle_; }
    // The number of songs that are the same here.
    std::int32_t gleiche() const { return gleiche_; }
    const std::vector<Eintrag>& fehlende() const { return fehlende_; }
    const std::vector<Eintrag>& andere() const { return andere_; }

    // Which list is shown: 1 the missing songs, 2 the changed songs.
    int Anzeige_Modus() const { return modus_; }
    void zeige(int modus);
    // The shown list, and its texts in order: position p of the window's list is entry p.
    const std::vector<Eintrag>& Liste() const;
    QStringList Zeilen() const;

    // --- The category mapping ---
    // The source's categories, 1..Kat_Anzahl().
    int Kat_Anzahl() const { return kategorien_.Anzahl_alte_Kategorien(); }
    // The category here that a copied song of source category k gets; 0: ask for each song.
    std::uint8_t Kat_Ziel(int k) const { return kategorien_.Zuordnung(k); }
    // Sets it from the position of the drop-down (0 ask, j category j).
    void setze_Kat_Ziel(int k, int eintrag) { kategorien_.setze_Zuordnung(k, eintrag); }
    // The entries of the drop-down: asking, then the categories of the open database.
    static QStringList neue_Kategorien() { return Kategorien_Abbildung::Eintraege(); }
    // Line k of the mapping: the source's name, " --->" and the entry it maps to.
    QString KatListe_Zeile(int k) const { return kategorien_.Zeile(k); }
    // Some source category is asked for: its songs cannot be entered without a question.
    bool KatListe_rot() const { return kategorien_.fragt(); }

    // --- A listed song, by its position in the shown list ---
    // Its file in the source folder; "" outside the list.
    QString Quelldatei(int position) const;
    // Copies it into the database folder as the next song and enters it with the title and artist
    // of its tag, its size and playing time. Its category is the mapping of its source category;
    // without one (or when the mapped category no longer exists) frage is asked, and an answer of
    // 0 means category 1. Without frage the category stays 0 (nr tells the song). A copy that does
    // not arrive whole is removed. besitzer owns the file operation's window and questions.
    struct Kopierergebnis {
        Kopie kopie = Kopie::abgelehnt;
        std::int32_t nr = 0; // the new song when kopiert
    };
    Kopierergebnis kopiere_Lied_aus_Quelle(int position, const Frage& frage, QWidget* besitzer);
    // "Wollen sie wirklich alle ..." for the shown list; true on Yes. False without entries.
    bool alle_hinzufuegen_bestaetigt() const;
    // Copies every song of the shown list in one pass, in order: a song that fails or is declined
    // stays listed, the others are taken. The copies are one batch, made durable together at the
    // end of the pass; when that fails, nothing is taken and the list stays as it was. Then the
    // songs whose category is to be asked are asked, in order. A full song table or the end of the
    // session ends the pass. Answers the number of songs entered.
    std::int32_t alle_hinzufuegen(const Frage& frage, QWidget* besitzer);
    // Takes the entry off the list. Answers the position to select afterwards: the same one, or the
    // last when the last was removed; nothing when the list is empty now or position was outside.
    std::optional<int> entferne(int position);
    // Puts the song on the ignore list by the title and artist of its file's tag (a full list says
    // so and takes nothing), then takes the entry off the list as entferne does. Nothing happens
    // when the ignore list cannot be read; then the answer is false.
    bool ignoriere(int position, std::optional<int>& auswahl);
    // "Titel: ...", "Artist: ...", "Dateigröße: ... kBytes", "Dateiname: ..." of its file.
    QString Info(int position) const;

private:
    std::vector<Eintrag>& gezeigte();
    // kopiere_Lied_aus_Quelle through the file operation given.
    Kopierergebnis kopiere(int position, const Frage& frage, CSHFileOp& op);

    QString quelle_;
    std::unique_ptr<Datenbank::Tabellen> tabellen_;
    std::vector<Eintrag> fehlende_;
    std::vector<Eintrag> andere_;
    std::int32_t gleiche_ = 0;
    int modus_ = 1;
    Kategorien_Abbildung kategorien_;
};
