// The built program as a user starts it: a process of its own, with its own configuration.

#include "tests/support/testhilfen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <map>

using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// Waits until the condition holds, at most the given time.
bool warte_bis(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() > ms) return false;
        QThread::msleep(20);
    }
    return true;
}

class ProgrammTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"config", "data", "runtime", "home", "db"})
            QDir().mkpath(heim.pfad() + QString::fromLatin1(name));
        QFile::setPermissions(heim.pfad() + QStringLiteral("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim.pfad() + QStringLiteral("home"));
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.pfad() + QStringLiteral("config"));
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim.pfad() + QStringLiteral("data"));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.pfad() + QStringLiteral("runtime"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QString db() const { return heim.pfad() + QStringLiteral("db/"); }
    QString registry() const { return heim.pfad() + QStringLiteral("config/Soravel/registry.reg"); }
    void starte(QProcess& p, const char* programm = SORAVEL_PROGRAMM) {
        p.setProcessEnvironment(umgebung);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QString::fromUtf8(programm), {});
        ASSERT_TRUE(p.waitForStarted(5000));
    }
    // The settings name the database folder as the one opened last.
    void merke_Datenbank() {
        QDir().mkpath(heim.pfad() + QStringLiteral("config/Soravel"));
        schreibe_Bytes(registry(), "REGEDIT4\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Soravel\\ge\xC3\xB6"
                                   "ffnete Datenbanken\\Anzahl]\n@=\"1\"\n\n"
                                   "[HKEY_CURRENT_USER\\Software\\Soravel\\ge\xC3\xB6"
                                   "ffnete Datenbanken\\Nr. 1]\n@=\"" +
                                       db().toUtf8() + "\"\n");
    }
    // Every file of the database folder with its bytes.
    std::map<QString, QByteArray> Ordnerinhalt() const {
        std::map<QString, QByteArray> inhalt;
        for (const QString& name : QDir(db()).entryList(QDir::Files | QDir::Hidden))
            inhalt[name] = lies_Bytes(db() + name);
        return inhalt;
    }

    testhilfen::Temp_Ordner heim;
    QProcessEnvironment umgebung;
};

} // namespace

TEST_F(ProgrammTest, TheProgramOpensItsLastDatabaseAndSavesItWhenTheSessionEnds) {
    const QByteArray datenbank = lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.MDB")));
    schreibe_Bytes(db() + QStringLiteral("MP3_Info.MDB"), datenbank);
    merke_Datenbank();

    QProcess programm;
    starte(programm);
    // The lock file says that the database is open: it is written once the open has taken the
    // tables over, and from then on the session's end must save them, wherever the start stands.
    ASSERT_TRUE(warte_bis([&] { return QFile::exists(db() + QStringLiteral("MP3_Info.DBG")); }, 15000));
    ::kill(static_cast<pid_t>(programm.processId()), SIGTERM);
    ASSERT_TRUE(programm.waitForFinished(15000));
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 0);

    EXPECT_EQ(lies_Bytes(db() + QStringLiteral("MP3_Info.MDB")), datenbank);
    EXPECT_FALSE(QFile::exists(db() + QStringLiteral("MP3_Info.DBG")));
    const QByteArray einstellungen = lies_Bytes(registry());
    // Every setting: 76 of the table, the two counts and the one recent database.
    EXPECT_EQ(einstellungen.count("[HKEY_CURRENT_USER\\Software\\Soravel\\"), 76 + 2 + 1 + 6);
    EXPECT_TRUE(einstellungen.contains("Nr. 1]\n@=\"" + db().toUtf8() + "\"\n"));
}

// The end of the session (SIGTERM) while the first open asks one of its questions: the question
// is answered with No (or OK), nothing of the open is taken over, nothing is written, and the
// program is gone within a few seconds.
TEST_F(ProgrammTest, TheSessionsEndDuringAQuestionOfTheFirstOpenWritesNothing) {
    const QByteArray golden = lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.MDB")));
    const QByteArray Sperre = lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.DBG")));
    QByteArray alte_Version = golden;
    alte_Version.replace("V 1.02 16", "V 1.01 00");
    // The golden file with the category of its first song made 0 (a wrong one).
    QList<QByteArray> zeilen = golden.split('\n');
    int Lied_1 = 0;
    for (int i = 2, gefunden = 0; i < zeilen.size() && !gefunden; ++i)
        if (zeilen[i].startsWith("Die \xC4rzte")) Lied_1 = i - 1, gefunden = 1;
    ASSERT_GT(Lied_1, 0);
    zeilen[Lied_1 + 3] = " 0 \r";
    const QByteArray falsche_Kategorie = zeilen.join('\n');

    struct Fall {
        const char* name;
        std::map<QString, QByteArray> ordner;
        const char* frage; // a piece of the question on screen
    };
    const QString MDB = QStringLiteral("MP3_Info.MDB"), BAK = QStringLiteral("MP3_Bak.MDB"),
                  DBG = QStringLiteral("MP3_Info.DBG");
    const Fall faelle[] = {
        {"the database is open elsewhere",
         {{MDB, golden}, {DBG, Sperre}},
         "ist bereits ge\xC3\xB6"
         "ffnet!"},
        {"the lock file is damaged",
         {{MDB, golden}, {DBG, QByteArray(64, '\0')}},
         "trotzdem \xC3\xB6"
         "ffnen?"},
        {"only the twin is there", {{BAK, golden}}, "fehlt die Datei"},
        {"a damaged file beside its twin", {{MDB, golden.left(300)}, {BAK, golden}}, "Sicherungskopie gelesen"},
        {"another version", {{MDB, alte_Version}}, "anderen Programmversion"},
        {"a song of a wrong category", {{MDB, falsche_Kategorie}}, "hat einen Fehler bei der eingestellten Kategorie"},
        {"no database yet", {}, "Soll dort eine erstellt werden?"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        for (const QString& name : QDir(db()).entryList(QDir::Files | QDir::Hidden)) QFile::remove(db() + name);
        for (const auto& [name, bytes] : f.ordner) schreibe_Bytes(db() + name, bytes);
        merke_Datenbank();
        const QByteArray einstellungen = lies_Bytes(registry());

        QProcess programm;
        starte(programm, SORAVEL_MIT_MELDUNGEN);
        QByteArray gezeigt;
        const bool gefragt = warte_bis(
            [&] {
                programm.waitForReadyRead(50);
                gezeigt += programm.readAllStandardOutput();
                return gezeigt.contains(f.frage);
            },
            15000);
        ASSERT_TRUE(gefragt) << gezeigt.toStdString();
        QElapsedTimer uhr;
        uhr.start();
        ::kill(static_cast<pid_t>(programm.processId()), SIGTERM);
        ASSERT_TRUE(programm.waitForFinished(5000));
        EXPECT_LT(uhr.elapsed(), 5000);
        EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);

        std::map<QString, QByteArray> erwartet = f.ordner;
        // The twin alone is put back in place before the message about it.
        if (erwartet.size() == 1 && erwartet.count(BAK)) erwartet = {{MDB, golden}};
        EXPECT_EQ(Ordnerinhalt(), erwartet);
        EXPECT_EQ(lies_Bytes(registry()), einstellungen);
    }
}
