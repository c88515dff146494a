// The built program as a user starts it: a process of its own, with its own configuration.

#include "tests/support/testhilfen.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// Waits until the condition holds, at most the given time.
bool warte_bis(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    // The condition is tested before the clock, so one that already holds returns at once.
    // Otherwise it is polled about every 20 ms, and a timeout is noticed only between two polls.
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
        // The XDG rules want the runtime folder to be open to its owner alone, and Qt checks this;
        // mkpath would leave wider rights depending on the umask.
        QFile::setPermissions(heim.pfad() + QStringLiteral("runtime"),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // The inherited environment stays as the base, and only the folders and the Qt platform
        // are replaced. The program thus keeps away from the user's own settings and needs no
        // display.
        umgebung = QProcessEnvironment::systemEnvironment();
        umgebung.insert(QStringLiteral("HOME"), heim.pfad() + QStringLiteral("home"));
        umgebung.insert(QStringLiteral("XDG_CONFIG_HOME"), heim.pfad() + QStringLiteral("config"));
        umgebung.insert(QStringLiteral("XDG_DATA_HOME"), heim.pfad() + QStringLiteral("data"));
        umgebung.insert(QStringLiteral("XDG_RUNTIME_DIR"), heim.pfad() + QStringLiteral("runtime"));
        umgebung.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    QString db() const { return heim.pfad() + QStringLiteral("db/"); }
    QString registry() const { return heim.pfad() + QStringLiteral("config/Soravel/registry.reg"); }
    void starte(QProcess& p) {
        p.setProcessEnvironment(umgebung);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        p.start(QStringLiteral(SORAVEL_PROGRAMM), {});
        ASSERT_TRUE(p.waitForStarted(5000));
    }

    testhilfen::Temp_Ordner heim;
    QProcessEnvironment umgebung;
};

} // namespace

TEST_F(ProgrammTest, TheProgramOpensItsLastDatabaseAndSavesItWhenTheSessionEnds) {
    const QByteArray datenbank = lies_Bytes(testhilfen::Fixture(QStringLiteral("golden/MP3_Info.MDB")));
    schreibe_Bytes(db() + QStringLiteral("MP3_Info.MDB"), datenbank);
    QDir().mkpath(heim.pfad() + QStringLiteral("config/Soravel"));
    // The settings name one recent database, so the program opens it without a dialog. \xC3\xB6 is
    // "ö" in UTF-8; the literal is split after it because the following "ff" would be read as more
    // hexadecimal digits.
    schreibe_Bytes(registry(), "REGEDIT4\n\n"
                               "[HKEY_CURRENT_USER\\Software\\Soravel\\ge\xC3\xB6"
                               "ffnete Datenbanken\\Anzahl]\n@=\"1\"\n\n"
                               "[HKEY_CURRENT_USER\\Software\\Soravel\\ge\xC3\xB6"
                               "ffnete Datenbanken\\Nr. 1]\n@=\"" +
                                   db().toUtf8() + "\"\n");

    QProcess programm;
    starte(programm);
    // The lock file says that the database is open.
    ASSERT_TRUE(warte_bis([&] { return QFile::exists(db() + QStringLiteral("MP3_Info.DBG")); }, 15000));
    // The lock file may appear before the start is over, so the program gets a moment longer
    // before the signal.
    QThread::msleep(300);
    ::kill(static_cast<pid_t>(programm.processId()), SIGTERM);
    ASSERT_TRUE(programm.waitForFinished(15000));
    // Left to its default action, SIGTERM would kill the process and count as a crash. A normal
    // exit with code 0 shows that the program caught it and ended by itself.
    EXPECT_EQ(programm.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programm.exitCode(), 0);

    // Loading and saving without a change must reproduce the file byte for byte, and the lock must
    // go with the process.
    EXPECT_EQ(lies_Bytes(db() + QStringLiteral("MP3_Info.MDB")), datenbank);
    EXPECT_FALSE(QFile::exists(db() + QStringLiteral("MP3_Info.DBG")));
    const QByteArray einstellungen = lies_Bytes(registry());
    // Every setting: 76 of the table, the two counts and the one recent database.
    EXPECT_EQ(einstellungen.count("[HKEY_CURRENT_USER\\Software\\Soravel\\"), 76 + 2 + 1 + 6);
    EXPECT_TRUE(einstellungen.contains("Nr. 1]\n@=\"" + db().toUtf8() + "\"\n"));
}
