#pragma once

// The DJ console over a main window with songs on disk, the fake player and a hand-driven clock;
// the button control library registered in a registry file of this test program.

#include "app/dj/fenster/djmodus.h"
#include "platform/com/creation.h"
#include "platform/forms/qt/outsidecontrols.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/doubles/fakeplayer.h"

#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QTimerEvent>

#include <memory>

namespace konsole {

// The library is registered for the whole program (Bibliothek_registriert, below).
class Konsole_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        f.show();
    }
    void TearDown() override {
        dj.reset();
        Spielfenster_Test::TearDown();
    }

    // Opens a console as the menu entry does; false when it could not be loaded. Its clock then
    // ticks only by takt(): the console's timer runs on wall time, which no test waits for.
    bool oeffne() {
        dj = std::make_unique<DJModus>(f);
        if (!dj->laden()) return false;
        Uhr_gestartet = dj->Timer->isActive();
        dj->Timer->stop();
        dj->show();
        return true;
    }
    DJModus::Panel& panel(int i) { return dj->Panels[static_cast<std::size_t>(i - 1)]; }
    // A key's window, found by its name in the console or a panel.
    QWidget* taste(const QString& name) {
        const com::Ptr<com::Control> c = dj->Taste(name);
        return c ? c->window() : nullptr;
    }
    // A click on a key as the user gives it.
    void klicke(const QString& name) {
        QWidget* w = taste(name);
        ASSERT_NE(w, nullptr) << name.toStdString();
        const QPointF mitte = QRectF(w->rect()).center();
        QMouseEvent druecken(QEvent::MouseButtonPress, mitte, w->mapToGlobal(mitte), Qt::LeftButton, Qt::LeftButton,
                             {});
        QApplication::sendEvent(w, &druecken);
        QMouseEvent loslassen(QEvent::MouseButtonRelease, mitte, w->mapToGlobal(mitte), Qt::LeftButton, Qt::NoButton,
                              {});
        QApplication::sendEvent(w, &loslassen);
        QCoreApplication::processEvents();
    }
    // One tick of the console's clock, as its timer gives it.
    void takt() { QMetaObject::invokeMethod(dj->Timer, "timeout", Qt::DirectConnection); }
    // The messages sent to a window, of one kind.
    QList<player::FakePlayer::Message> an(player::WindowHandle w, std::uint32_t nachricht) const {
        QList<player::FakePlayer::Message> m;
        for (const auto& n : fake.messages)
            if (n.window == w && n.message == nachricht) m << n;
        return m;
    }
    // The last volume sent to a window, or -1.
    std::int64_t Lautstaerke(player::WindowHandle w) const { return testhilfen::letzte_Lautstaerke(fake, w); }

    std::unique_ptr<DJModus> dj;
    // Whether the load started the console's clock.
    bool Uhr_gestartet = false;
};

// The library's own copy of the registry layer finds its file once, at its first use: the whole
// test program registers the library into one registry file of its own, from its start to its end.
class Bibliothek_registriert final : public ::testing::Environment {
public:
    void SetUp() override {
        registry_ = std::make_unique<testhilfen::Eigene_Registry>();
        QString warum;
        ASSERT_EQ(com::registerServer(QStringLiteral(BEVELIO_OCX), false, &warum), com::S_OK) << warum.toStdString();
    }
    void TearDown() override { registry_.reset(); }

private:
    std::unique_ptr<testhilfen::Eigene_Registry> registry_;
};

} // namespace konsole
