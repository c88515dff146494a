// A process that does what the program does with a database folder from opening it to saving it:
// it opens the database of the folder given as its argument, with its albums, changes both,
// saves and leaves it, as the program ends. The save test runs it with the library that kills it at
// a chosen step.
//
// Exit code: 0 saved; 2 the database did not open; 3 the albums were not read; 4 the save failed.

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/kommandozeile.h"
#include "tests/app/core/speicher_stand.h"

#include <QCoreApplication>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 1;
    // The lock file that an earlier, killed run left does not ask.
    Kommandozeile::Text = QStringLiteral("I");
    Datenbank::DB_Verzeichnis = QString::fromLocal8Bit(argv[1]);
    Datenbank::Datenbank_speichern = true;
    if (!Datenbank::oeffne_Datenbank()) return 2;
    if (!Albendaten::lese_Alben_Datei(QString())) return 3;
    Speicherstand::aendere();
    const bool gespeichert = Datenbank::speichere_Datenbank(false);
    Datenbank::verlasse_Datenbank();
    return gespeichert ? 0 : 4;
}
