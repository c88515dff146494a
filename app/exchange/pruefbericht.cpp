/*
 * Holds each song record of the open database against its file on disk and turns the differences
 * into a text. pruefe walks the global song table by number and builds the whole report in memory,
 * with the count of faulty songs beside it; it assigns nothing to the records. schreiben gets the
 * target path first, then runs pruefe and hands the finished bytes over in a single write. The end
 * of the session can cut the check short, so schreiben asks for it between the two.
 */
#include "app/exchange/pruefbericht.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "app/exchange/vergleichsdatei.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/files.h"
#include "platform/runtime/linefile.h"

#include <algorithm>

namespace Pruefbericht {

namespace {

using forms::CR;
using forms::MsgBox;

const QString Titel = QStringLiteral("Vergleichs-Ergebnis schreiben");
const QString Strich(40, QLatin1Char('-'));

QString Zeit(rt::DateTime dauer) { return dauer.format(rt::DateFormat::ShortTime); }

} // namespace

Bericht pruefe() {
    Bericht b;
    rt::LineWriter datei;
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(u"Vergleichs-Ergebnis:");
    datei.printLine(u"");
    datei.printLine(QStringLiteral("Datenbank: ") + Datenbank::DB_Verzeichnis);
    datei.printLine(u"");
    // Song numbers start at 1, and the bound keeps i within 1..Max_Lieder. A count of -1 becomes
    // 0: the loop does not run and the report closes with the line that all entries seem right.
    const std::int32_t anzahl = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    Arbeitsfortschritt arbeit(QStringLiteral("Lieder-Namen/-Größe einlesen und vergleichen..."), anzahl);
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(i)];
        const QString name = Lied_Dienste::Lied_Dateiname(i);
        const bool vorhanden = Werkzeuge::Datei_existiert(Datenbank::DB_Verzeichnis + name);
        // Made afresh for each song, so that no value read for the song before can enter this
        // comparison.
        Datenbank::Lied wirklich;
        if (vorhanden) Lied_Dienste::lese_Lied_aus_Datei(i, wirklich);
        // The playing time is shown but not checked: it depends on how the file is read.
        const bool stimmt = vorhanden && lied.Titel == wirklich.Titel && lied.Artist == wirklich.Artist &&
                            lied.Dateigröße == wirklich.Dateigröße;
        if (!stimmt) {
            // The opening rule is printed for the first fault only, since each block closes with a
            // rule of its own: two faulty songs give three rules, not four.
            if (b.Fehler == 0) datei.printLine(Strich);
            ++b.Fehler;
            datei.printLine(QStringLiteral("Fehler bei Lied: ") + name);
            if (vorhanden) {
                datei.printLine(QStringLiteral("Eintrag in der Datenbank: ") + lied.Artist + QStringLiteral(" - ") +
                                lied.Titel);
                datei.printLine(QStringLiteral("Wirklicher Artist/Titel:  ") + wirklich.Artist + QStringLiteral(" - ") +
                                wirklich.Titel);
                datei.printLine(QStringLiteral("Größe in der Datenbank:   ") + QString::number(lied.Dateigröße));
                datei.printLine(QStringLiteral("Wirkliche Größe:          ") + QString::number(wirklich.Dateigröße));
                datei.printLine(QStringLiteral("Zeit in der Datenbank:    ") + Zeit(lied.Dauer));
                datei.printLine(QStringLiteral("Wirkliche Zeit:           ") + Zeit(wirklich.Dauer));
            } else {
                datei.printLine(QStringLiteral("Eintrag in der Datenbank: ") + lied.Artist + QStringLiteral(" -") +
                                lied.Titel);
                datei.printLine(QStringLiteral("Größe in der Datenbank:   ") + QString::number(lied.Dateigröße));
                datei.printLine(QStringLiteral("Zeit in der Datenbank:    ") + Zeit(lied.Dauer));
                datei.printLine(u"Schwerer Fehler: Dieses Lied fehlt!");
            }
            datei.printLine(Strich);
        }
        // When weiter answers false the loop ends, yet the closing lines below are still added.
        // The bytes alone do not show that songs were left out, and the count covers just those
        // reached.
        if (!arbeit.weiter(i)) break;
    }
    datei.printLine(u"");
    datei.printLine(b.Fehler > 0
                        ? QString::number(b.Fehler) + QStringLiteral(" Einträge in der Datenbank haben Fehler!")
                        : QStringLiteral("Alle Einträge in der Datenbank scheinen zu stimmen."));
    b.Inhalt = datei.bytes();
    return b;
}

bool schreiben(QWidget* besitzer) {
    const QString pfad = Vergleichsdatei::Speicherziel(
        besitzer, QStringLiteral("Vergleichs-Ergennis (*.MVE)|*.MVE| Alle Dateien (*.*) |*.*"),
        QStringLiteral("Soll die vorhandene Datei wirklich überschrieben werden?"), Titel);
    // The path is settled before the check starts, so cancelling costs no reading of the song
    // files.
    if (pfad.isEmpty()) return false;
    const Bericht b = pruefe();
    // A report read only in part until the session ended is not written.
    if (forms::shuttingDown()) return false;
    if (!rt::writeFileSafely(pfad, b.Inhalt)) {
        MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben des Vergleichs-Ergebnis aufgetreten!") + CR + CR +
                   QStringLiteral("Bitte kontaktieren sie den Autor des Programms."),
               forms::vbInformation, Titel);
        return false;
    }
    QString Befund = QStringLiteral("Es sind keine Fehler festgestellt worden.");
    if (b.Fehler == 1)
        Befund = QStringLiteral("1 Eintrag in der Datenbank haben Fehler!");
    else if (b.Fehler > 1)
        Befund = QString::number(b.Fehler) + QStringLiteral(" Einträge in der Datenbank haben Fehler!");
    MsgBox(QStringLiteral("Das Vergleichs-Ergebnis wurde erfolgreich geschrieben.") + CR + CR + Befund,
           forms::vbInformation, Titel);
    // True tells that the report was written, also when it lists faults.
    return true;
}

} // namespace Pruefbericht
