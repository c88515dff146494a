#pragma once

#include "app/core/lied_eintrag.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QWidget;

// The intake of new songs without its window: the candidates a caller offers, which of them are
// to be taken, their totals, and what "Ok" does with them: the space check, the copy into the
// database folder, the album and the playlist of the new songs, the entry of file songs and the
// backup warning.
namespace Neue_Lieder {

inline constexpr int Max_Kandidaten = 5000;

// Where the candidates come from (Quelle_Art): files (a playlist, a folder) or the songs of a
// database (another database, a request file, a backup portion, the playlist window).
enum class Quelle : std::uint8_t { Dateien = 1, Datenbank = 2 };

struct Kandidat {
    QString Datei;              // full path
    QString Text;               // artist - title, or the file name until the tags are read
    double Groesse = 0;         // kilobytes, unrounded
    std::uint8_t Kategorie = 0; // its category in its source database (Quelle::Datenbank)
};

// The candidates and the songs chosen from them (the list "davon folgende hinzufügen:").
class Auswahl {
public:
    // Reset: no candidates.
    void Reset();
    // add_Lied: candidate Anzahl()+1. False (not taken) beyond Max_Kandidaten.
    bool add_Lied(const QString& pfad, std::uint8_t kategorie = 0);
    // add_MP3_Tag and add_MP3_Größe: the text and size of the next candidate in the order they
    // are given (the n-th call belongs to candidate n).
    void add_MP3_Tag(const QString& text);
    void add_MP3_Groesse(std::int64_t kilobytes);
    // activate without the window: remembers the source; with Tags_lesen every candidate shows its
    // file name and the size 0; all candidates are chosen.
    void aktiviere(Quelle art, bool Tags_lesen);

    Quelle Art() const { return art_; }
    int Anzahl() const;
    const Neue_Lieder::Kandidat& Kandidat(int k) const; // k = 1..Anzahl()

    // The chosen candidates (numbers 1..Anzahl()) in the order of the list.
    const std::vector<int>& Gewaehlt() const { return gewaehlt_; }
    void alle();
    // Appends candidate k; false (nothing changed) when it is chosen already.
    bool dieses(int k);
    void keine();
    // Removes row p (0-based) of the chosen list; answers the row to select then (the one before
    // it, or the first), -1 when the list is empty or p was not a row.
    int entferne(int p);

    // The sizes in kilobytes, summed as the totals show them (rounded after each addition).
    double Summe_alle() const;
    double Summe_gewaehlt() const;
    // "---" below 1 kilobyte, else the megabytes rounded (halves to even).
    static QString MB_Text(double kilobytes);
    // The chosen songs fit on the drive of the database folder: their sum is below its free space
    // (else the window draws their size in dark red, and Ok asks).
    bool Platz_reicht() const;

    // MP3-Tags lesen: artist - title and size of every candidate from its file, with progress.
    void Tags_lesen();
    // The text and size of candidate k from its file again (after its tag was edited).
    void lese_Tag(int k);

private:
    std::vector<Neue_Lieder::Kandidat> kandidaten_;
    std::vector<int> gewaehlt_;
    Quelle art_ = Quelle::Dateien;
    // The texts and sizes as they were given, which may be before or after their candidate.
    std::vector<QString> texte_;
    std::vector<double> groessen_;
    void uebernimm(std::size_t i);
};

// The category of one song, asked by the window (the category choice): title, artist, path.
using Kategorie_Frage = std::function<std::uint8_t(const QString& titel, const QString& artist, const QString& pfad)>;

// What "Ok" did up to the entry of the songs.
struct Uebernahme {
    // The user declined the space question: nothing was done.
    bool abgebrochen = false;
    // The songs taken lie in the database folder under m0+1 .. m0+Kategorien.size(), in list
    // order; each with its category in its source database and its source file (which a move
    // removes once a saved database names the song).
    std::int32_t m0 = 0;
    std::vector<std::uint8_t> Kategorien;
    QStringList Quellen;
    // The chosen songs that could not be taken (their files missing, empty or unreadable, a copy
    // that failed, a full table), each named with why; a song the user declined is not among them.
    QStringList nicht_genommen;
    // The album made of them (0: none) and the playlist to write (none: nullptr).
    std::int32_t Album = 0;
    std::unique_ptr<Lied_Eintrag::Neue_Playlist> Playlist;
    // Held until the songs are in the table.
    std::unique_ptr<Lied_Eintrag::Aufnahme> laeuft;
};

// "Ok" up to the entry: the space check (a database folder that is gone ends it as a declined
// one), the copy (moving when bewegen), the album and the playlist file. besitzer owns the
// questions of the file operations and the file dialog. The intake is marked as running (laeuft)
// before the first file is copied. Songs of a database, whose entry has no message of its own, are
// reported after the copy when some of them could not be taken.
Uebernahme uebernehme(const Auswahl& auswahl, bool bewegen, bool Album_erstellen, bool Playlist_erstellen,
                      QWidget* besitzer);

// What an intake says at its end: how many new songs it copied (or moved) into the database, and
// which of the chosen ones it could not take, and why.
QString Bericht(std::int64_t n, bool bewegt, const QStringList& nicht_genommen);

// Enters the n songs of a file source (numbers Anzahl_Lieder+1 ..): the message (Bericht; when no
// song was taken it is shown only when a chosen one could not be), the one category
// for all or one per song (asked through frage), the album titles and the playlist lines. The
// playlist is only filled: the caller writes it (schliesse_Playlist). No song gets the
// category 0: when nobody can choose (the session ends, or frage answers 0) a song gets category
// 1. After a move the tables are saved at once, and only when the database on the disk names the
// moved songs do their sources go. Ends with u.laeuft released, the songs being in the table.
void trage_Lieder_ein(Uebernahme& u, bool bewegt, const Kategorie_Frage& frage);

// Writes the playlist of the new songs, if one was chosen, through the safe writer and lets it go;
// says so when it cannot be written (the file the user named then stays as it was).
void schliesse_Playlist(Uebernahme& u);

} // namespace Neue_Lieder
