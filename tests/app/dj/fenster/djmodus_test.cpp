// The DJ console window: what its load builds and starts, where its controls stand, its colours,
// its close, the drops on its panels and its keys.

#include "tests/app/dj/fenster/konsole.h"
#include "tests/support/ablegen.h"

#include "app/core/lied_ziehen.h"
#include "app/dj/djmodus_layout.h"
#include "app/programm.h"

#include <QCheckBox>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QTimer>
#include <QUrl>

namespace {

// Plays the DJ console against a fake player and compares three views of it: the console's
// widgets, the state behind them and the commands the fake player received. Most tests open the
// console with oeffne(), which stops its clock, so time moves only when takt() is called. Input
// comes as mouse clicks on keys, as drops of mime data or as direct calls on the state. The test
// of closing goes through the program's menu entry, and the one without the button library calls
// laden() itself. The environment registered here puts that library into the registry before the
// first test, and GoogleTest owns and deletes the object.
const ::testing::Environment* const registrierung =
    ::testing::AddGlobalTestEnvironment(new konsole::Bibliothek_registriert);

using konsole::Konsole_Test;
namespace L = DJModus_Layout;

// The colour helpers return the packed number of the layout's RGB, so a widget's palette, a key's
// property and an expected colour compare as plain integers.
class DJModus_Test : public Konsole_Test {
protected:
    // Drags data over a widget and drops it there, as the desktop does; true when it was taken.
    static bool ablegen(QWidget* w, QMimeData* daten) {
        // Ownership of the data passes in here: the caller hands over a freshly made object and
        // must neither delete it nor drop it a second time.
        return testhilfen::ablegen(w, std::unique_ptr<QMimeData>(daten));
    }
    // The object has no parent and belongs to the caller until ablegen() takes it.
    static QMimeData* Dateidaten(const QStringList& pfade) {
        auto* d = new QMimeData;
        QList<QUrl> urls;
        for (const QString& p : pfade) urls << QUrl::fromLocalFile(p);
        d->setUrls(urls);
        return d;
    }
    // Reads the colour set in the palette, not the painted pixels, so the result does not depend
    // on style or screen.
    std::uint32_t Hintergrund(QWidget* w) const {
        const QColor c = w->palette().color(QPalette::Window);
        return L::RGB(c.red(), c.green(), c.blue());
    }
    std::uint32_t Schrift(QWidget* w) const {
        const QColor c = w->palette().color(QPalette::WindowText);
        return L::RGB(c.red(), c.green(), c.blue());
    }
    static std::uint32_t Farbe(com::Control& c, com::DispId id) {
        // A property that cannot be read as a number gives -2, which becomes 4294967294. That lies
        // far above any colour of three bytes, so the comparison fails instead of passing as
        // black, which is 0.
        return static_cast<std::uint32_t>(com::getProperty(c, id).toI4().value_or(-2));
    }
};

TEST_F(DJModus_Test, TheLoadBuildsTheConsoleStartsFourEmptyPlayersAndHidesTheMainWindow) {
    ASSERT_TRUE(oeffne());
    // 27 keys of its own and 8 on each panel.
    int tasten = static_cast<int>(dj->names().size());
    for (int i = 1; i <= 4; ++i) tasten += static_cast<int>(panel(i).Player_Rahmen->names().size());
    EXPECT_EQ(tasten, 51);

    ASSERT_EQ(fake.starts.size(), 4);
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        // Starts count from 0 and players from 1: start 0 must carry the class ending in 1. This
        // checks the order of the starts as well as their number.
        EXPECT_TRUE(fake.starts[i - 1].arguments.endsWith(QStringLiteral("/NEW /CLASS=\"SoravelWA%1\"").arg(i)));
        const player::WindowHandle w = dj->Zustand().Player_Fenster(i);
        EXPECT_NE(w, 0);
        EXPECT_EQ(fake.file(w), QString());
        EXPECT_EQ(Lautstaerke(w), 188);
        EXPECT_EQ(panel(i).Player_Lautstärke->value(), 25); // 75 percent, upside down
        // The visible key names the player's state, not what a click would do: Pause shows while
        // the player is paused, and clicking it starts the player and brings up Play.
        EXPECT_FALSE(taste(QStringLiteral("Player_Taste_Play(%1)").arg(i))->isVisible());
        EXPECT_TRUE(taste(QStringLiteral("Player_Taste_Pause(%1)").arg(i))->isVisible());
        EXPECT_EQ(panel(i).Player_Label->text(), QString::number(i));
        EXPECT_EQ(panel(i).Player_Artist->text(), QString());
        EXPECT_EQ(panel(i).Player_Minus->text(), QStringLiteral("-"));
        EXPECT_FALSE(panel(i).Player_Auto_1x->isChecked());
        EXPECT_TRUE(panel(i).Player_Auto_Immer->isChecked());
        for (int n = 1; n <= 4; ++n)
            EXPECT_EQ(taste(QStringLiteral("Player_Taste_nach%1(%2)").arg(n).arg(i))->isVisible(), n != i) << n;
    }
    // 100 is the middle of this fader: Start_Center(1) brings it back to this value in the last
    // test.
    EXPECT_EQ(dj->Crossfade[0]->value(), 100);
    EXPECT_EQ(dj->Crossfade[1]->value(), 100);
    EXPECT_EQ(dj->Crossfade_OU->value(), 100);
    EXPECT_EQ(dj->Fadezeit->text(), QStringLiteral("5"));
    EXPECT_EQ(dj->Autozeit->text(), QStringLiteral("16"));
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(taste(QStringLiteral("Listen_Taste(%1)").arg(n))->isVisible()) << n;
    EXPECT_FALSE(dj->Kat_Schemas->isVisible());
    // Four categories: four boxes with their names, box 1 ticked; the others empty and hidden.
    for (int c = 1; c <= 20; ++c) {
        // The boxes count from 0, the category names from 1: box Kategorie[3] shows
        // Kategorie_Name[4] and is the last visible one here.
        QCheckBox* box = dj->Kategorie[static_cast<std::size_t>(c - 1)];
        EXPECT_EQ(box->isVisible(), c <= 4) << c;
        EXPECT_EQ(box->text(), c <= 4 ? Datenbank::Kategorie_Name[static_cast<std::size_t>(c)] : QString()) << c;
        EXPECT_EQ(box->isChecked(), c == 1) << c;
    }
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(dj->Liste[static_cast<std::size_t>(n - 1)]->property("Tag").toString(),
                  QStringLiteral("Soravel - DJ-Modus Liste %1").arg(n));
    EXPECT_EQ(dj->windowTitle(), QStringLiteral("Soravel - DJ-Modus"));
    // oeffne() notes this before it stops the timer. Asking the timer itself here would give false
    // even after a correct load.
    EXPECT_TRUE(Uhr_gestartet);
    // The fixture's SetUp showed the main window, so only the opening of the console can have
    // hidden it.
    EXPECT_FALSE(f.isVisible());
    // The main window's poll knows only its own player: the console's are not its.
    f.Timer_Timer();
    EXPECT_EQ(WinAmp_Steuerung::WinAmp_hWnd, 0);
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(DJModus_Test, ControlsStandWhereTheirTwipsSayToThePixel) {
    ASSERT_TRUE(oeffne());
    // One pixel is 15 twips: 9390 / 15 = 626, and 7730 / 15 = 515.33, which becomes 515.
    EXPECT_EQ(dj->size(), QSize(626, 515)); // 9390 x 7730 twips
    // Positions are relative to the parent, so a control on a panel is measured from its frame:
    // the volume slider at 4440 with width 255 ends at 4695, the frame's right edge. Hidden
    // controls are placed too, such as Kategorie[10], the eleventh box, while only four categories
    // exist.
    const struct {
        QWidget* w;
        QRect twips; // left, top, width, height in twips
    } faelle[] = {
        {panel(2).Player_Rahmen, {4695, 0, 4695, 1650}},
        {panel(4).Player_Rahmen, {4695, 6080, 4695, 1650}},
        {dj->Crossfade[1], {480, 5585, 8415, 495}},
        {dj->Crossfade_OU, {4425, 2640, 540, 2450}},
        {taste(QStringLiteral("Start_Center(3)")), {4920, 3618, 915, 495}},
        {taste(QStringLiteral("Start_Fade(6)")), {4425, 5090, 495, 495}},
        {taste(QStringLiteral("Listen_Mode(2)")), {7015, 2145, 1180, 375}},
        {taste(QStringLiteral("Listen_Taste(2)")), {8880, 4355, 495, 615}},
        {dj->Kategorie[10], {2175, 2145, 2055, 255}},
        {dj->Liste[1], {5835, 2520, 3045, 3065}},
        {dj->Schnellsuche, {5835, 5090, 3540, 285}},
        {dj->Fadezeit_Scroll, {5595, 2640, 255, 978}},
        {panel(3).Player_Lautstärke, {4440, 0, 255, 855}},
        {panel(3).Player_Sekunden, {4200, 960, 495, 690}},
        {taste(QStringLiteral("Player_Taste_nach4(3)")), {2910, 1070, 585, 585}},
        {taste(QStringLiteral("Player_Taste_nach2(1)")), {1740, 1070, 585, 585}},
    };
    for (const auto& fall : faelle) {
        // Ends the test on a missing control, because the next lines read its name and geometry.
        ASSERT_NE(fall.w, nullptr);
        SCOPED_TRACE(fall.w->objectName().toStdString());
        const QRect g = fall.w->geometry();
        // One pixel either way allows for rounding of edges that fall between pixels: a height of
        // 978 twips is 65.2 pixels, so 65 and 66 both pass.
        EXPECT_NEAR(g.x(), fall.twips.x() / 15.0, 1);
        EXPECT_NEAR(g.y(), fall.twips.y() / 15.0, 1);
        EXPECT_NEAR(g.width(), fall.twips.width() / 15.0, 1);
        EXPECT_NEAR(g.height(), fall.twips.height() / 15.0, 1);
    }
}

TEST_F(DJModus_Test, PanelsAndSharedControlsTakeTheirColours) {
    ASSERT_TRUE(oeffne());
    EXPECT_EQ(Hintergrund(dj.get()), L::RGB(50, 50, 100));
    // In the order of the players, so player i has entry i - 1.
    const std::uint32_t textfarben[] = {L::RGB(0, 0, 255), L::RGB(255, 0, 0), L::RGB(0, 255, 0), L::RGB(255, 255, 0)};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const DJModus::Panel& p = panel(i);
        EXPECT_EQ(p.Player_Rahmen->ambientBackColor(), L::RGB(40, 40, 75));
        EXPECT_EQ(Hintergrund(p.Player_Titel), L::RGB(40, 40, 75));
        EXPECT_EQ(Schrift(p.Player_Titel), textfarben[i - 1]);
        EXPECT_EQ(Schrift(p.Player_Auto_1x), textfarben[i - 1]);
        EXPECT_EQ(p.Player_Minuten->digitColor(), textfarben[i - 1]);
        EXPECT_EQ(p.Player_Sekunden->backColor(), L::RGB(40, 40, 75));
        EXPECT_EQ(p.Player_Lautstärke->backColor(), L::RGB(40, 40, 75));
        EXPECT_EQ(p.Player_Position->barColor(), 0u); // paused: black
        // Property 29 follows the surface a key stands on: the panel's colour here, the console's
        // own for the shared keys below.
        EXPECT_EQ(Farbe(*dj->Taste(QStringLiteral("Player_Taste_Random(%1)").arg(i)), 29), L::RGB(40, 40, 75));
    }
    EXPECT_EQ(Farbe(*dj->Taste(QStringLiteral("Start_Fade(1)")), 29), L::RGB(50, 50, 100));
    EXPECT_EQ(Farbe(*dj->Taste(QStringLiteral("Listen_Taste(4)")), 29), L::RGB(50, 50, 100));
    EXPECT_EQ(Farbe(*dj->Taste(QStringLiteral("Start_Fade(1)")), 45), L::RGB(90, 90, 131));
    EXPECT_EQ(Farbe(*dj->Taste(QStringLiteral("Start_Fade(1)")), 81), L::RGB(128, 128, 255));
    EXPECT_EQ(dj->Crossfade[0]->backColor(), L::RGB(50, 50, 100));
    EXPECT_EQ(Hintergrund(dj->Kategorie[0]), L::RGB(50, 50, 100));
    EXPECT_EQ(taste(QStringLiteral("Player_Taste_Random(2)"))->toolTip(),
              QStringLiteral("lädt ein Zufalls-Lied aus den eingestellten Kategorien und Suchbegriffen"));
    EXPECT_EQ(taste(QStringLiteral("Start_Center(3)"))->toolTip(),
              QStringLiteral("setzt den Crossfader für Player 1, 2, 3 und 4 in die Mitte"));
}

// The console here belongs to the program window, and the fixture's dj stays empty. The helpers
// takt(), taste() and klicke() go through dj and cannot be used in this test.
TEST_F(DJModus_Test, ClosingClosesTheFourPlayersAndGivesTheMainWindowBack) {
    // Through the program's menu entry: a fresh console each time, gone once closed.
    Programmfenster fenster(f);
    f.starte_DJ_Modus->trigger();
    DJModus* konsole = fenster.DJ_Konsole().Konsole();
    ASSERT_NE(konsole, nullptr);
    EXPECT_TRUE(konsole->isVisible());
    std::array<player::WindowHandle, 4> fenster_der_Player{};
    // The handles are taken while the console is open, because they are needed after it has closed
    // its players.
    for (int i = 1; i <= 4; ++i) fenster_der_Player[std::size_t(i - 1)] = konsole->Zustand().Player_Fenster(i);
    // Turns null when the console is destroyed, which the raw pointer cannot show.
    const QPointer<DJModus> weg(konsole);
    konsole->close();
    // The console still exists after close(), since its deletion is only posted. Its clock must
    // already stand still, or a tick could reach players that are gone.
    EXPECT_FALSE(konsole->Timer->isActive());
    for (const player::WindowHandle w : fenster_der_Player) {
        // Exactly one close message for each player, no repeats.
        EXPECT_EQ(an(w, player::WM_CLOSE).size(), 1);
        EXPECT_FALSE(fake.isWindow(w));
    }
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isEnabled());
    // Qt holds deferred deletions back for an event loop. Naming the event type delivers them now,
    // to every receiver.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(weg.isNull());
    EXPECT_EQ(fenster.DJ_Konsole().Konsole(), nullptr);

    f.starte_DJ_Modus->trigger();
    ASSERT_NE(fenster.DJ_Konsole().Konsole(), nullptr);
    // Four starts from the first console and four from the second.
    EXPECT_EQ(fake.starts.size(), 8);
    EXPECT_FALSE(f.isVisible());
    fenster.DJ_Konsole().Konsole()->close();
    // Deletes the second console while the program window and the main window still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(DJModus_Test, WithoutTheButtonLibraryTheConsoleSaysSoAndStartsNothing) {
    // The flag true takes the registration away, false puts it in.
    ASSERT_EQ(com::registerServer(QStringLiteral(BEVELIO_OCX), true), com::S_OK);
    dj = std::make_unique<DJModus>(f);
    EXPECT_FALSE(dj->laden());
    // The load fails before it starts a player or hides the main window, so the user keeps a
    // working program.
    EXPECT_TRUE(fake.starts.isEmpty());
    EXPECT_TRUE(f.isVisible());
    ASSERT_EQ(boxen.shown.size(), 1);
    EXPECT_TRUE(
        boxen.shown[0].text.startsWith(QStringLiteral("Die Knöpfe der DJ-Konsole lassen sich nicht erzeugen:")));
    // The registration serves the whole test program, so consoles opened by later tests need it
    // back.
    ASSERT_EQ(com::registerServer(QStringLiteral(BEVELIO_OCX), false), com::S_OK);
}

TEST_F(DJModus_Test, EveryPanelControlHandsADraggedSongToItsPlayerFilesOnlySome) {
    ASSERT_TRUE(oeffne());
    const DJModus::Panel& p = panel(2);
    const struct {
        QWidget* w;
        // Whether the control also takes files from the desktop; songs from the console's lists
        // are taken by all of these.
        bool Dateien;
    } faelle[] = {
        {p.Player_Rahmen, true},
        {p.Player_Label, true},
        {p.Player_Artist, true},
        {p.Player_Titel, true},
        {p.Player_Auto_Label, true},
        {p.Player_Minus, true},
        {p.Player_Auto_1x, true},
        {p.Player_Auto_Immer, true},
        {p.Player_Lautstärke, false},
        {p.Player_Position, false},
        {p.Player_Minuten, false},
        {p.Player_Sekunden, false},
        {taste(QStringLiteral("Player_Taste_Play(2)")), false},
        {taste(QStringLiteral("Player_Taste_Pause(2)")), false},
        {taste(QStringLiteral("Player_Taste_Playlist(2)")), false},
        {taste(QStringLiteral("Player_Taste_Random(2)")), false},
        {taste(QStringLiteral("Player_Taste_nach1(2)")), false},
        {taste(QStringLiteral("Player_Taste_nach4(2)")), false},
    };
    const QString fremd = ordner.datei(QStringLiteral("Fremd.mp3"));
    testhilfen::schreibe_Bytes(fremd, testhilfen::stille_Rahmen(4));
    for (const auto& fall : faelle) {
        ASSERT_NE(fall.w, nullptr);
        SCOPED_TRACE(fall.w->objectName().toStdString());
        // A song of list 2, then one of list 1, each onto player 2.
        for (const int nr : {3, 4}) {
            const QString liste = QStringLiteral("Soravel - DJ-Modus Liste %1").arg(nr == 3 ? 2 : 1);
            // Player 2 keeps what the previous control left in it, song 4 or the foreign file.
            // Dropping song 3 first forces a change, so a control that ignores drops cannot pass
            // on leftovers.
            EXPECT_TRUE(ablegen(fall.w, Lied_Ziehen::Daten(liste, nr)));
            EXPECT_EQ(dj->Zustand().Player_Lied(2), nr);
            EXPECT_EQ(dj->Zustand().Player_Datei(2), Pfad(nr));
            EXPECT_EQ(fake.file(dj->Zustand().Player_Fenster(2)), Pfad(nr));
            EXPECT_EQ(p.Player_Artist->text(), Datenbank::Lieder[static_cast<std::size_t>(nr)].Artist);
        }
        // A song of the main list is no song of the console's lists.
        ablegen(fall.w, Lied_Ziehen::Daten(Lied_Ziehen::Hauptliste(), 1));
        // Song 4 was the last one taken, so it must still be there after the refused drop of song
        // 1.
        EXPECT_EQ(dj->Zustand().Player_Lied(2), 4);
        // A file from the desktop: only where files are taken.
        ablegen(fall.w, Dateidaten({fremd}));
        EXPECT_EQ(dj->Zustand().Player_Datei(2), fall.Dateien ? fremd : Pfad(4));
    }
    // Player 1 was never touched.
    EXPECT_EQ(fake.file(dj->Zustand().Player_Fenster(1)), QString());
}

TEST_F(DJModus_Test, TheSendKeyCopiesThePanelsSongIntoTheOtherPlayerPaused) {
    ASSERT_TRUE(oeffne());
    // The player comes first, then the song: player 1 gets song 2, player 4 gets song 5.
    dj->Zustand().Lied_laden(1, 2);
    dj->Zustand().Lied_laden(4, 5);
    klicke(QStringLiteral("Player_Taste_Pause(4)"));
    EXPECT_TRUE(taste(QStringLiteral("Player_Taste_Play(4)"))->isVisible());
    // The number in the name is the receiver, the one in brackets the panel that sends: player 1
    // sends to player 4.
    klicke(QStringLiteral("Player_Taste_nach4(1)"));
    EXPECT_EQ(fake.file(dj->Zustand().Player_Fenster(4)), Pfad(2));
    EXPECT_EQ(dj->Zustand().Player_Lied(4), 2);
    EXPECT_EQ(panel(4).Player_Artist->text(), Datenbank::Lieder[2].Artist);
    EXPECT_EQ(panel(4).Player_Titel->text(), Datenbank::Lieder[2].Titel);
    // The receiving player was paused first: its pause key shows, and the next tick keeps the song.
    EXPECT_TRUE(taste(QStringLiteral("Player_Taste_Pause(4)"))->isVisible());
    takt();
    EXPECT_EQ(fake.file(dj->Zustand().Player_Fenster(4)), Pfad(2));
    // The song is copied, not moved: the sender keeps it.
    EXPECT_EQ(fake.file(dj->Zustand().Player_Fenster(1)), Pfad(2));
}

TEST_F(DJModus_Test, TheClockShowsTimesAndTheFadeKeyMovesTheFader) {
    ASSERT_TRUE(oeffne());
    dj->Zustand().Lied_laden(1, 1);
    dj->Zustand().Lied_laden(2, 2);
    klicke(QStringLiteral("Player_Taste_Pause(1)"));
    // The first tick takes the new song back to its start.
    takt();
    // Must follow that first tick, which would otherwise throw the 65 seconds away. Then 180 - 65
    // = 115 seconds remain, shown as 1 and 55 in two separate displays.
    Sekunden(65);
    takt();
    // Remaining time of a three-minute song after 65 s: 1:55.
    EXPECT_EQ(panel(1).Player_Minuten->value(), 1);
    EXPECT_EQ(panel(1).Player_Sekunden->value(), 55);
    EXPECT_GT(panel(1).Player_Position->value(), 0);
    klicke(QStringLiteral("Start_Fade(1)"));
    // The fade started player 2, which had been loaded but left paused.
    EXPECT_TRUE(taste(QStringLiteral("Player_Taste_Play(2)"))->isVisible());
    takt();
    // One tick moves the fader by 20, from 100 to 120. The value is exact because the console's
    // own timer is stopped.
    EXPECT_EQ(dj->Crossfade[0]->value(), 120);
    klicke(QStringLiteral("Start_Center(1)"));
    // Centring works at once, without another tick.
    EXPECT_EQ(dj->Crossfade[0]->value(), 100);
}

} // namespace
