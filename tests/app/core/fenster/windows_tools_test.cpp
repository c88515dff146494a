/*
 * Checks the window helpers against real Qt widgets and against a fake player's window, along with
 * the twips conversion and the user and computer names. Positions go in as twips and come out as
 * pixels at 15 twips each, so the widget tests compare Qt's own geometry with hand-worked numbers.
 * The error texts for the names need a system that has no answer, which a forked child process
 * arranges for itself. A window can be a widget pointer or a player handle, and the closing helper
 * takes both.
 */
#include "app/core/fenster/windows_tools_fenster.h"

#include "platform/registry/systemnames.h"
#include "tests/support/doubles/fakeplayer.h"

#include <QCloseEvent>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <pwd.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace Windows_Tools;

namespace {

TEST(Windows_Tools, TwipsAndPixelsAtFifteenTwipsPerPixel) {
    struct Fall {
        std::function<std::int32_t(std::int32_t)> umrechnung;
        std::int32_t ein, aus;
    };
    // 1000 / 15 is 66.67 and becomes 67, while 7 / 15 is 0.47 and becomes 0, so the conversion
    // rounds instead of cutting off. In the last row 200000000 * 15 is 3000000000, beyond the
    // 32-bit range.
    const QList<Fall> faelle = {
        {Twips_zu_Pixel_X, 1000, 67},
        {Twips_zu_Pixel_Y, 1000, 67},
        {Twips_zu_Pixel_X, 7, 0},
        {Twips_zu_Pixel_X, 8, 1},
        {Twips_zu_Pixel_Y, -1000, -67},
        {Pixel_zu_Twips_X, 100, 1500},
        {Pixel_zu_Twips_Y, 100, 1500},
        {Pixel_zu_Twips_X, -1, -15},
        {Pixel_zu_Twips_Y, 200000000, INT32_MAX}, // clamped, never wrapped
    };
    for (const Fall& fall : faelle) EXPECT_EQ(fall.umrechnung(fall.ein), fall.aus) << fall.ein;
}

// Runs the check in a child process, which may change what the system tells about it:
// 0 passed, 1 failed, 2 the child could not set itself up.
int im_Kindprozess(const std::function<int()>& pruefung) {
    const pid_t kind = fork();
    // _exit ends the child without running the parent's exit handlers or flushing its copied
    // output buffers a second time. A failed EXPECT in the child would not reach the parent's test
    // result, so the check must report through its return value.
    if (kind == 0) _exit(pruefung());
    int status = 0;
    waitpid(kind, &status, 0);
    // A child killed by a signal has no exit code and counts as failed.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

TEST(Windows_Tools, UserNameOrItsErrorText) {
    EXPECT_EQ(Benutzername(), registry::userName().value());
    // A user that the system does not know has no name.
    constexpr uid_t unbekannt = 54321;
    if (getpwuid(unbekannt)) GTEST_SKIP() << "the user id is known here";
    const int ergebnis = im_Kindprozess([] {
        // The effective user id changes for the child alone. Without the privilege for it the
        // child returns 2, which the parent turns into a skipped test.
        if (seteuid(unbekannt) != 0) return 2;
        return Benutzername() == QStringLiteral(">>> Fehler beim lesen des Benutzernamens! <<<") ? 0 : 1;
    });
    if (ergebnis == 2) GTEST_SKIP() << "cannot change the user id";
    EXPECT_EQ(ergebnis, 0);
}

TEST(Windows_Tools, ComputerNameOrItsErrorText) {
    EXPECT_EQ(Computername(), registry::computerName().value());
    // A computer without a host name, in a name space of the child's own.
    const int ergebnis = im_Kindprozess([] {
        // The order matters: the host name is cleared only once the child has left the shared name
        // space, otherwise the machine itself would lose its name.
        if (unshare(CLONE_NEWUTS) != 0 || sethostname("", 0) != 0) return 2;
        return Computername() == QStringLiteral(">>> Fehler beim lesen des Computernamens! <<<") ? 0 : 1;
    });
    if (ergebnis == 2) GTEST_SKIP() << "cannot make a host name space";
    EXPECT_EQ(ergebnis, 0);
}

class Zaehlfenster : public QWidget {
public:
    int geschlossen = 0;

protected:
    void closeEvent(QCloseEvent* event) override {
        ++geschlossen;
        QWidget::closeEvent(event);
    }
};

TEST(Windows_Tools, PlacingAndClosingAWindow) {
    Zaehlfenster fenster;
    // In pixels this is x 1500 / 15 = 100, y 3000 / 15 = 200, width 300 and height 200, measured
    // with the frame.
    setze_Fenster(&fenster, HWND_TOPMOST, 1500, 3000, 4500, 3000, SWP_SHOWWINDOW);
    EXPECT_TRUE(fenster.isVisible());
    EXPECT_EQ(fenster.frameGeometry(), QRect(100, 200, 300, 200));
    EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // The result is the width in pixels, not in twips, which would give 4500.
    EXPECT_EQ(Fenster_Rechteck(&fenster), 300);

    // The two flags make the zeros for place and size count for nothing. Qt hides a widget whose
    // window flags change, so the visibility check below shows that the window is brought back.
    setze_Fenster(&fenster, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_FALSE(fenster.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(fenster.frameGeometry(), QRect(100, 200, 300, 200));
    EXPECT_TRUE(fenster.isVisible());

    sende_Nachricht(&fenster);
    EXPECT_EQ(fenster.geschlossen, 1);
    EXPECT_FALSE(fenster.isVisible());
    EXPECT_EQ(Fenster_Rechteck(&fenster), 0); // a closed window has no rectangle

    QPointer<QWidget> weg = new QWidget;
    weg->show();
    delete weg.data();
    // The QPointer turned null when the widget was deleted, so both helpers have to accept a null
    // window.
    EXPECT_EQ(Fenster_Rechteck(weg), 0);
    sende_Nachricht(weg);
    sende_Nachricht(nullptr);
}

TEST(Windows_Tools, FrameAndMenuBarMetrics) {
    QMainWindow fenster;
    fenster.menuBar()->addMenu(QStringLiteral("Datei"));
    // The window must be shown before it is measured, since the layout and the frame are settled
    // only then.
    fenster.show();
    EXPECT_EQ(Menueleisten_Hoehe(), fenster.menuBar()->height() * 15);
    // frameGeometry() includes the frame and width() does not, so the difference is the left and
    // right borders together; for the height it is the title bar and the lower border.
    EXPECT_EQ(Fensterrahmen_Breite(), (fenster.frameGeometry().width() - fenster.width()) * 15);
    EXPECT_EQ(Fensterrahmen_Titel_Hoehe(), (fenster.frameGeometry().height() - fenster.height()) * 15);
}

} // namespace

TEST(Windows_Tools, APlayerWindowGoesToThePlayer) {
    player::FakePlayer spieler;
    ASSERT_TRUE(spieler.start(QStringLiteral("/usr/bin/mpv"), QStringLiteral("/CLASS=\"Soravel\" \"/a.mp3\"")));
    const player::WindowHandle fenster = spieler.findWindow(QStringLiteral("Soravel"));
    // A handle of 0 means that no window was found, and the checks below would then say nothing
    // about the player.
    ASSERT_NE(fenster, 0);
    setze_Fenster(fenster, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_HIDEWINDOW);
    immer_im_Vordergrund(fenster, true);
    EXPECT_EQ(Fenster_Rechteck(fenster), 0);
    EXPECT_TRUE(spieler.messages.isEmpty()) << "placing a player sends it nothing";
    sende_Nachricht(fenster);
    EXPECT_FALSE(spieler.isWindow(fenster));
    sende_Nachricht(fenster); // a closed player ignores it
}
