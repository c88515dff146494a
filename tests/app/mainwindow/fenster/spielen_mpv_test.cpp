// The main window with the real player, silent: a double-click plays a generated song, the panel
// shows its time, the play count rises, and autoplay follows with the next song when it ends.

#include "app/mainwindow/fenster/listenbedienung.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/echter_player.h"
#include "tests/support/kindprozesse.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>

namespace {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;

// Started at once, and by a machine that takes seconds to start the player.
class Spielen_mit_mpv : public spielen::Spielfenster_Test, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Verzoegerung, Spielen_mit_mpv, ::testing::Values(0, 2000));

using testhilfen::warte_bis;

TEST_P(Spielen_mit_mpv, ADoubleClickPlaysAndAutoplayFollowsWithTheNextSong) {
    testhilfen::Echter_Player mpv(GetParam());
    if (!mpv.da()) GTEST_SKIP() << "mpv is not installed";
    // Real time for the real player; songs of about three seconds, but the second of about twelve,
    // so that it still plays while the test looks for a third song that must not follow it yet,
    // however late a busy machine lets the test see that it started.
    rt::setClock(nullptr);
    for (int nr = 1; nr <= 3; ++nr)
        testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(nr == 2 ? 460 : 120));
    ES::WinAmp_Verzeichnis = mpv.Ordner();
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
    EXPECT_TRUE(warte_bis([&] { return f.WinAmp_Zeit->text() == QStringLiteral("00:01"); }))
        << f.WinAmp_Zeit->text().toStdString();
    EXPECT_EQ(f.WinAmp_Position->maximum(), 3);

    f.Autoplay->setChecked(true);
    EXPECT_TRUE(warte_bis([&] { return Datenbank::Lieder[2].Anzahl == 1; }));
    EXPECT_EQ(Datenbank::Lieder[1].Anzahl, 1);
    // The new song plays on; no third song follows while it loads.
    QTest::qWait(1000);
    EXPECT_EQ(Datenbank::Lieder[3].Anzahl, 0);
    EXPECT_EQ(WA::Winamp_Status(WA::WinAmp_hWnd), 1);
    EXPECT_TRUE(boxen.shown.isEmpty());

    f.Autoplay->setChecked(false);
    f.Timer->stop();
    player::player().sendMessage(WA::WinAmp_hWnd, player::WM_CLOSE, 0, 0);
    EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
}

} // namespace
