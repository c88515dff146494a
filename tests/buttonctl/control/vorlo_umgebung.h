#pragma once

// A button control on a container window: the container's site with its user mode, ambient back
// colour and the change notices it received, the events the control fired, and the message boxes
// it showed.

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/render/btnmorpho.h"

#include "platform/com/events.h"
#include "platform/com/site.h"
#include "platform/forms/msgbox.h"

#include <QCoreApplication>
#include <QImage>
#include <QWidget>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

// A property of the control read by its number, as a container reads it.
inline std::int16_t i2(CVorloCtrl& c, com::DispId id) { return c.GetProperty(id).toI2().value_or(-32768); }
inline bool flag(CVorloCtrl& c, com::DispId id) { return c.GetProperty(id).toBool().value_or(false); }
inline COLORREF colour(CVorloCtrl& c, com::DispId id) {
    return static_cast<COLORREF>(c.GetProperty(id).toI4().value_or(0x7F7F7F7F));
}
inline QString text(CVorloCtrl& c, com::DispId id) {
    return c.GetProperty(id).toString().value_or(QStringLiteral("<none>"));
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
        ctrl->setClientSite(&site);
        std::uint32_t cookie = 0;
        ASSERT_EQ(ctrl->advise(DIID__DVorloEvents, sink, &cookie), com::S_OK);
        QObject::connect(sink.get(), &com::EventSink::fired,
                         [this](int id, com::Args& args) { events.emplace_back(id, args); });
    }
    void TearDown() override {
        ctrl->destroyWindow();
        ctrl->setClientSite(nullptr);
        CRenderCache::Clear();
        CVorloCtrl::ResetPushedState();
        CVorloCtrl::ResetSharedSettings();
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
    std::vector<QString> messages() const {
        std::vector<QString> texts;
        for (const auto& s : boxes.shown) texts.push_back(s.text);
        return texts;
    }
};
