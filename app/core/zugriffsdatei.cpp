#include "app/core/zugriffsdatei.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/kommandozeile.h"
#include "app/core/werkzeuge.h"
#include "app/core/windows_tools.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"

#include <QFile>

namespace Zugriffsdatei {

using namespace forms;

namespace {

using forms::CR;
const QString DBG = QStringLiteral("DBG");
const QString Kennung = QStringLiteral("Datenbank-Zugriffsdatei");

// Why a lock file could not be read as this program's lock; an empty text when it was read.
struct Grund {
    QString text;
    bool Lesefehler = false; // the file could not be read, or ended early
};

// A file of zero bytes only: what some file systems leave of a file whose bytes never reached the
// disk.
bool nur_Nullen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QByteArray anfang = datei.read(4096);
    return !anfang.isEmpty() && anfang.count('\0') == anfang.size();
}

Grund lese(const QString& pfad, rt::DateTime& zeitpunkt, QString& computer, QString& benutzer) {
    const Grund Lesefehler{QStringLiteral("Es ist ein Fehler beim Lesen der Datenbank-Zugriffsdatei aufgetreten!"),
                           true};
    rt::LineReader datei;
    if (!datei.open(pfad) || nur_Nullen(pfad)) return Lesefehler;
    const QString titel = datei.readLine();
    if (datei.failed()) return Lesefehler;
    if (titel != Dateiformat::Programmtitel())
        return {QStringLiteral("Die Zugriffsdatei ist nicht von diesem Programm erstellt worden!")};
    datei.readLine(); // the version of the writer does not matter
    const QString kennung = datei.readLine();
    if (datei.failed()) return Lesefehler;
    if (kennung != Kennung) return {QStringLiteral("Die Zugriffsdatei hat einen Fehler!")};
    const QString c = datei.readLine();
    const QString b = datei.readLine();
    const rt::DateTime datum = Dateiformat::lese_Datum(datei);
    const rt::DateTime zeit = Dateiformat::lese_Zeit(datei);
    if (datei.failed()) return Lesefehler;
    computer = c;
    benutzer = b;
    zeitpunkt = datum + zeit;
    return {};
}

} // namespace

void schreibe_Zugriffsdatei() {
    const rt::DateTime jetzt = rt::Now();
    rt::LineWriter datei;
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(Dateiformat::Programmversion);
    datei.printLine(Kennung);
    datei.printLine(Windows_Tools::Computername());
    datei.printLine(Windows_Tools::Benutzername());
    Dateiformat::schreibe_Datum(datei, jetzt.datePart());
    Dateiformat::schreibe_Zeit(datei, jetzt.timePart());
    // Written whole and put in place, but not synced: the file only advises, and a crash that takes
    // it loses nothing. The open and the save that write it do not wait for the disk.
    if (!rt::writeAdvisoryFile(Datenbank::DB_Verzeichnis + Dateiformat::Dateiname(DBG), datei.bytes()))
        MsgBox(QStringLiteral("Es ist ein Fehler beim Schreiben der Datenbank-Zugriffsdatei aufgetreten!"),
               vbInformation, QStringLiteral("Zugriffsdatei schreiben"));
}

bool lese_Zugriffsdatei(const QString& pfad, rt::DateTime& zeitpunkt, QString& computer, QString& benutzer) {
    const Grund grund = lese(pfad, zeitpunkt, computer, benutzer);
    if (grund.text.isEmpty()) return true;
    MsgBox(grund.Lesefehler ? Dateiformat::mit_Datei(grund.text, pfad)
                            : grund.text + CR + CR + QStringLiteral("Kontaktieren sie den Autor!"),
           vbInformation, QStringLiteral("Zugriffsdatei lesen"));
    return false;
}

bool pruefe_Zugriffsdatei() {
    const QString& ordner = Datenbank::DB_Verzeichnis;
    const QString pfad = Werkzeuge::vorhandene_Datei(ordner, Dateiformat::Dateiname(DBG));
    if (pfad.isEmpty()) return true;
    if (Kommandozeile::enthaelt(QStringLiteral("I")) && !Datenbank::DB_geladen) return true;

    const QString Caption = QStringLiteral("Datenbank öffnen");
    rt::DateTime zeitpunkt;
    QString computer;
    QString benutzer;
    const Grund grund = lese(pfad, zeitpunkt, computer, benutzer);
    const QString Warnung = QStringLiteral("Die Datenbank sollte jetzt nur geöffnet werden, wenn der Rechner ") +
                            QStringLiteral("vorher abgestürzt ist, anonsten führt das zu Datenverlust!") + CR + CR +
                            QStringLiteral("Wollen sie die Datenbank jetzt trotzdem öffnen?");
    const QString geoeffnet = QStringLiteral("Die Datenbank ") + Werkzeuge::in_Anfuehrungszeichen(ordner) +
                              QStringLiteral(" ist bereits geöffnet!");
    if (grund.Lesefehler) {
        // An empty, cut or zero-filled lock file is what a crash or a power cut leaves of a lock that
        // was never synced: it is asked about as a lock left behind, with the same answer preselected.
        const QString Meldung = geoeffnet + CR + CR + QStringLiteral("Die Zugriffsdatei ") +
                                Werkzeuge::in_Anfuehrungszeichen(pfad) +
                                QStringLiteral(" ist leer oder unvollständig, wann und von wem die Datenbank geöffnet "
                                               "wurde, ist daher unbekannt.") +
                                CR + CR + Warnung;
        return MsgBox(Meldung, vbYesNo | vbQuestion, Caption) == vbYes;
    }
    if (!grund.text.isEmpty()) {
        // A lock file another program wrote, or one of another kind, says nothing about who has the
        // database open; it must not lock the user out of his data for good. One question, No
        // preselected.
        const QString Meldung = grund.text + CR + CR + QStringLiteral("Die Zugriffsdatei ") +
                                Werkzeuge::in_Anfuehrungszeichen(pfad) +
                                QStringLiteral(" kann nicht gelesen werden, ob die Datenbank gerade von einem anderen "
                                               "Rechner geöffnet ist, ist daher unbekannt.") +
                                CR + CR +
                                QStringLiteral("Die Datenbank sollte jetzt nur geöffnet werden, wenn sie von keinem "
                                               "anderen Rechner geöffnet ist, anonsten führt das zu Datenverlust!") +
                                CR + CR + QStringLiteral("Wollen sie die Datenbank jetzt trotzdem öffnen?");
        return MsgBox(Meldung, vbYesNo | vbQuestion | vbDefaultButton2, Caption) == vbYes;
    }
    const QString Meldung = geoeffnet + CR + CR + QStringLiteral("Geöffnet am ") +
                            zeitpunkt.format(rt::DateFormat::MediumDate) + QStringLiteral(" um ") +
                            zeitpunkt.format(rt::DateFormat::ShortTime) + QStringLiteral(" Uhr von ") +
                            Werkzeuge::in_Anfuehrungszeichen(benutzer) + QStringLiteral(" auf dem Computer ") +
                            Werkzeuge::in_Anfuehrungszeichen(computer) + QStringLiteral(".") + CR + CR + Warnung;
    return MsgBox(Meldung, vbYesNo | vbQuestion, Caption) == vbYes;
}

} // namespace Zugriffsdatei
