/*
 * Works the colour page on two selected controls, a and b, and checks that its items show what the
 * controls hold and that a choice reaches both of them. A test opens the page, clicks the radio
 * button of the colour to edit and then uses the buttons or fields, which act on the item selected
 * at that moment. The answer of the colour chooser is laid down in colours before the click that
 * asks for it. The site supplies the container's colour and decides between design and run mode.
 */
#include "seiten_umgebung.h"

#include "buttonctl/pages/colordlg.h"
#include "buttonctl/render/color.h"

#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <map>

namespace {

// Reads a surface colour through the control's own method. -2 means that the method gave no colour
// at all, which keeps that case apart from -1, an undefined colour.
std::int32_t surface(CVorloCtrl& c, int element) {
    std::optional<std::int32_t> colour;
    std::optional<std::int16_t> factor, render;
    c.GetSurfaceColor(static_cast<std::int16_t>(element), colour, factor, render);
    return colour.value_or(-2);
}

} // namespace

TEST_F(SeitenTest, TheStyleDecidesWhichColourItemsShow) {
    struct Case {
        int style;
        std::vector<int> shown, hidden;
        const char* normalCaption;
        int disabledAt; // the item whose place "Disabled state" takes, 0: its own
    };
    const std::vector<int> plain = {326, 327, 323};
    const Case cases[] = {
        {0, {319, 320, 321, 322, 324, 325}, {}, "Normal state (Up)", 0},
        {3, {319, 324}, {320, 321, 322, 325}, "Normal state", 321},
        {4, {319, 324}, {320, 321, 322, 325}, "Normal state", 320},
        {5, {319, 320, 322, 324, 325}, {321}, "Normal state (Up)", 0},
        {7, {319, 320, 321}, {322, 324, 325}, "Normal state (Up)", 0},
    };
    // A factor beyond the page's range (the colour object takes up to 8) stays as it is.
    a->SurfaceColorAt(0)->SetGradientFactor(8);
    // The places of the items before any move.
    std::map<int, QRect> places;
    {
        // This page is opened only to note where the two items stand before a style moves
        // anything; it is gone at the end of the block, before the cases open their own.
        auto plainPage = open<CColorDlg>();
        for (int id : {320, 321}) places[id] = item(plainPage.get(), id)->geometry();
    }
    for (const Case& c : cases) {
        page->OnStyleClicked(c.style);
        // The style click may itself mark the control as changed. The flag is cleared after it, so
        // the check below concerns the opening of the page alone.
        a->setModifiedFlag(false);
        auto dlg = open<CColorDlg>();
        EXPECT_FALSE(a->isModified()) << "filling the page writes nothing";
        EXPECT_EQ(a->SurfaceColorAt(0)->GetGradientFactor(), 8);
        for (int id : c.shown) EXPECT_FALSE(item(dlg.get(), id)->isHidden()) << c.style << " item " << id;
        for (int id : plain) EXPECT_FALSE(item(dlg.get(), id)->isHidden()) << c.style << " item " << id;
        for (int id : c.hidden) EXPECT_TRUE(item(dlg.get(), id)->isHidden()) << c.style << " item " << id;
        EXPECT_EQ(itemAs<QRadioButton>(dlg.get(), 319)->text(), c.normalCaption);
        if (c.disabledAt) {
            // Style 3 puts "Disabled state" where item 321 stood and style 4 where item 320 stood.
            // Both items are hidden in these styles, so nothing is covered.
            EXPECT_EQ(item(dlg.get(), 324)->geometry(), places[c.disabledAt]) << c.style;
        }
        EXPECT_TRUE(itemAs<QRadioButton>(dlg.get(), 319)->isChecked());
        EXPECT_TRUE(item(dlg.get(), 305)->isHidden()) << "the normal colour cannot be undefined";
    }
}

TEST_F(SeitenTest, UndefineLeavesTheMouseOverColourToTheRenderer) {
    for (CVorloCtrl* c : {a.get(), b.get()}) c->SetSurfaceColor(1, RGB(0, 0, 255), 4, 1);
    auto dlg = open<CColorDlg>();
    itemAs<QRadioButton>(dlg.get(), 320)->click();
    EXPECT_EQ(dlg->Kind(), 1);
    EXPECT_FALSE(item(dlg.get(), 305)->isHidden());
    // The same blue in the other byte order: RGB(0, 0, 255) is 0xFF0000 as a COLORREF, while a
    // pixel of the picture has blue in its lowest byte.
    EXPECT_EQ(centreColour(item(dlg.get(), 265)), 0x0000FFu);

    itemAs<QPushButton>(dlg.get(), 305)->click();
    EXPECT_EQ(surface(*a, 1), -1);
    EXPECT_EQ(surface(*b, 1), -1);
    EXPECT_EQ(centreColour(item(dlg.get(), 265)), 0x000000u) << "an undefined colour is crossed";
    EXPECT_EQ(surface(*a, 0), surface(*b, 0)) << "the normal colour stays";
}

TEST_F(SeitenTest, GradientSettingsGoToTheSelectedSurfaceOnly) {
    auto dlg = open<CColorDlg>();
    // The interior surface (kind 2) is the renderer's element 3.
    itemAs<QRadioButton>(dlg.get(), 321)->click();
    // The settings reach the controls as they are made; the test presses no button to apply them
    // before it reads the controls.
    itemAs<QComboBox>(dlg.get(), 377)->setCurrentIndex(3);
    itemAs<QLineEdit>(dlg.get(), 302)->setText("6");
    itemAs<QLineEdit>(dlg.get(), 302)->setText("7"); // refused: the factor is 1 to 6
    // Another kind of rendering disables the factor field but must not lose its value: the loop
    // below still finds the 6 in both controls.
    itemAs<QRadioButton>(dlg.get(), 300)->click();
    EXPECT_FALSE(item(dlg.get(), 302)->isEnabled()) << "the factor belongs to the 3-D rendering";
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        // Read straight from the renderer, to compare the interior with its neighbours: the focus
        // and back colours have to keep gradient type 0.
        const CColor& interior = c->Renderer().Params().colorIntern;
        EXPECT_EQ(interior.GetGradientType(), 3);
        EXPECT_EQ(interior.GetGradientFactor(), 6);
        EXPECT_EQ(interior.GetRender3DType(), COLOR_RENDER_BEST_MATCH);
        EXPECT_EQ(c->Renderer().Params().colorFocus.GetGradientType(), 0);
        EXPECT_EQ(c->Renderer().Params().colorBack.GetGradientType(), 0);
    }

    // A plain colour has no gradient: nothing is written.
    itemAs<QRadioButton>(dlg.get(), 326)->click();
    EXPECT_FALSE(item(dlg.get(), 377)->isEnabled());
    a->setModifiedFlag(false);
    // A disabled combo box still takes a new index from code and signals the change, so the page
    // itself has to ignore it when a plain colour is selected.
    itemAs<QComboBox>(dlg.get(), 377)->setCurrentIndex(1);
    EXPECT_FALSE(a->isModified());
    // Kind 2 keeps the 3 it got earlier in this test; the other five never had a gradient.
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(a->SurfaceColorAt(kind)->GetGradientType(), kind == 2 ? 3 : 0);
}

TEST_F(SeitenTest, ChangeWritesTheChosenColourToTheSelectedItem) {
    struct Case {
        int item;
        // Reads the colour back from a control by the way that fits the item: surfaces through
        // GetSurfaceColor, the others through their property.
        std::function<std::int32_t(CVorloCtrl&)> read;
    };
    const Case cases[] = {
        {319, [](CVorloCtrl& c) { return surface(c, 0); }},
        {325, [](CVorloCtrl& c) { return surface(c, 5); }},
        {326, [](CVorloCtrl& c) { return i4(c, vorlo::DISPID_HIGHLIGHTCOLOR); }},
        {327, [](CVorloCtrl& c) { return i4(c, vorlo::DISPID_SHADOWCOLOR); }},
        {323, [](CVorloCtrl& c) { return i4(c, vorlo::DISPID_BACKCOLORCONTAINER); }},
    };
    auto dlg = open<CColorDlg>();
    std::int32_t chosen = 0x102030;
    for (const Case& c : cases) {
        itemAs<QRadioButton>(dlg.get(), c.item)->click();
        const std::int32_t before = c.read(*a);
        // An empty answer stands for Cancel in the colour chooser.
        colours.answer(std::nullopt);
        itemAs<QPushButton>(dlg.get(), 304)->click();
        EXPECT_EQ(c.read(*a), before) << "Cancel changes nothing, item " << c.item;
        ASSERT_FALSE(colours.asked.isEmpty());
        // The chooser has to open on the colour that the page shows for the selected item.
        EXPECT_EQ(colours.asked.back().initial, static_cast<std::int32_t>(dlg->SwatchColor())) << c.item;

        // Every item gets a colour that none before it had, 0x112131 first and 0x122232 next, so a
        // value left over from another item cannot pass.
        chosen += 0x010101;
        colours.answer(chosen);
        // Cleared after the cancelled round, so that only the accepted colour can set the flags
        // again.
        a->setModifiedFlag(false);
        b->setModifiedFlag(false);
        itemAs<QPushButton>(dlg.get(), 304)->click();
        EXPECT_EQ(c.read(*a), chosen) << c.item;
        EXPECT_EQ(c.read(*b), chosen) << c.item;
        // The container learns that the design changed, so that it saves it.
        EXPECT_TRUE(a->isModified() && b->isModified()) << c.item;
        // The conversion brings the colour into the picture's byte order, and the mask drops the
        // alpha byte, which QColor sets to 0xFF.
        EXPECT_EQ(centreColour(item(dlg.get(), 265)), QColor(ToQColor(chosen)).rgb() & 0xFFFFFF) << c.item;
    }
}

// In run mode a container colour applied from the page reaches every selected control's container
// as ContainerChangeColor with the colour chosen, -1 for "Undefine"; while the form is designed no
// container hears of it.
TEST_F(SeitenTest, TheContainerColourFromThePageIsAnnouncedInRunMode) {
    // Holds the control's letter with the arguments in the order of arrival, so the comparisons
    // below also require that a is told before b.
    std::vector<std::pair<char, com::Args>> heard;
    std::vector<com::Ptr<com::EventSink>> sinks;
    for (auto [c, name] : {std::pair{a.get(), 'a'}, std::pair{b.get(), 'b'}}) {
        sinks.push_back(com::make<com::EventSink>());
        // The letter is copied into the lambda because the loop variable is gone when an event
        // arrives; heard is shared by both sinks and taken by reference.
        QObject::connect(sinks.back().get(), &com::EventSink::fired, [&heard, name = name](int id, com::Args& args) {
            if (id == vorlo::EVENT_CONTAINERCHANGECOLOR) heard.emplace_back(name, args);
        });
        std::uint32_t cookie = 0;
        ASSERT_EQ(c->advise(DIID__DVorloEvents, sinks.back(), &cookie), com::S_OK);
    }
    auto dlg = open<CColorDlg>();
    itemAs<QRadioButton>(dlg.get(), 323)->click();
    itemAs<QPushButton>(dlg.get(), 305)->click();
    EXPECT_TRUE(heard.empty()) << "design mode";

    site.user = true;
    // The same button as in design mode, pressed again. The colour is already the container's own,
    // and the event still has to come.
    itemAs<QPushButton>(dlg.get(), 305)->click();
    // The event carries the -1 that was chosen, while the property read below already gives the
    // container's colour that it stands for.
    const com::Args undefined{std::int32_t(-1)};
    EXPECT_EQ(heard, (std::vector<std::pair<char, com::Args>>{{'a', undefined}, {'b', undefined}}));
    EXPECT_EQ(i4(*b, vorlo::DISPID_BACKCOLORCONTAINER), 0xC0C0C0) << "the colour is set as the property sets it";

    heard.clear();
    colours.answer(0x204060);
    itemAs<QPushButton>(dlg.get(), 304)->click();
    const com::Args chosen{std::int32_t(0x204060)};
    EXPECT_EQ(heard, (std::vector<std::pair<char, com::Args>>{{'a', chosen}, {'b', chosen}}));
    EXPECT_EQ(i4(*a, vorlo::DISPID_BACKCOLORCONTAINER), 0x204060);
}

TEST_F(SeitenTest, UndefinedContainerColourIsTheContainersOwn) {
    // Both controls start with a colour that differs from the container's, so finding the
    // container's colour later proves that "Undefine" wrote it.
    setBoth(vorlo::DISPID_BACKCOLORCONTAINER, std::uint32_t(RGB(10, 20, 30)));
    auto dlg = open<CColorDlg>();
    itemAs<QRadioButton>(dlg.get(), 323)->click();
    itemAs<QPushButton>(dlg.get(), 305)->click();
    const std::int32_t ambient = 0xC0C0C0; // the site's colour
    EXPECT_EQ(i4(*a, vorlo::DISPID_BACKCOLORCONTAINER), ambient);
    EXPECT_EQ(i4(*b, vorlo::DISPID_BACKCOLORCONTAINER), ambient);
    // The page must show the resolved colour at once, not a crossed swatch as for an undefined
    // surface.
    EXPECT_EQ(dlg->SwatchColor(), COLORREF(ambient));

    // Highlight and shadow take "undefined" as it is.
    itemAs<QRadioButton>(dlg.get(), 326)->click();
    itemAs<QPushButton>(dlg.get(), 305)->click();
    EXPECT_EQ(i4(*b, vorlo::DISPID_HIGHLIGHTCOLOR), -1);
}
