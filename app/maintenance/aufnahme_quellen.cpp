/*
 * Gathers candidate files for the intake from a playlist or a folder, keeps the list of recently
 * used folders, and writes and reads the request file. Inhalt and lies are counterparts: the
 * header lines, the count and the numbers are written in the order in which lies takes them in, so
 * a change to the layout has to be made in both. The header check and the test of each number are
 * left to Austauschdatei.
 */
#include "app/maintenance/aufnahme_quellen.h"

#include "app/core/dateiformat.h"
#include "app/core/einstellungen.h"
#include "app/core/m3u.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/austauschdatei.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/linefile.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace Aufnahme_Quellen {

std::vector<QString> Playlist_Dateien(const QString& playlist) {
    std::vector<QString> dateien;
    const std::optional<QByteArray> inhalt = M3U::lies_Datei(playlist);
    if (!inhalt) return dateien;
    const QString ordner = Werkzeuge::Pfad_aus_Dateiname(playlist);
    for (const QString& feld : M3U::Felder(*inhalt)) {
        if (feld.isEmpty()) continue;
        const QString pfad = M3U::Pfad(feld, ordner);
        // A file that the playlist names twice is returned twice, as duplicates are not filtered
        // here.
        if (Werkzeuge::Datei_existiert(pfad)) dateien.push_back(pfad);
    }
    return dateien;
}

std::vector<QString> Verzeichnis_Dateien(const QString& ordner) {
    std::vector<QString> dateien;
    QDir verzeichnis(ordner);
    const QFileInfoList liste =
        verzeichnis.entryInfoList({QStringLiteral("*.mp3")}, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& info : liste)
        if (info.size() > 0) dateien.push_back(Werkzeuge::Pfad_mit_Backslash(ordner) + info.fileName());
    return dateien;
}

void merke_Verzeichnis(const QString& ordner) {
    namespace ES = Einstellungen;
    auto& liste = ES::Verzeichnisse_hinzufuegen;
    int anzahl = std::min<int>(ES::Verzeichnis_hinzufuegen_Anzahl, ES::Max_Liste);
    for (int p = 1; p <= anzahl; ++p)
        if (liste[p] == ordner) {
            // With the entries A, B, C, choosing C gives C, B, A: the two trade places and nothing
            // else moves.
            std::swap(liste[1], liste[p]);
            return;
        }
    if (anzahl < ES::Max_Liste) ++anzahl;
    // Runs from the end down so that no entry is overwritten before it has been copied. A new D
    // before A, B gives D, A, B; in a full list the count stays and the last entry drops out.
    for (int i = anzahl; i > 1; --i) liste[i] = liste[i - 1];
    liste[1] = ordner;
    ES::Verzeichnis_hinzufuegen_Anzahl = static_cast<std::uint8_t>(anzahl);
}

} // namespace Aufnahme_Quellen

namespace Anforderungsdatei {

namespace {

const QString Kennung = QStringLiteral("Datenbank Anforderungs-Datei");
const QString Titel = QStringLiteral("Anforderungsdatei lesen");

} // namespace

QByteArray Inhalt(const std::vector<std::int32_t>& nummern) {
    rt::LineWriter datei;
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(Dateiformat::Programmversion);
    datei.printLine(Kennung);
    datei.printNumber(static_cast<std::int64_t>(nummern.size()));
    for (const std::int32_t nr : nummern) datei.printLine(QString::number(nr));
    return datei.bytes();
}

bool lies(const QString& pfad, std::vector<std::int32_t>& nummern) {
    const auto Lesefehler = [&pfad] {
        forms::MsgBox(Dateiformat::mit_Datei(
                          QStringLiteral("Es ist ein Fehler beim lesen der Anforderungs-Datei aufgetreten!"), pfad),
                      forms::vbInformation, Titel);
        return false;
    };
    rt::LineReader datei;
    if (!datei.open(pfad)) return Lesefehler();
    // The check answers false both for a refused header, which has had its message, and for a
    // failed read, which has not; failed() tells them apart, so the user sees exactly one message.
    if (!Austauschdatei::pruefe_Kopf(datei,
                                     {Kennung, QStringLiteral("Diese Datei ist keine Anforderungs-Datei!"), Titel}))
        return datei.failed() ? Lesefehler() : false;
    const std::int64_t anzahl =
        datei.readInteger(std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    if (datei.failed() || anzahl > Austauschdatei::Max_Nummern) return Lesefehler();
    // Collected apart and handed over only at the end, so that an error halfway leaves the
    // caller's numbers untouched.
    std::vector<std::int32_t> gelesen;
    for (std::int64_t i = 1; i <= anzahl; ++i) {
        std::int32_t nr = 0;
        const QString zeile = datei.readLine();
        if (datei.failed() || !Austauschdatei::Nummer(zeile, nr)) return Lesefehler();
        gelesen.push_back(nr);
    }
    // With a count of 2 and three number lines, the third line is not blank and the file is
    // refused.
    if (!datei.onlyBlankLinesLeft()) return Lesefehler();
    nummern = std::move(gelesen);
    return true;
}

} // namespace Anforderungsdatei
