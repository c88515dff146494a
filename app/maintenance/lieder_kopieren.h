#pragma once

#include "app/core/cshfileop.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

class QWidget;

// The copy of new song files into the database folder under the next free song numbers, with
// the test for songs the database probably holds already.
namespace Lieder_Kopieren {

// The songs of the database by file size (kilobytes, as the song table holds it) and
// modification time (to the second) of their files: the suspects of a new file are found by one
// lookup. A song whose file is missing has no time and is never a suspect. The files' times are
// looked at when a new file of their songs' size is first looked up, once each: the files of
// songs 1..m0 do not change while the intake writes beyond them, and a song of another size
// never needs its time.
class Doppel_Index {
public:
    // The songs 1..m0 of the database by their size, with progress ("Sammle Informationen...").
    void fuelle(std::int32_t m0);
    // The songs whose size and time equal these, in song order.
    std::vector<std::int32_t> Verdaechtige(std::int32_t kilobytes, rt::DateTime zeit);
    // The modification time of song nr's file as looked at (0 when it had no file or was not
    // looked at).
    rt::DateTime Zeit(std::int32_t nr) const;

private:
    // The songs of one size, and whether their files were looked at.
    struct Gruppe {
        std::vector<std::int32_t> Lieder;
        bool angesehen = false;
    };
    std::unordered_map<std::int32_t, Gruppe> nach_Groesse_;
    // Per song, once its size's files were looked at: its time (none without a file).
    std::vector<std::optional<rt::DateTime>> zeiten_;
    std::unique_ptr<rt::FolderFiles> ordner_;
};

// Copies (or moves) the file quelle, laenge bytes long, to ziel through op. After an operation
// that failed, only the source's bytes at ziel count as arrived: a file that did not arrive whole is reported
// once (by the file operation when it showed its error, else here), and what arrived of it is
// removed. After a failed move whose source is gone it is the only copy: it stays, and the answer
// is true.
bool uebertrage(CSHFileOp& op, const QString& quelle, const QString& ziel, std::int64_t laenge, bool bewegen);
// "Es ist ein Fehler beim kopieren der Datei ... aufgetreten!" ("bewegen" for a move), with the
// caption "Lied hinzufügen"; a known grund (why the system refused) follows on its own line.
void melde_Uebertragungsfehler(const QString& quelle, bool bewegen, const QString& grund = {});

struct Eintrag {
    QString Quelle;
    std::uint8_t Kategorie = 0; // in its source database
};

// An entry that was to be taken and was not, though nobody declined it: its place in the entries
// (from 0) and why, as the intake's closing message names it.
struct Nicht_genommen {
    std::size_t Eintrag = 0;
    QString Grund;
};

// The songs kopiere_Lieder took, in order: their categories in their source databases and their
// source files; and the entries it could not take.
struct Genommen {
    std::vector<std::uint8_t> Kategorien;
    QStringList Quellen;
    std::vector<Nicht_genommen> nicht_genommen;
};

// kopiere_Lieder: brings each entry's file into the database folder as song m0+1, m0+2, ...
// (m0 = Anzahl_Lieder, which is not changed) as one batch (Stapel): copied beside its number
// and renamed onto it without a sync of its own (the number is the program's own until a save names it), or for a move
// given a second name on the same file system. Missing, empty and unreadable files, declined duplicates and failed
// copies are skipped without leaving a number free; each taken song's category byte is set. Every entry skipped but a
// declined one is answered in nicht_genommen. After a copy that failed, the length of what arrived decides (as
// uebertrage judges): a file that did not arrive whole is reported; what arrived of it is removed while its source is
// still there, but when its source is gone it is the only copy and is taken. A song that would get a number beyond the
// table ends the copy with a message (it and the entries after it are not taken); so does the end of the session,
// silently: what was taken until then stays taken. Files that a killed run left at the numbers
// taken, and the temporary names of song files, go unasked first. The batch is on the disk before the answer;
// when the disk reports an error, nothing is taken (after a message). The sources stay, also for a
// move: they go once a saved database names their songs (Stapel::entferne_Quellen).
Genommen kopiere_Lieder(const std::vector<Eintrag>& eintraege, bool bewegen, QWidget* besitzer);

} // namespace Lieder_Kopieren
