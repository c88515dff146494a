// The mpv back end on its own: what happens around the processes. Its messages are tried with a
// song in the player control's tests.
#include "platform/player/mpvplayer.h"
#include "tests/support/echter_player.h"
#include "tests/support/kindprozesse.h"
#include "tests/support/mp3_dateien.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonValue>
#include <QStandardPaths>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <thread>
#include <unistd.h>

using namespace player;

namespace {

QString mpvFolder() {
    const QString mpv = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    return mpv.isEmpty() ? QString() : mpv.left(mpv.size() - 3);
}

// About a minute of silence in the folder.
QString minuteSong(const testhilfen::Temp_Ordner& ordner) {
    const QString lied = ordner.datei(QStringLiteral("lied.mp3"));
    testhilfen::schreibe_Bytes(lied, testhilfen::stille_Rahmen(2300));
    return lied;
}

} // namespace

TEST(MpvPlayer, AProgramThatCannotBeRunStartsNothing) {
    testhilfen::Temp_Ordner ordner;
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("mpv")), "kein Programm");
    MpvPlayer mpv;
    EXPECT_FALSE(mpv.start(programFile(ordner.pfad()), QStringLiteral("/CLASS=\"Soravel\"")));
    EXPECT_FALSE(
        mpv.start(programFile(ordner.pfad() + QStringLiteral("fehlt/")), QStringLiteral("/CLASS=\"Soravel\"")));
    EXPECT_EQ(mpv.findWindow(QStringLiteral("Soravel")), 0);
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

// A program that ends before it ever answered is a failed start, told once; its window is gone.
TEST(MpvPlayer, AProgramThatEndsBeforeItAnswersIsAFailedStart) {
    testhilfen::Temp_Ordner ordner;
    const QString programm = ordner.datei(QStringLiteral("mpv"));
    testhilfen::schreibe_Bytes(programm, "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(programm, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    MpvPlayer mpv;
    ASSERT_TRUE(mpv.start(programFile(ordner.pfad()), QStringLiteral("/CLASS=\"Soravel\" \"/m/a.mp3\"")));
    QStringList gescheitert;
    EXPECT_TRUE(testhilfen::warte_bis([&] {
        gescheitert += mpv.takeFailedStarts();
        return !gescheitert.isEmpty();
    }));
    EXPECT_EQ(gescheitert, QStringList{QStringLiteral("Soravel")});
    EXPECT_EQ(mpv.findWindow(QStringLiteral("Soravel")), 0);
    EXPECT_TRUE(mpv.takeFailedStarts().isEmpty());
}

TEST(MpvPlayer, InstancesEndWithThePlayerObject) {
    if (mpvFolder().isEmpty()) GTEST_SKIP() << "mpv is not installed";
    {
        MpvPlayer mpv({QStringLiteral("--ao=null")});
        ASSERT_TRUE(mpv.start(programFile(mpvFolder()), QStringLiteral("/CLASS=\"Soravel\"")));
        ASSERT_TRUE(mpv.start(programFile(mpvFolder()), QStringLiteral("/NEW /CLASS=\"SoravelWA1\"")));
        EXPECT_NE(mpv.findWindow(QStringLiteral("SoravelWA1")), 0);
        EXPECT_EQ(testhilfen::Kindprozesse("mpv").size(), 2u);
    }
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

// The program may die without cleaning up; its players end with it all the same.
TEST(MpvPlayer, InstancesEndWhenTheProgramDies) {
    if (mpvFolder().isEmpty()) GTEST_SKIP() << "mpv is not installed";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The dying child notes its player's process here; the name is known to both sides.
    const auto note = [](pid_t program) {
        return QDir::tempPath() + QStringLiteral("/soravel-player-test-%1").arg(program);
    };
    EXPECT_EXIT(
        {
            auto* mpv = new MpvPlayer({QStringLiteral("--ao=null")});
            mpv->start(programFile(mpvFolder()), QStringLiteral("/CLASS=\"Soravel\""));
            const std::vector<pid_t> kinder = testhilfen::Kindprozesse("mpv");
            QFile datei(note(::getppid()));
            if (kinder.size() == 1 && datei.open(QIODevice::WriteOnly)) datei.write(QByteArray::number(kinder.front()));
            datei.close();
            ::_exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    QFile datei(note(::getpid()));
    ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
    const pid_t kind = datei.readAll().toInt();
    datei.remove();
    ASSERT_GT(kind, 0);
    for (int i = 0; i < 200 && !testhilfen::beendet(kind); ++i) QThread::msleep(10);
    EXPECT_TRUE(testhilfen::beendet(kind));
}

// A busy machine may hold a playing player up for a while, so that a query is answered late or
// not at all: the player still counts as playing where it was, never as holding no song.
TEST(MpvPlayer, APlayingInstanceThatAnswersLateIsStillPlaying) {
    if (mpvFolder().isEmpty()) GTEST_SKIP() << "mpv is not installed";
    const testhilfen::Temp_Ordner ordner;
    const QString lied = minuteSong(ordner);
    MpvPlayer mpv({QStringLiteral("--ao=null")});
    ASSERT_TRUE(mpv.start(programFile(mpvFolder()), QStringLiteral("/CLASS=\"Soravel\" \"%1\"").arg(lied)));
    const WindowHandle w = mpv.findWindow(QStringLiteral("Soravel"));
    ASSERT_NE(w, 0);
    const auto state = [&] { return mpv.sendMessage(w, WM_USER, 0, UserState); };
    const auto position = [&] { return mpv.sendMessage(w, WM_USER, 0, UserPosition); };
    ASSERT_TRUE(testhilfen::warte_bis([&] { return state() == 1 && position() > 0; }));
    const std::vector<pid_t> kinder = testhilfen::Kindprozesse("mpv");
    ASSERT_EQ(kinder.size(), 1u);

    // The delay of the answer in ms; negative: it comes only after the query gave up.
    for (const int delay : {0, 200, 300, -1}) {
        ASSERT_EQ(::kill(kinder.front(), SIGSTOP), 0);
        std::thread weiter([&] {
            if (delay < 0) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            ::kill(kinder.front(), SIGCONT);
        });
        const std::int64_t s = state();
        const std::int64_t p = position();
        weiter.join();
        ::kill(kinder.front(), SIGCONT);
        EXPECT_EQ(s, 1) << delay;
        EXPECT_GT(p, 0) << delay;
    }
    EXPECT_TRUE(testhilfen::warte_bis([&] { return state() == 1; }));
}

// The players of a window in the background have their processes started by a thread: the start
// answers at once, and when the program cannot be run, the starts of one handler are told as
// failed together, once, their windows gone.
TEST(MpvPlayer, StartsInTheBackgroundOfAProgramThatCannotBeRunFailTogether) {
    testhilfen::Temp_Ordner ordner;
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("mpv")), "kein Programm");
    MpvPlayer mpv;
    const QStringList klassen{QStringLiteral("SoravelWA1"), QStringLiteral("SoravelWA2"), QStringLiteral("SoravelWA3")};
    std::vector<WindowHandle> fenster;
    for (const QString& klasse : klassen) {
        ASSERT_TRUE(
            mpv.startInBackground(programFile(ordner.pfad()), QStringLiteral("/NEW /CLASS=\"%1\"").arg(klasse)));
        fenster.push_back(mpv.findWindow(klasse));
        EXPECT_NE(fenster.back(), 0);
        EXPECT_TRUE(mpv.isStarting(fenster.back()));
        EXPECT_TRUE(mpv.takeFailedStarts().isEmpty());
    }
    QStringList gescheitert;
    ASSERT_TRUE(testhilfen::warte_bis([&] {
        gescheitert = mpv.takeFailedStarts();
        return !gescheitert.isEmpty();
    }));
    gescheitert.sort();
    EXPECT_EQ(gescheitert, klassen);
    for (const WindowHandle w : fenster) EXPECT_FALSE(mpv.isWindow(w));
    EXPECT_TRUE(mpv.takeFailedStarts().isEmpty());
}

// Everything a window in the background is told while its process is still being started reaches
// the player once it has come up: its volume, its position, and that it plays.
TEST(MpvPlayer, CommandsToAPlayerStartingInTheBackgroundReachIt) {
    if (mpvFolder().isEmpty()) GTEST_SKIP() << "mpv is not installed";
    const testhilfen::Temp_Ordner ordner;
    const QString lied = minuteSong(ordner);
    MpvPlayer mpv({QStringLiteral("--ao=null")});
    ASSERT_TRUE(
        mpv.startInBackground(programFile(mpvFolder()), QStringLiteral("/NEW /CLASS=\"SoravelWA1\" \"%1\"").arg(lied)));
    const WindowHandle w = mpv.findWindow(QStringLiteral("SoravelWA1"));
    ASSERT_NE(w, 0);
    EXPECT_TRUE(mpv.isStarting(w));
    mpv.sendMessage(w, WM_USER, 51, UserVolume);
    mpv.sendMessage(w, WM_USER, 20000, UserJump);
    mpv.sendMessage(w, WM_COMMAND, CommandPlay, 0);
    EXPECT_EQ(mpv.sendMessage(w, WM_USER, 0, UserState), 1);

    ASSERT_TRUE(testhilfen::warte_bis([&] { return !mpv.isStarting(w); }));
    const QString socket = testhilfen::Socket_von_mpv(QStringLiteral("SoravelWA1"));
    ASSERT_FALSE(socket.isEmpty());
    // The socket of its own is another client of the player, which may see the commands a little later.
    EXPECT_TRUE(testhilfen::warte_bis([&] {
        return testhilfen::frage_mpv(socket, QStringLiteral("volume")) == QJsonValue(20) &&
               testhilfen::frage_mpv(socket, QStringLiteral("pause")) == QJsonValue(false);
    }));
    EXPECT_TRUE(testhilfen::warte_bis([&] { return mpv.sendMessage(w, WM_USER, 0, UserPosition) >= 20000; }));
    EXPECT_EQ(mpv.sendMessage(w, WM_USER, 0, UserState), 1);
    EXPECT_TRUE(mpv.takeFailedStarts().isEmpty());
}

// A window closed while its process is still being started, before or after the thread took it
// up, and the player object ended meanwhile: no process is left.
TEST(MpvPlayer, PlayersClosedWhileTheirProcessIsStartedLeaveNoProcess) {
    if (mpvFolder().isEmpty()) GTEST_SKIP() << "mpv is not installed";
    {
        MpvPlayer mpv({QStringLiteral("--ao=null")});
        const auto starte = [&](int i) {
            const QString klasse = QStringLiteral("SoravelWA%1").arg(i);
            EXPECT_TRUE(
                mpv.startInBackground(programFile(mpvFolder()), QStringLiteral("/NEW /CLASS=\"%1\"").arg(klasse)));
            const WindowHandle w = mpv.findWindow(klasse);
            EXPECT_NE(w, 0);
            return w;
        };
        // Closed before the thread has it.
        mpv.sendMessage(starte(1), WM_CLOSE, 0, 0);
        // Closed once the thread has taken it up.
        const WindowHandle zwei = starte(2);
        QCoreApplication::processEvents();
        mpv.sendMessage(zwei, WM_CLOSE, 0, 0);
        EXPECT_TRUE(testhilfen::warte_bis([&] {
            mpv.isWindow(0);
            return testhilfen::Kindprozesse("mpv").empty();
        }));
        // Still being started when the player ends.
        starte(3);
        QCoreApplication::processEvents();
        starte(4);
    }
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}
