/*
 * Enters songs into the song table once their files lie in the database folder, and clears the
 * folder for them beforehand. An intake frees the numbers after Anzahl_Lieder, puts each file
 * under the next number and then calls haenge_an, which reads that file and raises Anzahl_Lieder.
 * The order matters: until the count is raised, a file beyond it counts as a leftover that the
 * clearing functions remove. Neue_Playlist gathers the new numbers alongside, and Aufnahme objects
 * mark the time in which all this is under way.
 */
#include "app/core/lied_eintrag.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/liedaenderung.h"
#include "app/core/m3u.h"
#include "app/core/umnummerierung.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "platform/runtime/val.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Lied_Eintrag {

// The number is not compared with Anzahl_Lieder here: called with the number of a song in the
// table, this would delete that song's file.
bool mache_Nummer_frei(std::int32_t nr) {
    // One call: whatever lies there goes (a file, or a link, never what it points to), and a name
    // that is free stays free. A folder of that name stays, and the number is not free.
    errno = 0;
    return ::unlink(QFile::encodeName(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr)).constData()) == 0 ||
           errno == ENOENT;
}

void raeume_Zwischendateien(std::int32_t bis) {
    // While a renumbering is open, its ".weg" files are still needed and stay; ".neu" files go in
    // either case.
    const bool auch_Wartende = !Umnummerierung::offen();
    const std::int32_t ab = Datenbank::Anzahl_Lieder + 1;
    // When bis lies below ab, no numbered file matches and only temporary names are removed.
    bis = std::min(bis, Datenbank::Max_Lieder);
    // The names are those of Lied_Dateiname, the temporary ones hidden before them and with their
    // ending after them (in any case, as a copy by hand may have left them).
    rt::removeFilesIn(Datenbank::DB_Verzeichnis, [&](const char* name) {
        const bool verborgen = name[0] == '.';
        const char* p = name + (verborgen ? 1 : 0);
        std::int32_t nr = 0;
        // Eight digits are at most 99999999, which fits the 32 bits. A shorter name stops the loop
        // at its closing null character, which is not a digit, so nothing beyond it is read.
        for (int i = 0; i < 8; ++i, ++p) {
            if (*p < '0' || *p > '9') return false;
            nr = nr * 10 + (*p - '0');
        }
        // With 120 songs and bis = 125, the files 00000121.MP3 to 00000125.MP3 go, while
        // 00000120.MP3 and 00000126.MP3 stay. The ending must match in case here, unlike for the
        // hidden names.
        if (!verborgen) return std::strcmp(p, ".MP3") == 0 && nr >= ab && nr <= bis;
        if (::strncasecmp(p, ".MP3.", 5) != 0) return false;
        p += 5;
        // The number plays no part for temporary names: ".00000007.MP3.neu" goes even when song 7
        // is in the table.
        return ::strcasecmp(p, "neu") == 0 || (auch_Wartende && ::strcasecmp(p, "weg") == 0);
    });
}

bool gleicher_Inhalt(const QString& a, const QString& b) {
    struct stat sa {};
    struct stat sb {};
    // stat follows links, so a link and its target show the same device and inode and count as
    // equal without being read.
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    if (sa.st_size != sb.st_size) return false;
    QFile fa(a);
    QFile fb(b);
    if (!fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly)) return false;
    constexpr qint64 Block = 1 << 20;
    for (;;) {
        const QByteArray ba = fa.read(Block);
        const QByteArray bb = fb.read(Block);
        if (ba != bb) return false;
        // An empty block can mean the end or a failed read; only when both files stand at their
        // end are they equal.
        if (ba.isEmpty()) return fa.atEnd() && fb.atEnd();
    }
}

// The file must already lie under the next number. The record is completed before it enters the
// table, and the count is raised before the change is reported, so that whoever reacts finds the
// song there. A file without a tag is still appended, with the substitute texts as title and
// artist.
std::int32_t haenge_an(std::uint8_t kategorie) {
    if (Datenbank::Anzahl_Lieder >= Datenbank::Max_Lieder) return 0;
    const std::int32_t nr = Datenbank::Anzahl_Lieder + 1;
    Datenbank::Lied lied;
    Lied_Dienste::lese_Lied_aus_Datei(nr, lied);
    lied.Anzahl = 0;
    lied.Kategorie = kategorie;
    Datenbank::Lieder[static_cast<std::size_t>(nr)] = lied;
    Datenbank::Anzahl_Lieder = nr;
    Liedaenderung::melden();
    return nr;
}

void verknuepfe_Album_Titel(std::int32_t album, std::int32_t i, std::int32_t nr) {
    if (i <= Albendaten::Titelzahl(0, album)) Albendaten::setze_Lied(album, i, nr);
}

Neue_Playlist::Neue_Playlist(QString pfad) : pfad_(std::move(pfad)) {}

void Neue_Playlist::Zeile(std::int32_t nr) {
    if (!beendet_) lieder_.push_back(nr);
}

// Only numbers are stored; the paths are built from the database folder set at the time of the
// call.
QStringList Neue_Playlist::Zeilen() const {
    QStringList zeilen;
    for (const std::int32_t nr : lieder_) zeilen << Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr);
    return zeilen;
}

bool Neue_Playlist::schliessen() { return M3U::schreibe(pfad_, lieder_); }

// A folder at the path itself is refused. For an existing file only its folder is tested, not the
// file's own write permission.
bool Neue_Playlist::anlegbar(const QString& pfad) {
    const QFileInfo datei(pfad);
    if (datei.isDir()) return false;
    const QFileInfo ordner(datei.absolutePath());
    return ordner.isDir() && ordner.isWritable();
}

bool Ordner_da(const QString& titel) {
    if (Werkzeuge::Verzeichnis_existiert(Datenbank::DB_Verzeichnis)) return true;
    using forms::CR;
    forms::MsgBox(QStringLiteral("Das Verzeichnis der Datenbank") + CR + CR + Datenbank::DB_Verzeichnis + CR + CR +
                      QStringLiteral("existiert nicht mehr, oder ist momentan nicht verfügbar.") + CR + CR +
                      QStringLiteral("Es wurde kein Lied hinzugefügt."),
                  forms::vbInformation, titel);
    return false;
}

std::int64_t Datenbankgroesse_MB() {
    // Summed in 64 bits, since kilobytes in 32 bits would overflow at 2 TB.
    std::int64_t summe = 0;
    const int anzahl = std::min(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder);
    for (int i = 1; i <= anzahl; ++i) summe += Datenbank::Lieder[static_cast<std::size_t>(i)].Dateigröße;
    return rt::CLng64(static_cast<double>(summe) / 1024.0);
}

void Backup_Warnung() {
    if (Datenbank::Backup_Warnung_MB == 0) return;
    const std::int64_t mb = Datenbankgroesse_MB();
    // Reaching the threshold exactly already gives the message.
    if (mb < Datenbank::Backup_Warnung_MB) return;
    using forms::CR;
    forms::MsgBox(QStringLiteral("Achtung!") + CR + CR +
                      QStringLiteral("Die Größe der Datenbank hat die Backup-Warnungs-Grenze überschritten!") + CR +
                      CR + QStringLiteral("aktuelle Größe der Datenbank: ") + QString::number(mb) +
                      QStringLiteral(" MB") + CR + QStringLiteral("Backup-Warnungs-Grenze: ") +
                      QString::number(Datenbank::Backup_Warnung_MB) + QStringLiteral(" MB"),
                  forms::vbInformation, QStringLiteral("Backup-Warnung"));
}

namespace {
// A counter and not a flag, so that when two intakes overlap, the end of one does not hide the
// other. Aufnahme cannot be copied, because a copy would be counted down without having been
// counted up.
int laufende_Aufnahmen = 0;
}

Aufnahme::Aufnahme() { ++laufende_Aufnahmen; }
Aufnahme::~Aufnahme() { --laufende_Aufnahmen; }
bool Aufnahme_laeuft() { return laufende_Aufnahmen > 0; }

} // namespace Lied_Eintrag
