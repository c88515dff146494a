// The main window with the real player, silent: a double-click plays a generated song, the panel
// shows its time, the play count rises, and autoplay follows with the next song when it ends.

#include "app/mainwindow/fenster/listenbedienung.h"
#include "platform/player/mpvplayer.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/kindprozesse.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFrame>
#include <QLabel>
#include <QStandardPaths>
#include <QTest>

#include <functional>

namespace {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;

class Spielen_mit_mpv : public spielen::Spielfenster_Test {
protected:
    // Runs the window's events until the condition holds, at most ms milliseconds.
    bool bis(const std::function<bool()>& bedingung, int ms) {
        QElapsedTimer uhr_echt;
        uhr_echt.start();
        while (!bedingung() && uhr_echt.elapsed() < ms) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            QTest::qWait(10);
        }
        return bedingung();
    }
};

TEST_F(Spielen_mit_mpv, ADoubleClickPlaysAndAutoplayFollowsWithTheNextSong) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (programm.isEmpty()) GTEST_SKIP() << "mpv is not installed";
    // Real time for the real player; songs of about three seconds.
    rt::setClock(nullptr);
    for (int nr = 1; nr <= 3; ++nr) testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(120));
    player::MpvPlayer mpv({QStringLiteral("--ao=null")});
    player::Player* vorher = player::setPlayer(&mpv);
    ES::WinAmp_Verzeichnis = programm.left(programm.size() - 3);
    ES::Einstellung_Liste_Doppelklick = 1;
    ES::Einstellung_Random_Autoplay = false;
    ES::Einstellung_WinAmp_Zeit_vorwaerts = true;
    ES::Anzahl_Zeit = 1;
    f.show();
    f.WinAmp_Frame->show();
    f.Timer->start();

    const QRect zeile = f.Liste->visualItemRect(f.Liste->item(0));
    QTest::mouseClick(f.Liste->viewport(), Qt::LeftButton, {}, zeile.center());
    QTest::mouseDClick(f.Liste->viewport(), Qt::LeftButton, {}, zeile.center());
    ASSERT_NE(WA::suche_Fenster(QStringLiteral("Soravel")), 0);
    EXPECT_EQ(WA::Winamp_Status(WA::WinAmp_hWnd), 1);
    EXPECT_EQ(Datenbank::Lieder[1].Anzahl, 1);
    EXPECT_TRUE(bis([&] { return f.WinAmp_Zeit->text() == QStringLiteral("00:01"); }, 3000))
        << f.WinAmp_Zeit->text().toStdString();
    EXPECT_EQ(f.WinAmp_Position->maximum(), 3);

    f.Autoplay->setChecked(true);
    EXPECT_TRUE(bis([&] { return Datenbank::Lieder[2].Anzahl == 1; }, 6000));
    EXPECT_EQ(Datenbank::Lieder[1].Anzahl, 1);
    // The new song plays on; no third song follows while it loads.
    QTest::qWait(1000);
    EXPECT_EQ(Datenbank::Lieder[3].Anzahl, 0);
    EXPECT_EQ(WA::Winamp_Status(WA::WinAmp_hWnd), 1);
    EXPECT_TRUE(boxen.shown.isEmpty());

    f.Autoplay->setChecked(false);
    f.Timer->stop();
    player::player().sendMessage(WA::WinAmp_hWnd, player::WM_CLOSE, 0, 0);
    player::setPlayer(vorher);
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

} // namespace
