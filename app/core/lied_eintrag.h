#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// How a song whose file already lies in the database folder enters the song table, for every
// intake (files taken in directly and songs of another database): its record, its album title
// and its line in the playlist of the new songs.
namespace Lied_Eintrag {

// Appends song Anzahl_Lieder + 1, whose file lies in the database folder under its number: play
// count 0, artist and title from the file's tag, size and playing time from the file, and the
// category given. Answers the new number; 0 (nothing changed) when the table is full.
std::int32_t haenge_an(std::uint8_t kategorie);

// The song files numbered beyond Anzahl_Lieder and the program's own temporary names of song files
// in the database folder belong to the program: what a killed run left there is never asked about
// and never taken for a new song.
//
// Makes the number nr (beyond Anzahl_Lieder) free for a new song: a file left there goes (a
// leftover under its temporary name the copy itself replaces, rt::PendingFile). False when a file
// stays there.
bool mache_Nummer_frei(std::int32_t nr);
// Removes the temporary names of song files (".NNNNNNNN.MP3.neu" and the like) that a killed copy
// or renumbering left in the database folder, and makes the numbers beyond Anzahl_Lieder up to
// bis free for the songs of a batch (as mache_Nummer_frei); one pass over the folder. The
// temporary names that a renumbering not yet saved still needs stay (Umnummerierung).
void raeume_Zwischendateien(std::int32_t bis);
// Whether the two files hold the same bytes: one file under two names, or a copy of the other.
bool gleicher_Inhalt(const QString& a, const QString& b);

// Title i of album A takes song nr (its artist, title and playing time, linked) when A > 0 and
// the album has at least i titles.
void verknuepfe_Album_Titel(std::int32_t album, std::int32_t i, std::int32_t nr);

// The playlist file of the new songs. The lines are collected and the file is written through
// the safe writer when it is closed, so that a file the user named is replaced only whole.
class Neue_Playlist {
public:
    explicit Neue_Playlist(QString pfad);

    const QString& Pfad() const { return pfad_; }
    // Appends the line of song nr (its file in the database folder).
    void Zeile(std::int32_t nr);
    // No more lines are taken after a failure; what was collected is still written.
    void beenden() { beendet_ = true; }
    bool beendet() const { return beendet_; }
    // The lines collected: each song's file in the database folder.
    QStringList Zeilen() const;
    // Writes the file (UTF-8, CR LF). False when it could not be written.
    bool schliessen();

    // Whether a file can be made at the path: its folder exists and can be written.
    static bool anlegbar(const QString& pfad);

private:
    QString pfad_;
    std::vector<std::int32_t> lieder_;
    bool beendet_ = false;
};

// Whether the database folder is there to take songs. When it is gone (a medium taken out, the
// folder removed) its free space would read as 0 MB: instead this says that the folder is gone
// (information, with the caption) and answers false.
bool Ordner_da(const QString& titel);

// After an intake: the message when the songs of the database together reach its backup
// warning threshold (Backup_Warnung_MB; 0 = none).
void Backup_Warnung();
// The size of all songs of the database in MB (their kilobytes summed, divided by 1024, rounded
// halves to even).
std::int64_t Datenbankgroesse_MB();

// An intake is under way while one of these lives: from the copy of its files until its songs are
// in the song table (a category assignment that waits for the user keeps it). Meanwhile the
// tables are not saved and the program does not close; a forced close waits for it, its questions
// being answered with their safe choice.
class Aufnahme {
public:
    Aufnahme();
    ~Aufnahme();
    Aufnahme(const Aufnahme&) = delete;
    Aufnahme& operator=(const Aufnahme&) = delete;
};
bool Aufnahme_laeuft();

} // namespace Lied_Eintrag
