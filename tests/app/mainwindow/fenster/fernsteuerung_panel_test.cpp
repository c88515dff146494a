/*
 * Drives the main window's player panel against a faked player, by calling the panel's handlers or
 * setting its widgets and then reading the labels, the slider and the messages sent. The fixture
 * starts song 1 with the panel shown; most tests then advance the time and call Timer_Timer,
 * because the tick is what carries the player's state into the panel. Clicks and ticks work on the
 * same WinAmp_Steuerung and Einstellungen globals, so their order matters.
 */
#include "app/mainwindow/fenster/fernsteuerung_panel.h"

#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/scriptedfolderdialogs.h"
#include "tests/support/doubles/scriptedinputboxes.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

namespace {

namespace ES = Einstellungen;
namespace WA = WinAmp_Steuerung;
namespace FP = Fernsteuerung_Panel;

class Panel_Test : public spielen::Spielfenster_Test {
protected:
    // The base set-up comes first because the window and the player are used right after it. The
    // frame is shown because the tick skips a hidden panel.
    void SetUp() override {
        Spielfenster_Test::SetUp();
        f.WinAmp_Frame->show();
        spiele(1); // three minutes
    }
    // Pauses the player directly, not through the panel, so the panel learns of it at the next
    // tick.
    void pause() { WA::Winamp_Kommando(player::CommandPause, WA::WinAmp_hWnd); }
};

// At 65.4 s the fraction is dropped, giving 01:05. Of 180 s, 115 remain, hence -01:55 in the other
// mode. The pause mark goes in front of either form, and a click on the display switches the mode
// back.
TEST_F(Panel_Test, TheTimeDisplayFollowsStateAndMode) {
    Sekunden(65.4);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("01:05"));
    EXPECT_EQ(f.WinAmp_Position->maximum(), 180);
    EXPECT_EQ(f.WinAmp_Position->value(), 65);
    ES::Einstellung_WinAmp_Zeit_vorwaerts = false;
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("-01:55"));
    pause();
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("|| -01:55"));
    FP::WinAmp_Zeit_Click(f);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("|| 01:05"));
    FP::WinAmp_Stop_Click(f);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("STOP"));
    EXPECT_EQ(WA::WinAmp_Zustand, 3);
}

// Ten more seconds pass while the frame is hidden, so a tick that still wrote the label would show
// 00:20.
TEST_F(Panel_Test, AHiddenPanelIsLeftAloneAndAGonePlayerKeepsTheLastDisplay) {
    Sekunden(10);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("00:10"));
    f.WinAmp_Frame->hide();
    Sekunden(10);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("00:10"));
    f.WinAmp_Frame->show();
    // The frame is visible again here, so the tick does look for the player, clears the flag and
    // leaves the old text standing.
    fake.endInstance(WA::WinAmp_hWnd);
    f.Timer_Timer();
    EXPECT_FALSE(WA::WinAmp_vorhanden_Flag);
    EXPECT_EQ(f.WinAmp_Zeit->text(), QStringLiteral("00:10"));
}

TEST_F(Panel_Test, AnUnknownLengthGivesTheSliderMaximumOne) {
    // Starting from 100 and 40 proves that the tick itself sets the maximum. The length of 0 has
    // to be in place before song 2 starts.
    f.WinAmp_Position->setMaximum(100);
    f.WinAmp_Position->setValue(40);
    fake.setLength(Pfad(2), 0);
    spiele(2);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Position->maximum(), 1);
}

// Between press and tick the player moves on to 35 s, yet the slider stays at the 100 the user
// set.
TEST_F(Panel_Test, ThePressedPositionSliderIsNotMovedByTheTick) {
    Sekunden(30);
    f.Timer_Timer();
    FP::WinAmp_Position_MouseDown(f);
    f.WinAmp_Position->setValue(100);
    Sekunden(5);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Position->value(), 100);
    // Dragging jumps there.
    FP::WinAmp_Position_Scroll(f);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Position->value(), 100);
}

// A click at pixel 50 of 200 is a quarter of the slider, and a quarter of 180 s is 45. Pixel 260
// would give 234 s, so it is limited to 180. No time passes between press and release, which makes
// both short clicks.
TEST_F(Panel_Test, AShortClickOnThePositionSliderJumpsToThatShareOfTheSong) {
    f.WinAmp_Position->resize(200, 20);
    f.Timer_Timer();
    FP::WinAmp_Position_MouseDown(f);
    FP::WinAmp_Position_MouseUp(f, 50);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Position->value(), 45);
    // Beyond the slider's end the jump stops at the end of the song.
    FP::WinAmp_Position_MouseDown(f);
    FP::WinAmp_Position_MouseUp(f, 260);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Position->value(), 180);
}

TEST_F(Panel_Test, HeldSkipButtonsRepeatEveryTick) {
    Sekunden(100);
    FP::WinAmp_zurueck_MouseDown(f);
    // Each tick while the button is down sends one step back of 5 s. The four half seconds add up
    // to 2 s, so the release is no short click and does not restart the song.
    for (int i = 0; i < 4; ++i) {
        Sekunden(0.5);
        f.Timer_Timer();
    }
    FP::WinAmp_zurueck_MouseUp(f);
    EXPECT_EQ(Kommandos(player::CommandBack5s), 4);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Position->value(), 82); // 102 s less 20 s
    FP::WinAmp_vor_MouseDown(f);
    f.Timer_Timer();
    Sekunden(1);
    FP::WinAmp_vor_MouseUp(f);
    EXPECT_EQ(Kommandos(player::CommandForward5s), 1);
    // Held across a second boundary: no next song.
    EXPECT_EQ(gestartet(), QList<int>({1}));
}

// The presses run from 50.2 to 50.5 s and from 50.5 to 50.8 s, so neither crosses a whole second
// and both count as short.
TEST_F(Panel_Test, AShortClickOnForwardStartsTheNextSongAndOnBackRestarts) {
    Sekunden(50.2);
    FP::WinAmp_zurueck_MouseDown(f);
    Sekunden(0.3);
    FP::WinAmp_zurueck_MouseUp(f);
    f.Timer_Timer();
    EXPECT_EQ(f.WinAmp_Position->value(), 0);
    // Supplies the random number for choosing the next song.
    zufall.push(0.0);
    FP::WinAmp_vor_MouseDown(f);
    Sekunden(0.3);
    FP::WinAmp_vor_MouseUp(f);
    EXPECT_EQ(gestartet().size(), 2);
}

// The tick before each click brings the panel's view of the player up to date, since the pause
// bypasses the panel.
TEST_F(Panel_Test, PlayIsSentOnlyWhenNotPlaying) {
    f.Timer_Timer();
    FP::WinAmp_Play_Click(f);
    EXPECT_EQ(Kommandos(player::CommandPlay), 0);
    pause();
    f.Timer_Timer();
    FP::WinAmp_Play_Click(f);
    EXPECT_EQ(Kommandos(player::CommandPlay), 1);
}

// The slider runs in percent: 40 of 100 becomes 102 of 255. A QSlider reports only real changes,
// so the first 255 also needs a slider that did not already stand at 100.
TEST_F(Panel_Test, TheVolumeSliderSendsItsShareOf255) {
    QList<std::int64_t> gesendet;
    for (const int wert : {100, 40}) {
        fake.messages.clear();
        f.WinAmp_Vol->setValue(wert);
        // A player message carries its kind in lParam and its value in wParam, so other WM_USER
        // traffic is filtered out.
        for (const auto& m : fake.messages)
            if (m.message == player::WM_USER && m.lParam == player::UserVolume) gesendet << m.wParam;
        EXPECT_EQ(ES::Einstellung_WinAmp_Lautstaerke, wert);
    }
    EXPECT_EQ(gesendet, QList<std::int64_t>({255, 102}));
}

TEST_F(Panel_Test, HidingThePlayerByTheOptionAndByTheTick) {
    f.Timer_Timer();
    EXPECT_FALSE(WA::WinAmp_versteckt);
    FP::Menue_WinAmp_verstecken_Click(f);
    EXPECT_TRUE(WA::WinAmp_versteckt);
    EXPECT_TRUE(f.Menü_WinAmp_verstecken->isChecked());
    FP::Menue_WinAmp_verstecken_Click(f);
    EXPECT_FALSE(WA::WinAmp_versteckt);
    // The third click leaves the option on, which the tick below needs in order to hide the player
    // again.
    FP::Menue_WinAmp_verstecken_Click(f);
    EXPECT_TRUE(WA::WinAmp_versteckt);
    // A new player is hidden by the next tick.
    WA::WinAmp_versteckt = false;
    f.Timer_Timer();
    EXPECT_TRUE(WA::WinAmp_versteckt);
}

// A cancelled dialog changes nothing and shows no message. A chosen folder is stored with a
// closing slash even when no player is found in it; the message only informs.
TEST_F(Panel_Test, TheFolderChooserKeepsTheOldFolderWhenCancelled) {
    forms::ScriptedFolderDialogs ordnerwahl;
    const QString alt = ES::WinAmp_Verzeichnis;
    ordnerwahl.answer(std::nullopt);
    FP::WinAmp_Verzeichnis_waehlen_Click(f);
    EXPECT_EQ(ES::WinAmp_Verzeichnis, alt);
    EXPECT_TRUE(boxen.shown.isEmpty());
    testhilfen::Temp_Ordner leer;
    ordnerwahl.answer(leer.pfad());
    FP::WinAmp_Verzeichnis_waehlen_Click(f);
    EXPECT_TRUE(ES::WinAmp_Verzeichnis.endsWith(QLatin1Char('/')));
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("In diesem Verzeichnis wurde kein WinAmp gefunden!"));
}

// Empty, zero, negative and non-numeric answers all leave the 10 in place, while 12.5 is stored as
// the whole number 12.
TEST_F(Panel_Test, TheCountingTimeTakesOnlyPositiveAnswers) {
    forms::ScriptedInputBoxes eingaben;
    ES::Anzahl_Zeit = 10;
    for (const char* antwort : {"", "0", "-3", "abc"}) {
        eingaben.answer(QString::fromUtf8(antwort));
        FP::Zeit_Anzahl_Click(f);
        EXPECT_EQ(ES::Anzahl_Zeit, 10) << antwort;
    }
    eingaben.answer(QStringLiteral("12.5"));
    FP::Zeit_Anzahl_Click(f);
    EXPECT_EQ(ES::Anzahl_Zeit, 12);
    EXPECT_EQ(eingaben.asked.last().title, QStringLiteral("Zeit zum Anzahl erhöhen"));
}

// The geometry is checked straight after each call, so the animated slide too must be finished
// when the call returns. isHidden looks at the frame's own state, whether or not the main window
// is on screen.
TEST_F(Panel_Test, ThePanelSlidesToItsOpenRectangleAndAway) {
    f.WinAmp_Frame->hide();
    const QRect offen(f.Lied_starten->geometry().topLeft(), f.WinAmp_Show->geometry().bottomRight());
    for (const bool animiert : {true, false}) {
        FP::zeige_Fernsteuerung(f, animiert);
        EXPECT_FALSE(f.WinAmp_Frame->isHidden());
        EXPECT_EQ(f.WinAmp_Frame->geometry(), offen);
        FP::verstecke_Fernsteuerung(f, animiert);
        EXPECT_TRUE(f.WinAmp_Frame->isHidden());
    }
}

} // namespace

TEST_F(Panel_Test, ThePollAndTheProgramsEndNoteHowThePlaysEnded) {
    // The songs as a database read from its folder; song 1 plays since the start.
    Datenbank::setze_Standard_Kategorien(true);
    lege_Lieder_an(5);
    // One second past the three minutes of song 1, so the tick notes it as played in full. Song 2
    // is still playing after 12.5 s when the window closes, and closing notes it with 12 whole
    // seconds.
    Sekunden(181);
    f.Timer_Timer();
    spiele(2);
    Sekunden(12.5);
    f.Timer_Timer();
    ASSERT_TRUE(f.close());
    EXPECT_EQ(testhilfen::lies_Bytes(ordner.datei(QStringLiteral("MP3_Info.ABR"))),
              testhilfen::als_Datei({QStringLiteral("   1: voll"), QStringLiteral("   2: 12")}));
}
