#include "app/core/konverter.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <iterator>
#include <limits>
#include <utility>

namespace Konverter {

using namespace forms;
using Datenbank::Konvert_Wert;
using Datenbank::nur_Temp_konvertiert;

namespace {

using forms::CR;
constexpr auto Int32_min = std::numeric_limits<std::int32_t>::min();
constexpr auto Int32_max = std::numeric_limits<std::int32_t>::max();

void kopiere_Zahl(rt::LineReader& q, rt::LineWriter& z, std::int64_t min, std::int64_t max) {
    z.printNumber(q.readInteger(min, max));
}

// Category count and names, as far as both layouts agree. The names of 1.00 are input fields.
void kopiere_Kategorien(rt::LineReader& q, rt::LineWriter& z, bool als_Feld) {
    const auto anzahl = q.readInteger(0, Datenbank::Max_Kategorien);
    z.printNumber(anzahl);
    for (std::int64_t i = 1; i <= anzahl && !q.failed(); ++i) z.printLine(als_Feld ? q.readField() : q.readLine());
}

// The song count and the songs; lese_Name reads artist and title, nach_Titel writes what
// follows the title in the new layout.
void kopiere_Lieder(rt::LineReader& q, rt::LineWriter& z, const std::function<QString()>& lese_Name,
                    const std::function<void()>& nach_Titel) {
    const auto anzahl = q.readInteger(Int32_min, Datenbank::Max_Lieder);
    z.printNumber(anzahl);
    for (std::int64_t i = 1; i <= anzahl && !q.failed(); ++i) {
        kopiere_Zahl(q, z, Int32_min, Int32_max); // play count
        z.printLine(lese_Name());                 // artist
        kopiere_Zahl(q, z, Int32_min, Int32_max); // file size
        kopiere_Zahl(q, z, 0, 255);               // category
        z.printLine(lese_Name());                 // title
        nach_Titel();
        Fortschritt().anzeigen(Werkzeuge::Prozent(static_cast<std::int32_t>(anzahl), static_cast<std::int32_t>(i)));
    }
}

// 1.00 to 1.01: nine schemes are added, each holding category 1, none offered. Artist and title
// were coded text; they are written as the plain lines of the new layout, their line breaks as
// blanks.
void Schemas_Inhalt(rt::LineReader& q, rt::LineWriter& z) {
    kopiere_Kategorien(q, z, true);
    z.printNumber(0);
    for (int s = 1; s <= Datenbank::Max_Schemas; ++s) {
        z.printNumber(1);
        z.printLine(QStringLiteral("Schema ") + QString::number(s));
        z.printNumber(1);
    }
    kopiere_Lieder(
        q, z, [&] { return Dateiformat::lese_Text(q); }, [] {});
}

// 1.01 to the current layout: the backup warning and every song's playing time are added.
void Zeiten_Inhalt(rt::LineReader& q, rt::LineWriter& z) {
    kopiere_Kategorien(q, z, false);
    kopiere_Zahl(q, z, 0, Datenbank::Max_Schemas);
    for (int s = 1; s <= Datenbank::Max_Schemas && !q.failed(); ++s) {
        const auto anzahl = q.readInteger(0, Datenbank::Max_Schema_Kategorien);
        z.printNumber(anzahl);
        z.printLine(q.readLine());
        for (std::int64_t j = 1; j <= anzahl && !q.failed(); ++j) kopiere_Zahl(q, z, 0, 255);
    }
    z.printNumber(0); // Backup_Warnung_MB
    kopiere_Lieder(
        q, z, [&] { return q.readLine(); }, [&] { Dateiformat::schreibe_Zeit(z, rt::DateTime::TimeSerial(0, 0, 0)); });
}

using Schritt = void (*)(rt::LineReader&, rt::LineWriter&);

// One step, the same for a file that is rewritten and for a database that is only read: the
// source after its two header lines becomes the layout of the step behind the current header
// lines. False when the source does not hold the whole old layout.
bool schreibe_um(rt::LineReader& q, rt::LineWriter& z, Schritt Inhalt) {
    q.readLine();
    q.readLine();
    z.printLine(Dateiformat::Programmtitel());
    z.printLine(Dateiformat::Programmversion);
    Inhalt(q, z);
    const bool ganz = !q.failed() && q.onlyBlankLinesLeft();
    q.close();
    return ganz;
}

bool konvertiere(QString& pfad, rt::LineReader& datei, Schritt Inhalt) {
    datei.close();
    // The whole source is read and converted in memory; the converted file then replaces it in one
    // step, so that a crash leaves the old or the new layout under the name, never neither. A
    // second step in the temporary folder reads and writes the same file the same way.
    Fortschritt().setze_Beschreibung(QStringLiteral("Datenbank konvertieren..."));
    rt::LineReader q;
    rt::LineWriter z;
    bool gelungen = q.open(pfad) && schreibe_um(q, z, Inhalt);
    if (gelungen && !nur_Temp_konvertiert && !z.writeTo(pfad)) {
        // The folder cannot be written (a CD, a network path without write access).
        Fortschritt().anzeigen(100);
        if (!frage_Temp_Konvertierung()) return false;
        Konvert_Wert = Temp_Verzeichnis() + QStringLiteral("Tempkonv.MDB");
        nur_Temp_konvertiert = true;
        pfad = Konvert_Wert;
        gelungen = z.writeTo(pfad);
    } else if (gelungen && nur_Temp_konvertiert) {
        pfad = Konvert_Wert;
        gelungen = z.writeTo(pfad);
    }
    Fortschritt().anzeigen(100);

    if (!gelungen) {
        if (nur_Temp_konvertiert) {
            QFile::remove(Konvert_Wert);
            nur_Temp_konvertiert = false;
        }
        return false;
    }
    if (!datei.open(pfad)) return false;
    datei.readLine();
    datei.readLine();
    return !datei.failed();
}

} // namespace

bool konvertiere_Datenbank_Schemas(QString& pfad, rt::LineReader& datei) {
    return konvertiere(pfad, datei, Schemas_Inhalt);
}

bool konvertiere_Datenbank_Zeiten(QString& pfad, rt::LineReader& datei) {
    return konvertiere(pfad, datei, Zeiten_Inhalt);
}

bool lese_konvertiert(const QString& pfad, int Versionsklasse, rt::LineReader& datei) {
    datei.close();
    Fortschritt().setze_Beschreibung(QStringLiteral("Datenbank konvertieren..."));
    rt::LineReader q;
    bool gelungen = q.open(pfad);
    // The steps hand their bytes on in memory: a 1.00 file goes through both, a 1.01 file through
    // the second.
    const Schritt schritte[] = {Schemas_Inhalt, Zeiten_Inhalt};
    for (std::size_t s = Versionsklasse == 3 ? 0 : 1; s < std::size(schritte) && gelungen; ++s) {
        rt::LineWriter z;
        gelungen = schreibe_um(q, z, schritte[s]);
        q.openBytes(z.bytes(), pfad);
    }
    Fortschritt().anzeigen(100);
    if (gelungen) {
        datei = std::move(q);
        datei.readLine();
        datei.readLine();
        return true;
    }
    datei.openBytes({}, pfad);
    datei.fail();
    return false;
}

bool frage_Temp_Konvertierung() {
    const QString Meldung = QStringLiteral("Es ist es Fehler beim schreiben der neuen Datenbank-Datei aufgetreten!") +
                            CR + CR +
                            QStringLiteral("Dies kann passieren, wenn die Datenbank auf einer CD-Rom, "
                                           "auf einem Netzwerkpfad, auf den sie keinen Schreibzugriff, oder "
                                           "einem anderen, schreibgeschützten Datenträger liegt.") +
                            CR + CR +
                            QStringLiteral("Die Datenbank kann in ein temporäres Verzeichnis konvertiert werden. "
                                           "Allerdings können dann Änderungen von Ihnen nicht gespeichert werden.") +
                            CR + CR +
                            QStringLiteral("Soll die Datenbank in ein temporäres Verzeichnis konvertiert werden "
                                           "(Platzbedarf max. 150kB)?");
    return MsgBox(Meldung, vbYesNo | vbQuestion, QStringLiteral("Datenbank konvertieren")) == vbYes;
}

QString Temp_Verzeichnis() {
    QString ordner;
    for (const char* name : {"TEMP", "TMP", "TMPDIR"}) {
        ordner = qEnvironmentVariable(name);
        if (!ordner.isEmpty()) break;
    }
    if (ordner.isEmpty()) ordner = QStringLiteral("/tmp");
    if (!ordner.endsWith(QLatin1Char('/'))) ordner += QLatin1Char('/');
    return ordner;
}

} // namespace Konverter
