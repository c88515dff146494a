// The older DJ frame with the real player, silent: the mixer cross-fades from player 1 to player
// 2, and no player is left once the frame is closed.

#include "app/dj/fenster/dj_modus.h"

#include "app/dj/fenster/mixer.h"
#include "tests/app/dj/fenster/mpv.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/kindprozesse.h"

#include <QTimer>

namespace {

namespace WA = WinAmp_Steuerung;

class DJ_Modus_mit_mpv : public spielen::Spielfenster_Test, public ::testing::WithParamInterface<int> {};

INSTANTIATE_TEST_SUITE_P(Verzoegerung, DJ_Modus_mit_mpv, ::testing::Values(0, 2000));

using dj_test::ist_da;
using dj_test::wartet_auf;

TEST_P(DJ_Modus_mit_mpv, TheMixerCrossFadesFromPlayerOneToTwoAndNoPlayerOutlivesTheFrame) {
    const dj_test::Mpv mpv(GetParam());
    if (!mpv.da()) GTEST_SKIP() << "mpv is not installed";
    rt::setClock(nullptr);
    // Songs of about half a minute.
    for (int nr = 1; nr <= 2; ++nr) testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(1200));
    f.show();
    {
        DJ_Modus_Aufruf aufruf(f);
        f.starte_DJ_Modus_alt->trigger();
        DJ_Modus* dj = aufruf.Rahmen();
        ASSERT_NE(dj, nullptr);
        ASSERT_NE(dj->Mixer_Fenster, nullptr);
        dj->Mixer_Fenster->Timer->stop();
        // The two players come up in the background.
        EXPECT_TRUE(testhilfen::warte_bis([] { return testhilfen::Kindprozesse("mpv").size() == 2u; }));
        Mixer_Zustand& m = dj->Mixer_Daten();
        m.Starte_Lied_Nr(1, 1);
        m.Starte_Lied_Nr(2, 2);
        // The instances the loads replaced end in the background.
        EXPECT_TRUE(testhilfen::warte_bis([] {
            player::player().isWindow(0);
            return testhilfen::Kindprozesse("mpv").size() == 2u;
        }));
        ASSERT_TRUE(ist_da(dj->hWnd_WinAmp1()));
        ASSERT_TRUE(ist_da(dj->hWnd_WinAmp2()));
        // Player 1 alone, the shortest fade (1 s, two ticks).
        m.Crossfade_Change(0);
        m.Autofade_speed_Change(1);
        m.Play_Pause_Click(1);
        ASSERT_TRUE(wartet_auf(dj->hWnd_WinAmp1(), 1));
        m.Timer_Timer();
        EXPECT_TRUE(m.spielt(1));
        EXPECT_FALSE(m.spielt(2));

        m.Fade_anderes_Lied_Click();
        ASSERT_TRUE(wartet_auf(dj->hWnd_WinAmp2(), 1));
        for (int tick = 0; tick < 4 && m.Autofade_aktiv(); ++tick) m.Timer_Timer();
        EXPECT_FALSE(m.Autofade_aktiv());
        EXPECT_EQ(m.Crossfade(), 200);
        // Player 1 faded out and stopped, player 2 plays on.
        EXPECT_TRUE(wartet_auf(dj->hWnd_WinAmp1(), 3));
        EXPECT_EQ(WA::Winamp_Status(dj->hWnd_WinAmp2()), 1);
        EXPECT_TRUE(testhilfen::warte_bis([&] { return WA::Winamp_Position(dj->hWnd_WinAmp2()) > 0; }));

        dj->close();
        EXPECT_TRUE(dj_test::keine_Player_mehr());
        EXPECT_TRUE(boxen.shown.isEmpty());
        EXPECT_TRUE(f.isVisible());
        EXPECT_TRUE(f.isEnabled());
    }
}

} // namespace
