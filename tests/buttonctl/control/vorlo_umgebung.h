#pragma once

// A button control on a container window: the container's site with its user mode, ambient back
// colour and the change notices it received, the events the control fired, and the message boxes
// it showed.

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/render/btnmorpho.h"

#include "platform/com/events.h"
#include "platform/com/site.h"
#include "tests/support/doubles/scriptedmessageboxes.h"

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <utility>
#include <vector>

// A text as a failed check shows it.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

// A property of the control read by its number, as a container reads it; a value of another
// type reads as a value no test sets.
inline std::int16_t i2(CVorloCtrl& c, com::DispId id) { return c.GetProperty(id).toI2().value_or(-32768); }
inline bool flag(CVorloCtrl& c, com::DispId id) { return c.GetProperty(id).toBool().value_or(false); }
inline std::int32_t i4(CVorloCtrl& c, com::DispId id) { return c.GetProperty(id).toI4().value_or(0x7F7F7F7F); }
inline COLORREF colour(CVorloCtrl& c, com::DispId id) {
    return static_cast<COLORREF>(c.GetProperty(id).toI4().value_or(0x7F7F7F7F));
}
inline QString text(CVorloCtrl& c, com::DispId id) {
    return c.GetProperty(id).toString().value_or(QStringLiteral("<none>"));
}

// The texts of the message boxes shown, in order.
inline std::vector<QString> messagesOf(const forms::ScriptedMessageBoxes& boxes) {
    std::vector<QString> texts;
    for (const auto& s : boxes.shown) texts.push_back(s.text);
    return texts;
}

// A mouse event with the left button on a window, as the window system sends it.
inline void mouseOn(QWidget* window, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(type, at, window->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &e);
}

// Runs what the controls posted, and what that posted in turn.
inline void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

struct FakeSite : com::ContainerSite {
    bool user = true;
    std::uint32_t backColour = RGB(30, 90, 160);
    std::vector<com::DispId> changed;
    std::vector<QRect> moves;

    bool userMode() const override { return user; }
    std::uint32_t ambientBackColor() const override { return backColour; }
    void onChanged(com::DispId id) override { changed.push_back(id); }
    bool onRequestEdit(com::DispId) override { return true; }
    void onPosRectChange(const QRect& rect) override { moves.push_back(rect); }
    void onControlInfoChanged() override {}
};

struct VorloTest : ::testing::Test {
    FakeSite site;
    QWidget container;
    com::Ptr<CVorloCtrl> ctrl = com::make<CVorloCtrl>();
    com::Ptr<com::EventSink> sink = com::make<com::EventSink>();
    std::vector<std::pair<int, com::Args>> events;
    forms::ScriptedMessageBoxes boxes;

    void SetUp() override {
        CRenderCache::Clear();
        CVorloCtrl::ResetPushedState();
        container.resize(200, 120);
        QObject::connect(sink.get(), &com::EventSink::fired,
                         [this](int id, com::Args& args) { events.emplace_back(id, args); });
        attach();
    }
    void TearDown() override {
        ctrl->destroyWindow();
        ctrl->setClientSite(nullptr);
        CRenderCache::Clear();
        CVorloCtrl::ResetPushedState();
        CVorloCtrl::ResetSharedSettings();
    }

    // The control gets the site and reports its events to the sink.
    void attach() {
        ctrl->setClientSite(&site);
        std::uint32_t cookie = 0;
        ASSERT_EQ(ctrl->advise(DIID__DVorloEvents, sink, &cookie), com::S_OK);
    }
    // A new control in place of the fixture's, in run mode.
    void createAnew() {
        ctrl->destroyWindow();
        ctrl->setClientSite(nullptr);
        ctrl = com::make<CVorloCtrl>();
        attach();
        create();
    }
    // A new control with its defaults, in run or design mode, its window at rect.
    void create(bool run = true, QRect rect = {10, 10, 100, 40}) {
        site.user = run;
        ctrl->initNew();
        ctrl->createWindow(&container, rect);
        events.clear();
        site.changed.clear();
    }
    QImage grab() const { return ctrl->window()->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    int count(int id) const {
        return static_cast<int>(std::count_if(events.begin(), events.end(), [id](auto& e) { return e.first == id; }));
    }
    void mouse(QEvent::Type type, QPoint at) { mouseOn(ctrl->window(), type, at); }
    std::vector<QString> messages() const { return messagesOf(boxes); }
};
