#include "vorlo_umgebung.h"

#include "buttonctl/control/vorlofenster.h"
#include "tests/support/doubles/recordingdocumentopener.h"

#include <QCoreApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>

namespace {

struct VorloInput : VorloTest {
    // Pressed at the centre, moved to and released at the point.
    void click(QPoint release) {
        mouse(QEvent::MouseButtonPress, {50, 20});
        mouse(QEvent::MouseMove, release);
        mouse(QEvent::MouseButtonRelease, release);
    }
};

TEST_F(VorloInput, AReleaseOutsideTheShapeFiresNoClick) {
    create();
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ELLIPSE);
    ctrl->SetProperty(vorlo::DISPID_STYLE, 1);
    events.clear();

    click({2, 2}); // inside the rectangle, outside the ellipse
    ASSERT_EQ(count(vorlo::EVENT_MOUSEDOWN), 1);
    EXPECT_EQ(events.front().second,
              (com::Args{vorlo::LEFT_BUTTON, std::int16_t(0), std::int32_t(50), std::int32_t(20)}));
    EXPECT_EQ(count(vorlo::EVENT_MOUSEMOVE), 0);
    EXPECT_EQ(count(vorlo::EVENT_MOUSEUP), 1);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 0);
    EXPECT_FALSE(ctrl->IsChecked());
    EXPECT_EQ(i2(*ctrl, vorlo::DISPID_VALUE), 0);

    events.clear();
    click({60, 22});
    EXPECT_EQ(count(vorlo::EVENT_MOUSEUP), 1);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
    EXPECT_EQ(events.back().first, vorlo::EVENT_CLICK);
    EXPECT_TRUE(ctrl->IsChecked());
    EXPECT_TRUE(ctrl->DrawFlags() & DRAW_PRESSED);
}

TEST_F(VorloInput, APushButtonLetsGoAndClicksInRunModeOnly) {
    create(false);
    click({55, 25});
    EXPECT_EQ(count(vorlo::EVENT_MOUSEUP), 1);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 0);

    site.user = true;
    events.clear();
    mouse(QEvent::MouseButtonPress, {50, 20});
    EXPECT_TRUE(ctrl->DrawFlags() & DRAW_PRESSED);
    mouse(QEvent::MouseButtonRelease, {50, 20});
    EXPECT_FALSE(ctrl->IsMouseDown());
    EXPECT_FALSE(ctrl->DrawFlags() & DRAW_PRESSED);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
    // Moves without the button held reach the container.
    mouse(QEvent::MouseMove, {30, 10});
    EXPECT_EQ(count(vorlo::EVENT_MOUSEMOVE), 1);
}

TEST_F(VorloInput, ThePictureStyleKeepsItsHeldFlagOnRelease) {
    create();
    ctrl->SetProperty(vorlo::DISPID_STYLE, 4);
    click({50, 20});
    EXPECT_TRUE(ctrl->IsMouseDown());
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
}

TEST_F(VorloInput, ADoubleClickPressesTheButtonASecondTime) {
    create();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease})
        mouse(type, {50, 20});
    settle();
    EXPECT_EQ(count(vorlo::EVENT_MOUSEDOWN), 2);
    EXPECT_EQ(count(vorlo::EVENT_DBLCLICK), 1);
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 2);
    // The second press came before its release: the button is not left held.
    EXPECT_FALSE(ctrl->IsMouseDown());
}

TEST_F(VorloInput, AHyperlinkOpensBeforeTheClick) {
    shell::RecordingDocumentOpener opener;
    create();
    struct Case {
        QString link;
        QString opened;
    };
    const std::vector<Case> cases = {
        {"a@b", "mailto:a@b"},
        {"http://a@b", "http://a@b"},
        {"www.x.de", "www.x.de"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link.toStdString());
        opener.opened.clear();
        events.clear();
        ctrl->SetProperty(vorlo::DISPID_HYPERLINK, c.link);
        ctrl->DoClick();
        EXPECT_EQ(opener.opened, c.opened.isEmpty() ? QList<QUrl>{} : QList<QUrl>{shell::documentUrl(c.opened)});
        EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
    }

    // Nothing opens and nothing clicks while the container is designed.
    site.user = false;
    ctrl->SetProperty(vorlo::DISPID_HYPERLINK, QStringLiteral("a@b"));
    opener.opened.clear();
    events.clear();
    ctrl->DoClick();
    EXPECT_TRUE(opener.opened.isEmpty());
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 0);
}

TEST_F(VorloInput, TheHoverPollEndsAHoverWhoseLeaveNeverCame) {
    create();
    ctrl->SetProperty(vorlo::DISPID_SHAPE, SHAPE_ELLIPSE);
    auto* window = static_cast<VorloFenster*>(ctrl->window());
    QEnterEvent enter(QPointF(50, 20), QPointF(50, 20), window->mapToGlobal(QPointF(50, 20)));
    QCoreApplication::sendEvent(window, &enter);
    ASSERT_EQ(count(vorlo::EVENT_MOUSEIN), 1);
    EXPECT_TRUE(ctrl->IsMouseOver());
    EXPECT_TRUE(window->HoverTimer().isActive());

    // The pointer stands inside the window but outside the ellipse when the poll asks.
    QCursor::setPos(window->mapToGlobal(QPoint(2, 2)));
    QMetaObject::invokeMethod(&window->HoverTimer(), "timeout");
    EXPECT_EQ(count(vorlo::EVENT_MOUSEOUT), 1);
    EXPECT_FALSE(ctrl->IsMouseOver());
    EXPECT_FALSE(window->HoverTimer().isActive());

    // The leave that comes late ends nothing more; the next move over the window starts again.
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(window, &leave);
    EXPECT_EQ(count(vorlo::EVENT_MOUSEOUT), 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(50, 20), window->mapToGlobal(QPointF(50, 20)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    EXPECT_EQ(count(vorlo::EVENT_MOUSEIN), 2);
    EXPECT_EQ(count(vorlo::EVENT_MOUSEMOVE), 1);
}

TEST_F(VorloInput, ARadioButtonUnchecksOnlyTheOthersOfItsGroup) {
    // Seven radio buttons in a row; B, D and F start groups, so A belongs with F and G round the end.
    const std::vector<bool> starts = {false, true, false, true, false, true, false};
    std::vector<com::Ptr<CVorloCtrl>> radios;
    for (size_t i = 0; i < starts.size(); ++i) {
        com::Ptr<CVorloCtrl> r = com::make<CVorloCtrl>();
        r->setClientSite(&site);
        r->initNew();
        r->SetProperty(vorlo::DISPID_STYLE, 2);
        r->SetProperty(vorlo::DISPID_OPTIONGROUPDELIMITER, starts[i]);
        r->createWindow(&container, QRect(static_cast<int>(i) * 25, 0, 24, 24));
        radios.push_back(r);
    }
    auto clickOn = [&](size_t i) {
        mouseOn(radios[i]->window(), QEvent::MouseButtonPress, {12, 12});
        mouseOn(radios[i]->window(), QEvent::MouseButtonRelease, {12, 12});
        settle();
    };
    auto checked = [&] {
        std::string s;
        for (const auto& r : radios) s += r->IsChecked() ? 'x' : '.';
        return s;
    };
    struct Step {
        size_t click;
        const char* after;
    };
    const Step steps[] = {{0, "x......"}, {2, "x.x...."}, {4, "x.x.x.."}, {6, "..x.x.x"},
                          {1, ".x..x.x"}, {5, ".x..xx."}, {3, ".x.x.x."}};
    for (const Step& step : steps) {
        clickOn(step.click);
        EXPECT_EQ(checked(), step.after) << "after a click on " << step.click;
    }
    // A container that sets the value checks the button as a click does.
    radios[0]->SetProperty(vorlo::DISPID_VALUE, 1);
    settle();
    EXPECT_EQ(checked(), "xx.x...");
    // A group flag that comes with loaded properties is the window's group border at once: C now
    // starts a group of its own, so checking C leaves B alone.
    QByteArray stream;
    ASSERT_EQ(radios[1]->saveStream(stream), com::S_OK);
    ASSERT_EQ(radios[2]->loadStream(stream), com::S_OK);
    clickOn(2);
    EXPECT_EQ(checked(), "xxxx...");
    for (const auto& r : radios) {
        r->destroyWindow();
        r->setClientSite(nullptr);
    }
}

} // namespace

namespace {

TEST_F(VorloInput, AFocusRequestMovesTheFocusOnlyToAWindowItsHandleNames) {
    create();
    container.show();
    com::Ptr<CVorloCtrl> other = com::make<CVorloCtrl>();
    other->setClientSite(&site);
    other->initNew();
    other->createWindow(&container, QRect(120, 10, 60, 30));
    ctrl->OnFocusRequest(com::Handle{0x7FFFFFF0});
    EXPECT_NE(container.focusWidget(), other->window());
    ctrl->OnFocusRequest(other->WindowHandle());
    EXPECT_EQ(container.focusWidget(), other->window());
    other->destroyWindow();
    other->setClientSite(nullptr);
}

} // namespace
