/*
 * Builds and reads back the text file that lists the song numbers of one backup portion: three
 * head lines, one number per line, and an end line. Inhalt only makes the bytes and lies checks
 * them, both using the same fixed texts. The numbers reach the caller only after the whole file
 * was accepted.
 */
#include "app/maintenance/portionsdatei.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/austauschdatei.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/linefile.h"
#include "platform/runtime/val.h"

namespace Portionsdatei {

namespace {

// Line 3 and the last line.
QString Kennung() { return QStringLiteral("Datenbank Backup-Portions-Datei"); }
// Shows the reader that the list is complete; a file cut off earlier is refused.
QString Endzeile() { return QStringLiteral("Datenbank Backup-Portions-Datei - Ende"); }

} // namespace

// The name Rock with n = 2 ends in "Rock - Portion 2.MBP".
QString Pfad(const QString& ordner, const QString& name, int n) {
    return Werkzeuge::Pfad_mit_Backslash(ordner) + Werkzeuge::gueltiger_Dateiname(name) +
           QStringLiteral(" - Portion ") + QString::number(n) + QStringLiteral(".MBP");
}

QByteArray Inhalt(const std::vector<std::int32_t>& nummern) {
    rt::LineWriter datei;
    // A number line takes at most 6 bytes.
    datei.reserve(static_cast<qsizetype>(nummern.size()) * 6 + 128);
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(Dateiformat::Programmversion);
    datei.printLine(Kennung());
    for (const std::int32_t nr : nummern) datei.printDigits(nr);
    datei.printLine(Endzeile());
    return datei.bytes();
}

bool lies(const QString& pfad, std::vector<std::int32_t>& nummern) {
    const auto Lesefehler = [&pfad] {
        forms::MsgBox(Dateiformat::mit_Datei(
                          QStringLiteral("Es ist ein Fehler beim lesen der Backup-Portionsdatei aufgetreten!"), pfad),
                      forms::vbInformation, QStringLiteral("Backup-Datenbank erstellen"));
        return false;
    };
    rt::LineReader datei;
    if (!datei.open(pfad)) return Lesefehler();
    const Austauschdatei::Art art{Kennung(), QStringLiteral("Diese Datei ist keine Backup-Portions-Datei!"),
                                  QStringLiteral("Backup-Portionsdatei lesen")};
    // Only a read error is reported here; for a wrong head the texts in art are handed to the
    // check.
    if (!Austauschdatei::pruefe_Kopf(datei, art)) return datei.failed() ? Lesefehler() : false;

    std::vector<std::int32_t> gelesen;
    const QString ende = Endzeile();
    for (;;) {
        const QString zeile = datei.readLine();
        // The file ended before its end line.
        if (datei.failed()) return Lesefehler();
        if (zeile == ende) break;
        // A line whose value is not above 0 (an empty one, "0", "-3", "abc") names no song.
        const double wert = rt::Val(zeile);
        if (!(wert > 0)) continue;
        // The others are rounded and must name a song of the open database.
        const std::int32_t nr = rt::CLng(wert);
        // One bad number refuses the whole file. "0.4" passes the test above, rounds to 0 and
        // fails here, while "0" is merely skipped. Repeated numbers are kept.
        if (nr < 1 || nr > Datenbank::Anzahl_Lieder || nr > Datenbank::Max_Lieder ||
            gelesen.size() >= static_cast<std::size_t>(Austauschdatei::Max_Nummern))
            return Lesefehler();
        gelesen.push_back(nr);
    }
    // Reached only at the end line, so after any failure the caller's list is unchanged.
    nummern = std::move(gelesen);
    return true;
}

} // namespace Portionsdatei
