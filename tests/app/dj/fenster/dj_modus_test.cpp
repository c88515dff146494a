// The older DJ frame over a main window with songs on disk, the fake player and a hand-driven
// clock: its start from the menu entry, its six windows, songs dragged between them and onto the
// players, the title slider's jump and its close.

#include "app/dj/fenster/dj_modus.h"

#include "app/core/lied_ziehen.h"
#include "app/dj/fenster/dj_liste.h"
#include "app/dj/fenster/dj_titel.h"
#include "app/dj/fenster/mixer.h"
#include "app/dj/fenster/wunschliste.h"
#include "app/dj/kidnap.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/ablegen.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>

namespace {

using player::WindowHandle;

class DJ_Modus_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        f.show();
    }
    void TearDown() override {
        if (aufruf.Rahmen()) aufruf.Rahmen()->close();
        QCoreApplication::processEvents();
        Spielfenster_Test::TearDown();
    }

    DJ_Modus* oeffne() {
        f.starte_DJ_Modus_alt->trigger();
        return aufruf.Rahmen();
    }
    // The close messages, by window, in the order sent.
    QList<WindowHandle> geschlossen() const {
        QList<WindowHandle> w;
        for (const auto& m : fake.messages)
            if (m.message == player::WM_CLOSE) w << m.window;
        return w;
    }
    static QStringList Zeilen(const QListWidget* l) {
        QStringList z;
        for (int r = 0; r < l->count(); ++r) z << l->item(r)->text();
        return z;
    }
    static std::unique_ptr<QMimeData> Lied(const QString& tag, std::int32_t nr) {
        return std::unique_ptr<QMimeData>(Lied_Ziehen::Daten(tag, nr));
    }
    void klicke(QWidget* w, QPoint punkt) {
        QMouseEvent druecken(QEvent::MouseButtonPress, punkt, w->mapToGlobal(punkt), Qt::LeftButton, Qt::LeftButton,
                             {});
        QApplication::sendEvent(w, &druecken);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, punkt, w->mapToGlobal(punkt), Qt::LeftButton, Qt::NoButton,
                              {});
        QApplication::sendEvent(w, &loslassen);
    }

    DJ_Modus_Aufruf aufruf{f};
};

TEST_F(DJ_Modus_Test, TheEntryStopsTheMainPlayerStartsTwoHiddenPlayersAndLoadsTheSixWindows) {
    spiele(1);
    const WindowHandle haupt = WinAmp_Steuerung::WinAmp_hWnd;
    ASSERT_NE(haupt, 0);
    f.Autoplay->setChecked(true);
    const qsizetype starts = fake.starts.size();

    DJ_Modus* dj = oeffne();
    ASSERT_NE(dj, nullptr);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.isEnabled());
    EXPECT_FALSE(f.Autoplay->isChecked());
    EXPECT_TRUE(geschlossen().contains(haupt));
    // Two instances, each with a class of its own and no file.
    ASSERT_EQ(fake.starts.size(), starts + 2);
    EXPECT_TRUE(fake.starts[starts].arguments.endsWith(QStringLiteral(" /NEW /CLASS=\"SoravelWA1\"")));
    EXPECT_TRUE(fake.starts[starts + 1].arguments.endsWith(QStringLiteral(" /NEW /CLASS=\"SoravelWA2\"")));
    EXPECT_NE(dj->hWnd_WinAmp1(), 0);
    EXPECT_NE(dj->hWnd_WinAmp2(), 0);

    EXPECT_EQ(dj->windowTitle(), QStringLiteral("Soravel - DJ-Modus"));
    EXPECT_TRUE(dj->isVisible());
    EXPECT_EQ(dj->Flaeche->subWindowList().size(), 6);
    for (QWidget* w : std::initializer_list<QWidget*>{dj->Mixer_Fenster, dj->Liste_Fenster, dj->Kategorien_Fenster,
                                                      dj->Titel1, dj->Titel2})
        EXPECT_TRUE(w->isVisible()) << w->objectName().toStdString();
    EXPECT_TRUE(dj->Wunsch_Fenster->parentWidget()->isMinimized());
    // The list holds every song; the mixer shows its load values.
    EXPECT_EQ(dj->Liste_Fenster->Liste->count(), 5);
    EXPECT_TRUE(dj->Kategorien_Fenster->Kat[0]->isChecked());
    EXPECT_EQ(dj->Mixer_Fenster->Anzeige_Lautstärke[0]->text(), QStringLiteral("74%"));
    EXPECT_EQ(dj->Mixer_Fenster->Crossfade->value(), 100);
    // The title displays sit above, the mixer between them.
    const QRect t1 = dj->Titel1->parentWidget()->geometry();
    const QRect m = dj->Mixer_Fenster->parentWidget()->geometry();
    EXPECT_EQ(m.left(), t1.right() + 1);
    EXPECT_EQ(dj->Titel2->parentWidget()->x(), m.right() + 1);
}

TEST_F(DJ_Modus_Test, ClosingClosesBothPlayersThenTheChildrenInOrderAndGivesTheMainWindowBack) {
    DJ_Modus* dj = oeffne();
    ASSERT_NE(dj, nullptr);
    const WindowHandle p1 = dj->hWnd_WinAmp1();
    const WindowHandle p2 = dj->hWnd_WinAmp2();
    // The user cannot close a child by itself.
    dj->Mixer_Fenster->parentWidget()->close();
    EXPECT_TRUE(dj->Mixer_Fenster->isVisible());

    QStringList reihenfolge;
    const QList<QWidget*> kinder{dj->Mixer_Fenster, dj->Kategorien_Fenster, dj->Liste_Fenster, dj->Titel1,
                                 dj->Titel2,        dj->Wunsch_Fenster};
    for (QWidget* k : kinder)
        QObject::connect(k, &QObject::destroyed, [&reihenfolge, name = k->objectName()] { reihenfolge << name; });
    const qsizetype vorher = geschlossen().size();
    // A taken window goes back with the close.
    Kidnap::Fenster_Tabelle[5] = {true, 77, 1, 2, 3};
    dj->close();
    EXPECT_FALSE(Kidnap::Fenster_Tabelle[5].belegt);
    EXPECT_EQ(geschlossen().mid(vorher), (QList<WindowHandle>{p1, p2}));
    // The children close at once and go once the close has run to its end.
    EXPECT_FALSE(kinder[0]->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(reihenfolge,
              (QStringList{"Mixer", "DJ_Kategorien", "DJ_Liste", "DJ_Titel1", "DJ_Titel2", "Wunschliste"}));
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(aufruf.Rahmen(), nullptr);
    // The main window is usable: its own player starts again.
    spiele(2);
    EXPECT_EQ(gestartet().last(), 2);
}

TEST_F(DJ_Modus_Test, APlayerThatCannotStartLeavesTheFrameWithoutWindowsAndItsCloseGivesTheMainWindowBack) {
    fake.startFails = true;
    DJ_Modus* dj = oeffne();
    ASSERT_NE(dj, nullptr);
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(dj->Mixer_Fenster, nullptr);
    EXPECT_FALSE(f.isVisible());
    dj->close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isEnabled());
}

TEST_F(DJ_Modus_Test, AFrameClosedWhileAPlayersStartAsksEndsThatStartAndEverythingElse) {
    DJ_Modus* dj = oeffne();
    ASSERT_NE(dj, nullptr);
    QPointer<Mixer> mixer = dj->Mixer_Fenster;
    // The player program is gone: the start of the dropped song says so, and meanwhile the
    // user closes the frame.
    fake.startFails = true;
    boxen.whileShown = [dj] { dj->close(); };
    const qsizetype starts = fake.starts.size();
    EXPECT_TRUE(testhilfen::ablegen(mixer->Play_Pause[0], Lied(DJ_Liste_Zustand::Tag, 2)));
    EXPECT_EQ(boxen.shown.size(), 1);
    EXPECT_EQ(fake.starts.size(), starts + 1);
    EXPECT_EQ(aufruf.Rahmen(), nullptr);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.isEnabled());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(mixer.isNull());
}

TEST_F(DJ_Modus_Test, SongsGoFromTheListIntoTheWishListAndFromThereOrTheListOntoAPlayer) {
    DJ_Modus* dj = oeffne();
    ASSERT_NE(dj, nullptr);
    QListWidget* wünsche = dj->Wunsch_Fenster->Liste;
    // Only songs of the DJ list are wished.
    EXPECT_FALSE(testhilfen::ablegen(wünsche->viewport(), Lied(Lied_Ziehen::Hauptliste(), 3)));
    ASSERT_TRUE(testhilfen::ablegen(wünsche->viewport(), Lied(DJ_Liste_Zustand::Tag, 3)));
    ASSERT_TRUE(testhilfen::ablegen(wünsche->viewport(), Lied(DJ_Liste_Zustand::Tag, 4)));
    EXPECT_EQ(Zeilen(wünsche),
              (QStringList{dj->Wunsch_Daten().Kategorie_Zeile(2), "Artist 03 - Titel 3", "Artist 04 - Titel 4"}));

    // A wish dropped on player 1's key loads it and leaves the wish list.
    const WindowHandle alt = dj->hWnd_WinAmp1();
    ASSERT_TRUE(testhilfen::ablegen(dj->Mixer_Fenster->Play_Pause[0], Lied(Wunschliste_Zustand::Tag, 3)));
    EXPECT_EQ(gestartet().last(), 3);
    EXPECT_NE(dj->hWnd_WinAmp1(), alt);
    EXPECT_EQ(fake.file(dj->hWnd_WinAmp1()), Pfad(3));
    EXPECT_EQ(dj->Titel1->Artist->text(), QStringLiteral("Artist 03"));
    EXPECT_EQ(dj->Titel1->Titel->text(), QStringLiteral("Titel 3"));
    // Both lines are readable: each label is as high as a line of its font, one below the other.
    for (const QLabel* zeile : {dj->Titel1->Artist, dj->Titel1->Titel}) {
        EXPECT_GE(zeile->height(), QFontMetrics(zeile->font()).height());
        EXPECT_LE(QFontMetrics(zeile->font()).horizontalAdvance(zeile->text()), zeile->width());
    }
    EXPECT_GE(dj->Titel1->Titel->y(), dj->Titel1->Artist->geometry().bottom() + 1);
    EXPECT_EQ(Zeilen(wünsche), (QStringList{dj->Wunsch_Daten().Kategorie_Zeile(2), "Artist 04 - Titel 4"}));

    // A song of the list dropped on player 2's title display loads; the list keeps it.
    ASSERT_TRUE(testhilfen::ablegen(dj->Titel2->Titel, Lied(DJ_Liste_Zustand::Tag, 5)));
    EXPECT_EQ(gestartet().last(), 5);
    EXPECT_EQ(dj->Titel2->Artist->text(), QStringLiteral("Artist 05"));
    EXPECT_EQ(dj->Liste_Fenster->Liste->count(), 5);
    // A song of the main window's list is not taken.
    EXPECT_FALSE(testhilfen::ablegen(dj->Mixer_Fenster->Play_Pause[1], Lied(Lied_Ziehen::Hauptliste(), 1)));
}

TEST_F(DJ_Modus_Test, TheMixerWindowShowsItsValuesAndHandsOnTheUsersChanges) {
    DJ_Modus* dj = oeffne();
    ASSERT_NE(dj, nullptr);
    Mixer* m = dj->Mixer_Fenster;
    EXPECT_EQ(m->Crossfade_Mitte->text(), QStringLiteral("Center"));
    EXPECT_EQ(m->Crossfade_Mitte->palette().color(QPalette::Window), QColor(0, 128, 0));
    m->Crossfade->setValue(150);
    EXPECT_EQ(testhilfen::letzte_Lautstaerke(fake, dj->hWnd_WinAmp1()), 96);
    EXPECT_EQ(m->Crossfade_Mitte->palette().color(QPalette::Window), QColor(255, 0, 0));
    klicke(m->Crossfade_Mitte, m->Crossfade_Mitte->rect().center());
    EXPECT_EQ(m->Crossfade->value(), 100);
    m->Lautstärke_Link->click();
    m->Lautstärke[0]->setValue(55);
    EXPECT_EQ(m->Lautstärke[1]->value(), 55);
    EXPECT_EQ(m->Anzeige_Lautstärke[1]->text(), QStringLiteral("78%"));

    // The play key of a loaded player starts it; the clock shows it playing.
    dj->Mixer_Daten().Starte_Lied_Nr(1, 2);
    klicke(m->Play_Pause[0], {5, 5});
    m->Timer->stop();
    Sekunden(1);
    dj->Mixer_Daten().Timer_Timer();
    EXPECT_EQ(WinAmp_Steuerung::Winamp_Status(dj->hWnd_WinAmp1()), 1);
    EXPECT_TRUE(m->Fade_anderes_Lied->isVisible());
    EXPECT_EQ(m->Fade_anderes_Lied->text(), QStringLiteral("Fade -->"));
    EXPECT_FALSE(m->Random[0]->isVisible());
    EXPECT_TRUE(m->Random[1]->isVisible());
}

TEST_F(DJ_Modus_Test, AClickInTheMiddleOfTheTitleSliderJumpsItsPlayer) {
    DJ_Modus* dj = oeffne();
    ASSERT_NE(dj, nullptr);
    dj->Mixer_Fenster->Timer->stop();
    fake.setLength(Pfad(1), 200);
    dj->Mixer_Daten().Starte_Lied_Nr(1, 1);
    dj->Mixer_Daten().Timer_Timer();
    QSlider* s = dj->Titel1->WinAmp_Position;
    EXPECT_EQ(s->maximum(), 200);
    klicke(s, {s->width() / 2, s->height() / 2});
    std::int64_t sprung = -1;
    for (const auto& n : fake.messages)
        if (n.window == dj->hWnd_WinAmp1() && n.message == player::WM_USER && n.lParam == player::UserJump)
            sprung = n.wParam;
    EXPECT_EQ(sprung, 100000);
    EXPECT_FALSE(dj->Titel_Daten(1).Winamp_Scrolling());
}

} // namespace
