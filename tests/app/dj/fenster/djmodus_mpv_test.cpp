// The console with the real player, silent: two players load and cross-fade, and no player is
// left once the console is closed.

#include "tests/app/dj/fenster/konsole.h"

#include "tests/app/dj/fenster/mpv.h"
#include "tests/support/kindprozesse.h"

namespace {

namespace WA = WinAmp_Steuerung;

class DJModus_mit_mpv : public konsole::Konsole_Test {};

using dj_test::wartet_auf;

TEST_F(DJModus_mit_mpv, TwoPlayersCrossFadeAndNoPlayerOutlivesTheConsole) {
    const dj_test::Mpv mpv;
    if (!mpv.da()) GTEST_SKIP() << "mpv is not installed";
    rt::setClock(nullptr);
    // Songs of about half a minute.
    for (int nr = 1; nr <= 2; ++nr) testhilfen::schreibe_Bytes(Pfad(nr), testhilfen::stille_Rahmen(1200));
    {
        ASSERT_TRUE(oeffne());
        dj->Timer->stop();
        EXPECT_EQ(testhilfen::Kindprozesse("mpv").size(), 4u);
        DJModus_Zustand& z = dj->Zustand();
        z.Lied_laden(1, 1);
        z.Lied_laden(2, 2);
        // Player 1 alone at full gain, the shortest fade (2 s, four ticks).
        z.Start_Center_Click(1);
        z.Regler_geändert(DJModus_Zustand::Regler::Crossfade, 1, 0);
        z.Regler_geändert(DJModus_Zustand::Regler::Fadezeit_Scroll, 1, 28);
        EXPECT_EQ(z.Fadezeit(), QStringLiteral("2"));
        z.Player_Play_Pause(1, true);
        ASSERT_TRUE(wartet_auf(z.Player_Fenster(1), 1));
        EXPECT_EQ(WA::Winamp_Status(z.Player_Fenster(2)), 2);

        z.Start_Fade_Click(1);
        ASSERT_TRUE(wartet_auf(z.Player_Fenster(2), 1));
        for (int tick = 0; tick < 6 && z.Fade_aktiv(1); ++tick) z.Timer_Timer();
        EXPECT_FALSE(z.Fade_aktiv(1));
        EXPECT_EQ(dj->Crossfade[0]->value(), 200);
        // Player 1 faded out and paused, player 2 plays on at full gain.
        EXPECT_TRUE(wartet_auf(z.Player_Fenster(1), 2));
        EXPECT_EQ(WA::Winamp_Status(z.Player_Fenster(2)), 1);
        EXPECT_EQ(z.Player_Faktor(1), 0);
        EXPECT_EQ(z.Player_Faktor(2), 100);
        EXPECT_GT(WA::Winamp_Position(z.Player_Fenster(2)), 0);

        dj->close();
        EXPECT_TRUE(testhilfen::Kindprozesse("mpv").empty());
        EXPECT_TRUE(boxen.shown.isEmpty());
    }
}

} // namespace
