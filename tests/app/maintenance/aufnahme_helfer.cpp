// A process that does what the program does with a database folder around an intake of new songs
// or a backup in portions. It opens the database of FOLDER/db/, then either takes the MP3 files of
// FOLDER/quelle/ in, copied or moved, all into category 1, as "Ok" of the intake window does, and
// saves as the program's end does; or writes the portion files of all songs into
// FOLDER/portionen/; or fills the gaps of the database (luecken); or dissolves it by moving its
// songs into folders by artist in its own folder (aufloesen). The crash tests run it with the
// library that kills it at a chosen step.
//
// Arguments: kopieren | bewegen | portionen | luecken | aufloesen, then FOLDER; for an intake, a
// third one may name the folder of its files instead of FOLDER/quelle/ (one on another file system).
// Exit code: 0 done; 1 wrong arguments; 2 the database did not open; 3 nothing was taken or
// written; 4 the save failed.

#include "app/core/datenbank.h"
#include "app/core/kommandozeile.h"
#include "app/core/lied_loeschen.h"
#include "app/maintenance/aufloesen_lauf.h"
#include "app/maintenance/backup_plan.h"
#include "app/maintenance/neue_lieder.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <QCoreApplication>
#include <QDir>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    if (argc < 3) return 1;
    const QString art = QString::fromLocal8Bit(argv[1]);
    const QString ordner = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    // The lock file that an earlier, killed run left does not ask; every other question gets its
    // preselected answer (the same category for all songs: Yes).
    Kommandozeile::Text = QStringLiteral("I");
    forms::ScriptedMessageBoxes boxen;
    Datenbank::DB_Verzeichnis = ordner + QStringLiteral("db/");
    Datenbank::Datenbank_speichern = true;
    if (!Datenbank::oeffne_Datenbank()) return 2;

    if (art == QStringLiteral("portionen")) {
        Backup_Plan plan;
        plan.alle_Lieder();
        return plan.schreibe_Portionsdateien(ordner + QStringLiteral("portionen/"), QStringLiteral("Sicherung"),
                                             Backup_Plan::Grenze(QStringLiteral("1"))) > 0
                   ? 0
                   : 3;
    }
    if (art == QStringLiteral("luecken")) {
        if (Lied_loeschen::schliesse_Lücken() < 1 || !Lied_loeschen::speichere_nach_Luecken()) return 3;
        return Datenbank::speichere_Datenbank(false) ? 0 : 4;
    }
    if (art == QStringLiteral("aufloesen")) {
        // "Soll die Datenbank in ihr Verzeichnis aufgelöst werden?": Yes, the preselected answer.
        const Auflösen_Plan::Wahl ebenen{0, Auflösen_Plan::Artist, Auflösen_Plan::keine, Auflösen_Plan::keine};
        if (Auflösen_Lauf::Ok(nullptr, ebenen, Auflösen_Plan::Standard_Namensteile(), true) !=
            Auflösen_Lauf::Ergebnis::bewegt)
            return 3;
        return Datenbank::speichere_Datenbank(false) ? 0 : 4;
    }
    if (art != QStringLiteral("kopieren") && art != QStringLiteral("bewegen")) return 1;
    const bool bewegen = art == QStringLiteral("bewegen");
    Neue_Lieder::Auswahl auswahl;
    const QDir quelle(argc > 3 ? QString::fromLocal8Bit(argv[3]) : ordner + QStringLiteral("quelle/"));
    for (const QString& name : quelle.entryList({QStringLiteral("*.mp3")}, QDir::Files, QDir::Name))
        auswahl.add_Lied(quelle.filePath(name));
    auswahl.aktiviere(Neue_Lieder::Quelle::Dateien, true);
    Neue_Lieder::Uebernahme u = Neue_Lieder::uebernehme(auswahl, bewegen, false, false, nullptr);
    if (u.Kategorien.empty()) return 3;
    Neue_Lieder::trage_Lieder_ein(u, bewegen, [](const QString&, const QString&, const QString&) { return 1; });
    return Datenbank::speichere_Datenbank(false) ? 0 : 4;
}
