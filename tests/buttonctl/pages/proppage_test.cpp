/*
 * Tests the property pages as a whole: the general page, the tabbed CPropertiesDlg it opens, the
 * tab control inside that dialog, and the COM side that creates pages and runs the verbs. Most
 * tests set a style on the controls, build the dialog for it and look at tabs, geometry, help or
 * templates. Modal dialogs are handled by a callback registered before the call that opens them,
 * and it has to close the dialog for the test to go on. The last tab, the tab draw flags and the
 * installed dialogs are shared beyond one test, so tests that change them put them back.
 */
#include "seiten_umgebung.h"

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorlomodule.h"
#include "buttonctl/pages/colordlg.h"
#include "buttonctl/pages/hyperlinkdlg.h"
#include "buttonctl/pages/pagetabctrl.h"
#include "buttonctl/pages/pictdlg.h"
#include "buttonctl/pages/propertiesdlg.h"
#include "buttonctl/pages/resourcedlg.h"
#include "buttonctl/pages/shapedlg.h"
#include "buttonctl/pages/textsettingsdlg.h"
#include "buttonctl/pages/texturedlg.h"
#include "buttonctl/pages/vorlopages.h"

#include "platform/com/qt/propertyframe.h"

#include "tests/support/schriften.h"

#include <QDialog>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

QStringList tabsOf(CPropertiesDlg& dialog) {
    QStringList captions;
    for (int i = 0; i < dialog.Tabs().GetItemCount(); ++i) captions << dialog.Tabs().GetItemText(i);
    return captions;
}

// An object of a container that stands for a control, or for none: it hands out the control by its
// member 50 (GetControlPtr) and answers no other member.
class Wrapper final : public com::Dispatch {
public:
    // Made without an argument, the wrapper stands for an object that has no control behind it.
    explicit Wrapper(com::Ptr<com::Unknown> inner = {}) : inner_(std::move(inner)) {}
    com::HRESULT invoke(com::DispId id, com::Invoke kind, com::Args&, com::Variant* result) override {
        // An empty wrapper answers like an object that does not know member 50, so the caller gets
        // an error and not a success with a null object.
        if (id != 50 || kind != com::Invoke::Method || !inner_) return com::DISP_E_MEMBERNOTFOUND;
        *result = com::Variant(inner_);
        return com::S_OK;
    }
    // No name is ever resolved, so the control can be reached by the number alone.
    com::HRESULT idOfName(const QString&, com::DispId*) override { return com::DISP_E_UNKNOWNNAME; }

private:
    com::Ptr<com::Unknown> inner_;
};

// The last tab is static in CPropertiesDlg and outlives each dialog. It is set back to 0 after a
// test, or the next one could open on a tab it did not choose.
struct PropertiesTest : SeitenTest {
    void TearDown() override {
        CPropertiesDlg::SetLastTab(0);
        SeitenTest::TearDown();
    }
    // The dialog as "Edit properties..." makes it, for the style the general page shows.
    std::unique_ptr<CPropertiesDlg> dialog(int style) {
        setBoth(vorlo::DISPID_STYLE, com::Variant(std::int16_t(style)));
        page->setObjects(page->Objects());
        // The style was put into both controls above and now goes through the page's own handler,
        // so page and controls agree before the dialog is built from the page.
        page->OnStyleClicked(style);
        return std::make_unique<CPropertiesDlg>(page.get(), nullptr);
    }
};

} // namespace

TEST_F(PropertiesTest, TheControlsOfThePageAreWalkedPastObjectsWithoutOne) {
    const com::Ptr<com::Dispatch> stranger(new Wrapper);
    const com::Ptr<com::Dispatch> wrapped(new Wrapper(com::Ptr<com::Unknown>(b.get())));
    page->setObjects({stranger, com::Ptr<com::Dispatch>(a.get()), stranger, wrapped});
    // The first object has no control, and GetControl does not look further. GetFirstControl does,
    // and finds a in second place.
    EXPECT_EQ(page->GetControl(), nullptr);
    EXPECT_EQ(page->GetFirstControl(), a.get());
    // The walk goes on from where GetFirstControl stopped: it skips the second stranger, reaches b
    // through its wrapper and then ends with null. The order of these calls therefore matters.
    EXPECT_EQ(page->GetNextControl(), b.get());
    EXPECT_EQ(page->GetNextControl(), nullptr);
}

TEST_F(PropertiesTest, TheGeneralPageSetsTheStyleOnEverySelectedButtonAndOpensTheDialog) {
    QDialog frame;
    auto* ok = new QPushButton(QStringLiteral("OK"), &frame);
    ok->setObjectName(pages::ItemName(1));
    auto* cancel = new QPushButton(QStringLiteral("Cancel"), &frame);
    cancel->setObjectName(pages::ItemName(2));
    auto* apply = new QPushButton(QStringLiteral("Apply"), &frame);
    apply->setObjectName(pages::ItemName(12321));
    // The frame must be visible before the checks: in a hidden frame isVisible() would be false
    // for each button, whatever the page did.
    frame.show();
    a->SetProperty(vorlo::DISPID_STYLE, com::Variant(std::int16_t(2)));
    QWidget* window = page->createWindow(&frame);
    window->show();

    // The page finds the frame's buttons by their object names. Since a click on a style takes
    // effect at once, there is nothing left to confirm or cancel, and only a Close button remains.
    EXPECT_EQ(ok->text(), QStringLiteral("Close"));
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_FALSE(apply->isVisible());
    EXPECT_EQ(page->Style(), 2);
    EXPECT_TRUE(itemAs<QRadioButton>(window, 382)->isChecked());

    itemAs<QRadioButton>(window, 389)->click(); // "Graphical Frame"
    EXPECT_EQ(a->Style(), 3);
    EXPECT_EQ(b->Style(), 3);

    QStringList tabs;
    // The callback is registered before the click because the click returns only when the modal
    // dialog is closed. The callback notes the tabs first and then rejects the dialog, which lets
    // the test continue.
    testhilfen::am_modalen_Dialog([&](QWidget* modal) {
        auto* dialog = dynamic_cast<CPropertiesDlg*>(modal);
        ASSERT_NE(dialog, nullptr);
        tabs = tabsOf(*dialog);
        dialog->reject();
    });
    itemAs<QPushButton>(window, 385)->click();
    EXPECT_EQ(tabs, QStringList({"Shape", "Text", "Color", "Textures"}));
    delete window;
}

TEST_F(PropertiesTest, TheTabsFollowTheStyle) {
    const QStringList all = {"Shape", "Text", "Color", "Pictures and Animations", "Textures", "Resources", "Others"};
    // Styles 3 and 7 drop pictures, resources and others; 4 drops resources and others; 5 and 6
    // drop textures. A tab's position thus depends on the style: Textures is at 4 for style 0 but
    // at 3 for style 3.
    const struct {
        int style;
        QStringList tabs;
    } cases[] = {
        {0, all},
        {1, all},
        {2, all},
        {3, {"Shape", "Text", "Color", "Textures"}},
        {4, {"Shape", "Text", "Color", "Pictures and Animations", "Textures"}},
        {5, {"Shape", "Text", "Color", "Pictures and Animations", "Resources", "Others"}},
        {6, {"Shape", "Text", "Color", "Pictures and Animations", "Resources", "Others"}},
        {7, {"Shape", "Text", "Color", "Textures"}},
    };
    for (const auto& c : cases) {
        auto d = dialog(c.style);
        EXPECT_EQ(tabsOf(*d), c.tabs) << "style " << c.style;
        // The page codes are the tab positions.
        for (int i = 0; i < d->Tabs().GetItemCount(); ++i) EXPECT_EQ(d->Tabs().PageCode(i), i);
    }
}

// The tab control paints every pixel of its own, whichever tab is selected, however many tabs the
// style gives it and whether it draws the tabs' faces itself: drawn over a colour it never uses,
// none of that colour is left.
TEST_F(PropertiesTest, TheTabControlPaintsEveryPixel) {
    const QRgb unpainted = qRgb(1, 254, 3);
    // These styles give seven, four and six tabs.
    for (const int style : {0, 3, 5}) {
        for (const int flags : {0, TDF_OWNCOLOR | TDF_GRADIENT | TDF_RAISED}) {
            // The flags are set before the dialog is built, so the control is made and painted
            // under them.
            SetTabDrawFlags(true, flags);
            auto d = dialog(style);
            CPageTabCtrl& tabs = d->Tabs();
            for (int tab = 0; tab < tabs.GetItemCount(); ++tab) {
                tabs.setProperty("currentIndex", tab);
                QImage image(tabs.size(), QImage::Format_RGB32);
                // By default render() also draws the window background and the children. With no
                // flags just the control's own painting lands on the image, and a pixel it leaves
                // out keeps the fill colour.
                image.fill(unpainted);
                // The control alone: the pages over its display area paint themselves.
                tabs.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
                QPoint first(-1, -1);
                // left counts the unpainted pixels. It is 0 only at the first hit, so first keeps
                // the topmost one for the message.
                int left = 0;
                for (int y = 0; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (image.pixel(x, y) == unpainted && left++ == 0) first = QPoint(x, y);
                EXPECT_EQ(left, 0) << "style " << style << ", flags " << flags << ", tab " << tab << ": first at "
                                   << first.x() << "," << first.y() << " of " << image.width() << "x" << image.height();
            }
        }
    }
    // The flags belong to no single control, so they are reset for the tests that follow.
    SetTabDrawFlags(false, 0);
}

// The shape page widens with the font its lists are drawn in; the dialog gives it the room: the
// page lies whole in the tab control, the tab control left of the buttons, all within the dialog.
TEST_F(PropertiesTest, EveryPageFitsTheDialogInEitherFontSet) {
    for (const auto satz : {testhilfen::Schriftsatz::DejaVu, testhilfen::Schriftsatz::Liberation}) {
        SCOPED_TRACE(testhilfen::Name(satz).toStdString());
        // The font must be in place before the dialog is built, because the pages take their size
        // from it. The object lives for one round of the loop.
        testhilfen::Anwendungsschrift schrift(satz);
        auto d = dialog(0);
        CPageTabCtrl& tabs = d->Tabs();
        for (int i = 0; i < tabs.GetItemCount(); ++i) {
            // Each tab is selected before its page is measured, so the geometry read is that of
            // the page on display.
            tabs.setProperty("currentIndex", i);
            QWidget* page = tabs.Page(i);
            EXPECT_TRUE(tabs.PageRect().contains(page->geometry())) << tabs.GetItemText(i).toStdString();
            // A page squeezed below its minimum would pass the check above and still be cut off,
            // so its width is checked too.
            EXPECT_GE(page->width(), page->minimumWidth()) << tabs.GetItemText(i).toStdString();
        }
        for (const int id : {1, 415, 413, 414, 391}) {
            const QRect button = item(d.get(), id)->geometry();
            // QRect::right() is the last column inside the rectangle, so a button that starts at
            // the next column does not overlap the tab control.
            EXPECT_GT(button.left(), tabs.geometry().right()) << id;
            EXPECT_LE(button.right(), d->width()) << id;
        }
    }
}

TEST_F(PropertiesTest, TheLastTabIsRecalledByCloseOnly) {
    {
        auto d = dialog(0);
        EXPECT_EQ(d->Tabs().GetCurSel(), 0);
        d->Tabs().setProperty("currentIndex", 3);
        // The dialog is never shown here, so isVisible() would be false for both pages.
        // isVisibleTo() asks whether the page would show if the tab control did.
        EXPECT_TRUE(d->Tabs().Page(3)->isVisibleTo(&d->Tabs()));
        EXPECT_FALSE(d->Tabs().Page(0)->isVisibleTo(&d->Tabs()));
        // Item 1 is the Close button. It accepts the dialog, and that is the way out that stores
        // tab 3.
        itemAs<QPushButton>(d.get(), 1)->click();
        EXPECT_EQ(d->result(), QDialog::Accepted);
    }
    EXPECT_EQ(CPropertiesDlg::LastTab(), 3);
    {
        auto d = dialog(0);
        EXPECT_EQ(d->Tabs().GetCurSel(), 3);
        d->Tabs().setProperty("currentIndex", 5);
        // Tab 5 was current at this point, yet the stored value stays 3.
        QTest::keyClick(d.get(), Qt::Key_Escape); // closing by Escape keeps the last tab
    }
    EXPECT_EQ(CPropertiesDlg::LastTab(), 3);
    CPropertiesDlg::SetLastTab(5);
    {
        // The stored 5 is no position among the four tabs of style 3, which run from 0 to 3, so
        // the dialog falls back to 0 and does not select a tab that is not there.
        auto d = dialog(3); // four tabs: the first one opens
        EXPECT_EQ(d->Tabs().GetCurSel(), 0);
    }
}

TEST_F(PropertiesTest, HelpGoesByTabPositionUnlessALinkIsSet) {
    auto d = dialog(3); // Shape, Text, Color, Textures
    d->Tabs().setProperty("currentIndex", 2);
    // Both contexts below are 11 plus the tab position: position 2 gives 13 and position 3 gives
    // 14.
    d->OnHelp();
    d->Tabs().setProperty("currentIndex", 3);
    QTest::keyClick(d.get(), Qt::Key_F1);
    ASSERT_EQ(help.shown.size(), 2);
    EXPECT_EQ(help.shown[0].context, 13u);
    EXPECT_EQ(help.shown[1].context, 14u); // the fourth position, although it shows the textures
    EXPECT_EQ(help.shown[0].file, CVorloModule::HelpPath());

    // Once the link is set it wins, although the tab has not changed: the help list stays at two
    // entries and the address is opened instead.
    a->SetHelpLink(1, QStringLiteral("https://example.org/hilfe.html"));
    d->OnHelp();
    EXPECT_EQ(help.shown.size(), 2);
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(opener.opened[0], QUrl(QStringLiteral("https://example.org/hilfe.html")));
}

TEST_F(PropertiesTest, TemplatesAreSavedFromTheFirstAndLoadedIntoEveryControl) {
    QTemporaryDir dir;
    auto d = dialog(0);
    a->SetProperty(vorlo::DISPID_SHAPE, com::Variant(std::int16_t(3)));

    // A name without an extension gets .vlt added, while rund.tpl keeps the extension it has. The
    // two answers therefore make two files, and none called just rund.
    files.answer(dir.filePath(QStringLiteral("rund")));
    d->OnSaveTemplate();
    files.answer(dir.filePath(QStringLiteral("rund.tpl")));
    d->OnSaveTemplate();
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("rund.vlt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("rund.tpl"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("rund"))));
    ASSERT_EQ(files.asked.size(), 2);
    EXPECT_TRUE(files.asked[0].save);
    EXPECT_EQ(files.asked[0].title, QStringLiteral("Save button template file"));
    EXPECT_EQ(files.asked[0].filter, QStringLiteral("Template files (*.vlt) |*.vlt|All files (*.*)|*.*||"));

    // a is set back to 0 and the test never gave b shape 3, so finding 3 in both can only come
    // from the loaded file.
    a->SetProperty(vorlo::DISPID_SHAPE, com::Variant(std::int16_t(0)));
    files.answer(dir.filePath(QStringLiteral("rund.vlt")));
    d->OnLoadTemplate();
    EXPECT_EQ(a->GetProperty(vorlo::DISPID_SHAPE).toI2(), 3);
    EXPECT_EQ(b->GetProperty(vorlo::DISPID_SHAPE).toI2(), 3);
    EXPECT_EQ(files.asked.back().title, QStringLiteral("Select button template file"));
    EXPECT_TRUE(boxes.shown.isEmpty());

    // A file that is no template changes nothing and says so.
    const QString bad = mediaFiles.bytes(QStringLiteral("kaputt.vlt"), "kein Muster");
    files.answer(bad);
    d->OnLoadTemplate();
    // The 3 from the good template must still be there, which shows that the failed load did not
    // reset the control.
    EXPECT_EQ(a->GetProperty(vorlo::DISPID_SHAPE).toI2(), 3);
    ASSERT_EQ(boxes.shown.size(), 1);
    EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Error opening file %1").arg(bad));
}

TEST_F(SeitenTest, F1OnAPageOpensItsHelpLinkElseItsContext) {
    const struct {
        // Each row opens another class of page, so the opening is kept as a function. It runs when
        // its row is due, after the settings have been reset.
        std::function<std::unique_ptr<CPropSubDlg>()> open;
        int link;
        unsigned context;
    } cases[] = {
        {[this] { return open<CShapeDlg>(); }, 1, 10},     {[this] { return open<CColorDlg>(); }, 1, 153},
        {[this] { return open<CResourceDlg>(); }, 7, 157}, {[this] { return open<CHyperlinkDlg>(); }, 8, 158},
        {[this] { return open<CPictDlg>(); }, 1, 154},     {[this] { return open<CTextureDlg>(); }, 1, 156},
    };
    for (const auto& c : cases) {
        // The link set at the end of the previous round would otherwise answer the first F1 of
        // this one, and no help would be recorded.
        CVorloCtrl::ResetSharedSettings();
        help.shown.clear();
        opener.opened.clear();
        const std::unique_ptr<CPropSubDlg> dlg = c.open();
        QTest::keyClick(dlg.get(), Qt::Key_F1);
        ASSERT_EQ(help.shown.size(), 1) << c.context;
        EXPECT_EQ(help.shown[0].context, c.context);
        a->SetHelpLink(std::int16_t(c.link), QStringLiteral("https://example.org/hilfe.html"));
        QTest::keyClick(dlg.get(), Qt::Key_F1);
        EXPECT_EQ(help.shown.size(), 1) << c.context;
        EXPECT_EQ(opener.opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/hilfe.html"))}) << c.context;
    }
}

TEST(TabColours, ShadesAreCutAndCapped) {
    // 0x80 is 128, and 128 times 0.9 is 115.2. The fraction is cut, which leaves 115 or 0x73 in
    // each channel.
    EXPECT_EQ(ScaleColorDown(0x808080, 0.9), 0x737373u);
    // 200 times 1.4 is 280, which is held at 255 and does not run over into the next channel.
    EXPECT_EQ(ScaleColorUp(RGB(200, 200, 200), 1.4), 0xFFFFFFu);
    EXPECT_EQ(ScaleColorUp(RGB(100, 10, 0), 1.4), RGB(140, 14, 0));
    EXPECT_EQ(ScaleColorDown(RGB(100, 10, 0), 1.5), RGB(100, 10, 0)); // factors above 1 count as 1
    EXPECT_EQ(ScaleColorUp(RGB(100, 10, 0), 0.5), RGB(100, 10, 0));   // and below 1 as 1
}

TEST(TabColours, TheTabsTakeTheirShadesFromTheDrawFlags) {
    CPageTabCtrl tabs;
    tabs.SetBkColor(int(RGB(200, 100, 50)));
    // With 31 both shades come from the own colour (200, 100, 50): (180, 90, 45) unselected and
    // (255, 140, 70) selected, the 280 being capped. With 0 both come from the button face. Flag 1
    // alone puts the own colour, unscaled, on the unselected tabs, and adding 4 lightens the face
    // on the selected one.
    const struct {
        int flags;
        COLORREF unselected, selected;
    } cases[] = {
        {31, ScaleColorDown(RGB(200, 100, 50), 0.9), ScaleColorUp(RGB(200, 100, 50), 1.4)},
        {0, ScaleColorDown(SysColorBtnFace(), 0.9), SysColorBtnFace()},
        {1, RGB(200, 100, 50), SysColorBtnFace()},
        {1 | 4, RGB(200, 100, 50), ScaleColorUp(SysColorBtnFace(), 1.4)},
    };
    for (const auto& c : cases) {
        SetTabDrawFlags(true, c.flags);
        EXPECT_EQ(tabs.GetTabBkColor(false), c.unselected) << c.flags;
        EXPECT_EQ(tabs.GetTabBkColor(true), c.selected) << c.flags;
    }
    // With false as first argument the flags read back as 0, even though 31 is passed along.
    SetTabDrawFlags(false, 31);
    EXPECT_EQ(TabDrawFlags(), 0);
    // An unknown look is refused and the current one stays.
    EXPECT_FALSE(tabs.SetLook(3));
    EXPECT_EQ(tabs.Look(), 0);
}

TEST(PageTabs, PagesAreHostedInTheDisplayArea) {
    CPageTabCtrl tabs;
    tabs.resize(400, 300);
    auto* first = new QWidget;
    auto* second = new QWidget;
    EXPECT_EQ(tabs.AddPage(QStringLiteral("Eins"), 7, first), 0);
    // A page without a widget gets -1 and uses up no position, so the next page is number 1. The
    // codes 7 and 9 differ from the positions on purpose, to show that the two are kept apart.
    EXPECT_EQ(tabs.AddPage(QStringLiteral("Leer"), 8, nullptr), -1);
    EXPECT_EQ(tabs.AddPage(QStringLiteral("Zwei"), 9, second), 1);
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(tabs.PageCode(1), 9);
    tabs.show();
    // A border of 4 runs round the display area: 400 - 8 = 392 wide, and 300 - 8 = 292 less the
    // tab row high, starting below that row.
    const QRect place(4, 4 + tabs.TabHeight(), 392, 292 - tabs.TabHeight());
    EXPECT_EQ(first->geometry(), place);
    EXPECT_TRUE(first->isVisible());
    EXPECT_FALSE(second->isVisible());

    // Two pages have positions 0 and 1, so 2 is refused. Selecting 0 succeeds although that page
    // is already on display.
    EXPECT_FALSE(tabs.SelectPage(2));
    EXPECT_TRUE(tabs.SelectPage(0));
    EXPECT_TRUE(tabs.SelectPage(1));
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(second->geometry(), place);

    // A click on a tab selects it.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.GetItemRect(0).center());
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_TRUE(first->isVisible());
}

// The control paints all of itself: the rows above the unselected tabs take the background colour.
TEST(PageTabs, TheBandAboveTheUnselectedTabsIsPainted) {
    CPageTabCtrl tabs;
    tabs.resize(300, 120);
    tabs.SetBkColor(int(RGB(200, 100, 50)));
    tabs.SetLook(2);
    SetTabDrawFlags(true, 31);
    tabs.AddPage(QStringLiteral("Eins"), 0, new QWidget);
    tabs.AddPage(QStringLiteral("Zwei"), 1, new QWidget);
    tabs.AddPage(QStringLiteral("Drei"), 2, new QWidget);
    tabs.show();
    const QImage image = tabs.grab().toImage();
    // Nothing has been selected, so tab 0 is the current one and the other two are unselected.
    const QRect unselected = tabs.GetItemRect(1).united(tabs.GetItemRect(2));
    // If the unselected tabs started at row 0, the loop below would check no pixel and the test
    // would pass without having seen anything.
    ASSERT_GT(unselected.top(), 0);
    for (int y = 0; y < unselected.top(); ++y)
        for (int x = unselected.left(); x <= unselected.right(); ++x)
            ASSERT_EQ(image.pixel(x, y), qRgb(200, 100, 50)) << x << "," << y;
    SetTabDrawFlags(false, 0);
}

TEST_F(SeitenTest, ThePropertiesVerbOpensTheFrameInDesignModeOnly) {
    CVorloPages::Install();
    QString title, tab;
    testhilfen::am_modalen_Dialog([&](QWidget* modal) {
        title = modal->windowTitle();
        // The general page inside the frame has renamed the frame's OK button, so the caption also
        // shows that the page was created there.
        if (QWidget* close = modal->findChild<QWidget*>(pages::ItemName(1)))
            tab = dynamic_cast<QPushButton*>(close)->text();
        modal->close();
    });
    EXPECT_EQ(a->doVerb(com::Control::OLEIVERB_PROPERTIES, &container), com::S_OK);
    EXPECT_EQ(title, QStringLiteral("Vorlo Properties"));
    EXPECT_EQ(tab, QStringLiteral("Close"));
    EXPECT_EQ(a->doVerb(0, &container), com::OLEOBJ_S_INVALIDVERB);

    struct RunSite : DesignSite {
        bool userMode() const override { return true; }
    } run;
    // The same verb now meets a site that reports user mode. No callback is registered, as no
    // dialog may open.
    a->setClientSite(&run);
    EXPECT_EQ(a->doVerb(com::Control::OLEIVERB_PROPERTIES, &container), com::OLEOBJ_S_CANNOT_DOVERB_NOW);
    // run ends with this test while a belongs to the fixture, so the design site is put back
    // before run goes out of scope.
    a->setClientSite(&site);
    CVorloPages::Uninstall();
}

TEST_F(SeitenTest, TheAboutBoxIsShownOnceTheDialogsAreInstalled) {
    com::Args none;
    com::Variant result;
    // Before Install the member is known but has nothing to show. This check relies on earlier
    // tests having uninstalled the dialogs again.
    EXPECT_EQ(a->invoke(-552, com::Invoke::Method, none, &result), com::E_NOTIMPL);
    CVorloPages::Install();
    QString title;
    testhilfen::am_modalen_Dialog([&](QWidget* modal) {
        title = modal->windowTitle();
        modal->close();
    });
    EXPECT_EQ(a->invoke(-552, com::Invoke::Method, none, &result), com::S_OK);
    EXPECT_EQ(title, QStringLiteral("About Bevelio"));
    CVorloPages::Uninstall();
}

TEST(PageClasses, TheGeneralPageIsMadeAndTheBaseClassMakesNothing) {
    void* pv = nullptr;
    ASSERT_EQ(CVorloPages::GetClassObject(CLSID_VorloPropPage, com::IID_IClassFactory, &pv), com::S_OK);
    // The class object arrives with a reference already counted for the caller. adopt takes that
    // one over, where an ordinary Ptr would add a second and leave the object alive.
    const auto factory = com::Ptr<com::ClassFactory>::adopt(static_cast<com::ClassFactory*>(pv));
    void* made = nullptr;
    ASSERT_EQ(factory->createInstance(com::IID_IPropertyPage, &made), com::S_OK);
    // The void pointer is the interface that was asked for by its id, so it may be cast to exactly
    // that type and no other.
    const auto made_page = com::Ptr<com::PropertyPage>::adopt(static_cast<com::PropertyPage*>(made));
    EXPECT_EQ(made_page->title(), QStringLiteral("General"));
    EXPECT_EQ(CVorloModule::CanUnloadNow(), com::S_FALSE); // a page keeps the library

    ASSERT_EQ(CVorloPages::GetClassObject(CLSID_COlePropertyPageEnh, com::IID_IClassFactory, &pv), com::S_OK);
    const auto base = com::Ptr<com::ClassFactory>::adopt(static_cast<com::ClassFactory*>(pv));
    // The base class does have a factory, so the request above succeeds; it is only the making of
    // an object that fails.
    EXPECT_TRUE(com::FAILED(base->createInstance(com::IID_IUnknown, &made)));
    // CLSID_Vorlo is turned down here, so this entry point does not hand out a factory for each
    // class id it is given.
    EXPECT_EQ(CVorloPages::GetClassObject(CLSID_Vorlo, com::IID_IClassFactory, &pv), com::CLASS_E_CLASSNOTAVAILABLE);
}
