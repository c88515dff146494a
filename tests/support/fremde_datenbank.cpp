/*
 * Writes a song database file line by line for tests and counts the songs in one through the
 * application's own reader. The format is positional, so the order of the writes must match what
 * lese_Tabellen expects.
 */
#include "tests/support/fremde_datenbank.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/linefile.h"

#include <QFileInfo>

namespace fremde_db {

QByteArray Datenbankdatei(const QList<Lied>& lieder, const QStringList& kategorien) {
    rt::LineWriter z;
    z.printLine(Dateiformat::Programmtitel());
    z.printLine(Dateiformat::Programmversion);
    z.printNumber(kategorien.size());
    for (const QString& name : kategorien) z.printLine(name);
    z.printNumber(1);
    // Nine blocks are written, named "Schema 1" to "Schema 9".
    for (int s = 1; s <= 9; ++s) {
        z.printNumber(1);
        z.printLine(QStringLiteral("Schema %1").arg(s));
        z.printNumber(1);
    }
    z.printNumber(0);
    // The count goes before the records, as the category count does above.
    z.printNumber(lieder.size());
    for (const Lied& l : lieder) {
        z.printNumber(l.Anzahl);
        z.printLine(l.Artist);
        z.printNumber(l.kB);
        z.printNumber(l.Kategorie);
        z.printLine(l.Titel);
        Dateiformat::schreibe_Zeit(z, rt::DateTime::TimeSerial(0, 3, 25));
    }
    return z.bytes();
}

int Liederzahl(const QString& ordner) {
    rt::LineReader datei;
    Datenbank::Tabellen t;
    // The order matters: both calls share datei, so the tables are read only after the version
    // check has accepted the file. The name is appended directly, so ordner must end with a
    // separator.
    if (!QFileInfo::exists(ordner + QStringLiteral("MP3_Info.MDB")) ||
        !Datenbank::pruefe_Dateiversion_nur_lesen(ordner + QStringLiteral("MP3_Info.MDB"), datei) ||
        !Datenbank::lese_Tabellen(datei, t, false))
        return -1;
    return t.Anzahl_Lieder;
}

} // namespace fremde_db
