/*
 * Keeps the backup directory as a table in memory and moves it to and from its text file. A read
 * checks the header, fills a table of its own and swaps it in only when the entries were read
 * whole; a save writes three header lines, the count and two lines for each entry.
 * Verzeichnisdatei remembers the folder, so saving needs a read or beginne_neu first, and reset
 * ends that.
 */
#include "app/core/backup.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Backup {

std::int32_t Backup_Verzeichnis_Anzahl = 0;
std::vector<Eintrag> Backup_Verzeichnis(Max_Eintraege + 1);

using namespace forms;

namespace {

Dateiformat::Datendatei Verzeichnisdatei(QStringLiteral("BKV"));
const QString Kennung = QStringLiteral("Backup-Verzeichnis");
using forms::CR;

// The count and the entries after the header, with the progress when it is shown; false unless
// the entries end with the file.
bool lese_Eintraege(rt::LineReader& datei, std::int32_t& anzahl, std::vector<Eintrag>& eintraege, bool zeigen) {
    // A negative count becomes 0. The upper limit keeps i within eintraege, which callers must
    // pass with Max_Eintraege + 1 elements, as index 0 is unused.
    anzahl = static_cast<std::int32_t>(
        std::max<std::int64_t>(datei.readInteger(std::numeric_limits<std::int32_t>::min(), Max_Eintraege), 0));
    if (datei.failed()) return false;
    if (zeigen && anzahl > 0) Fortschritt().setze_Beschreibung(QStringLiteral("Backup-Verzeichnis lesen..."));
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        eintraege[i].Artist = datei.readLine();
        eintraege[i].Titel = datei.readLine();
        if (datei.failed()) return false;
        if (zeigen) Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, i));
    }
    return datei.onlyBlankLinesLeft();
}

// A trial read for finde_lesbar, without progress and into a table that is thrown away, so that a
// damaged file can be told from a whole one before the real read.
bool Verzeichnis_lesbar(rt::LineReader& datei) {
    std::int32_t anzahl = 0;
    std::vector<Eintrag> eintraege(Max_Eintraege + 1);
    return lese_Eintraege(datei, anzahl, eintraege, false);
}

} // namespace

bool schreibe_Backup_Verzeichnis() {
    // The count is open to other code; limiting it keeps the loop inside the table and the written
    // count equal to the entries that follow.
    const std::int32_t anzahl = std::clamp<std::int32_t>(Backup_Verzeichnis_Anzahl, 0, Max_Eintraege);
    rt::LineWriter datei;
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(Dateiformat::Programmversion);
    datei.printLine(Kennung);
    datei.printNumber(anzahl);
    if (anzahl > 0) Fortschritt().setze_Beschreibung(QStringLiteral("Backup-Verzeichnis schreiben..."));
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        datei.printLine(Backup_Verzeichnis[i].Artist);
        datei.printLine(Backup_Verzeichnis[i].Titel);
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, i));
    }
    const QString& ordner = Datenbank::DB_Verzeichnis;
    const bool geschrieben = Verzeichnisdatei.speichere(ordner, datei);
    // Brought to its end before the result is looked at, so that the display is not left half way
    // behind an error message.
    Fortschritt().anzeigen(100);
    if (!geschrieben) {
        MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben des Backup-Verzeichnisses aufgetreten!"), vbInformation,
               QStringLiteral("Backup-Verzeichnis speichern"));
        return false;
    }
    return true;
}

bool lese_Backup_Verzeichnis() {
    const QString Caption = QStringLiteral("Backup-Verzeichnis lesen");
    const Dateiformat::Fundort fundort =
        Verzeichnisdatei.finde_lesbar(Datenbank::DB_Verzeichnis, Kennung, Verzeichnis_lesbar, Caption);
    if (fundort.abgelehnt) return false;
    if (fundort.pfad.isEmpty()) {
        MsgBox(QStringLiteral("Für diese Datenbank existiert noch kein Backup-Verzeichnis!"), vbInformation, Caption);
        return false;
    }
    const auto Lesefehler = [&] {
        Fortschritt().anzeigen(100);
        MsgBox(Dateiformat::mit_Datei(
                   QStringLiteral("Es ist ein Fehler beim lesen des Backup-Verzeichnisses aufgetreten!"), fundort.pfad),
               vbInformation, Caption);
        return false;
    };
    const auto Fehler = [&](const QString& satz) {
        MsgBox(QStringLiteral("Es ist ein Fehler aufgetreten!") + CR + CR + satz + CR + CR +
                   QStringLiteral("Bitte kontaktieren sie den Autor!"),
               vbInformation, Caption);
        return false;
    };

    rt::LineReader datei;
    if (!datei.open(fundort.pfad)) return Lesefehler();
    const QString titel = datei.readLine();
    if (datei.failed()) return Lesefehler();
    if (titel != Dateiformat::Programmtitel())
        return Fehler(QStringLiteral("Die Backup-Verzeichnis-Datei wurde nicht von diesem Prorgramm erstellt!"));
    datei.readLine(); // the version of the writer does not matter
    const QString kennung = datei.readLine();
    if (datei.failed()) return Lesefehler();
    if (kennung != Kennung) return Fehler(QStringLiteral("Die Backup-Verzeichnis-Datei hat einen Fehler!"));

    std::int32_t anzahl = 0;
    std::vector<Eintrag> eintraege(Max_Eintraege + 1);
    if (!lese_Eintraege(datei, anzahl, eintraege, true)) return Lesefehler();
    datei.close();
    Backup_Verzeichnis_Anzahl = anzahl;
    std::swap(Backup_Verzeichnis, eintraege);
    // The folder is noted only after a whole read; a failed one leaves both the table and the
    // folder it may be saved to as they were.
    Verzeichnisdatei.gelesen(fundort, Datenbank::DB_Verzeichnis);
    return true;
}

void beginne_neu() {
    // reset() has to come first, since it also forgets the folder that angelegt then sets.
    reset();
    Verzeichnisdatei.angelegt(Datenbank::DB_Verzeichnis);
}

void reset() {
    Backup_Verzeichnis_Anzahl = 0;
    // Refilled to its full size, not emptied, because the entries are reached by index without
    // growth.
    Backup_Verzeichnis.assign(Max_Eintraege + 1, Eintrag{});
    Verzeichnisdatei.vergiss();
}

} // namespace Backup
