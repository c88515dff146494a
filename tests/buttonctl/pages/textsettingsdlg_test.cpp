/*
 * Drives the text settings page over the fixture's two controls, a and b, and reads back what it
 * wrote through each control's text descriptors. The page fills itself when it opens, so a test
 * prepares the controls first, opens the page, then works its widgets by numeric item id. Edits
 * take effect at once, without a confirming step. Position 0 is the caption and position 1 the
 * text at the left top. Modified flags are cleared just before the step under test, so that a flag
 * found set afterwards belongs to that step.
 */
#include "seiten_umgebung.h"

#include "buttonctl/control/vorlo_subobjects.h"
#include "buttonctl/pages/fontcombo.h"
#include "buttonctl/pages/textsettingsdlg.h"
#include "buttonctl/render/color.h"

#include "tests/support/schriften.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTextEdit>
#include <QtTest/QTest>

#include <set>

namespace {

using D = CTextDescriptor;

// The control's text descriptor of a position, as a container reaches it.
com::Ptr<com::Dispatch> descriptor(CVorloCtrl& c, int position) {
    // The descriptors start at sub-object 6: position 0 is sub-object 6, position 1 is sub-object
    // 7.
    return com::query<com::Dispatch>(c.SubObject(6 + position).get());
}
// A member of the descriptor of a position.
com::Variant get(CVorloCtrl& c, int position, com::DispId id) {
    const com::Variant v = com::getProperty(*descriptor(c, position), id);
    // The check is not fatal: the empty value is still returned, and the callers' conversions then
    // fall back to their defaults.
    EXPECT_FALSE(v.isEmpty()) << "member " << id;
    return v;
}
// Writes past the page, straight into the control, which lets a test prepare states that the page
// itself would refuse or cut.
void put(CVorloCtrl& c, int position, com::DispId id, const com::Variant& value) {
    EXPECT_EQ(com::putProperty(*descriptor(c, position), id, value), com::S_OK);
}
// -999 marks a value that does not convert. No test expects it, so a failed conversion cannot pass
// for a real 0 or -1.
int i2(CVorloCtrl& c, int position, com::DispId id) { return get(c, position, id).toI2().value_or(-999); }
// The fallback is -2 because -1 is a real value here: it is how an undefined colour is stored.
std::int32_t colour(CVorloCtrl& c, int position, com::DispId id) { return get(c, position, id).toI4().value_or(-2); }

// The nine position items and the angle items.
const std::vector<int> kPositionItems = {425, 257, 355, 356, 357, 358, 258, 259, 260, 261};
const std::vector<int> kAngleItems = {281, 370, 371};
// 402 and 208 are the swatch and the button of the pressed colour, used again in
// TheSwatchesEditTheirColours.
const std::vector<int> kPressedItems = {415, 402, 208};

} // namespace

// Opens the page once for each style and checks the three item groups in both directions: the
// listed groups must be hidden and the others must not be. For style 3 that means the angle edit
// 370 is hidden while the position item 355 stays.
TEST_F(SeitenTest, TheStyleDecidesWhichTextItemsShow) {
    struct Case {
        int style;
        std::vector<std::vector<int>> hidden;
    };
    const Case cases[] = {
        {0, {}},
        {3, {kAngleItems, kPressedItems}},
        {4, {kAngleItems, kPressedItems}},
        {5, {kPositionItems, kAngleItems}},
        {7, {kPressedItems}},
    };
    for (const Case& c : cases) {
        page->OnStyleClicked(c.style);
        // Cleared after the style is set and before the page opens, so that only filling the page
        // could set it again.
        a->setModifiedFlag(false);
        auto dlg = open<CTextSettingsDlg>();
        EXPECT_FALSE(a->isModified()) << "filling the page writes nothing, style " << c.style;
        // The groups are flattened into one set, so membership gives the expected state of each
        // id. isHidden is used because it reports an explicit hide even while the dialog itself is
        // not on the screen, where isVisible would be false for all items.
        std::set<int> hidden;
        for (const auto& ids : c.hidden) hidden.insert(ids.begin(), ids.end());
        for (const auto& ids : {kPositionItems, kAngleItems, kPressedItems})
            for (int id : ids)
                EXPECT_EQ(item(dlg.get(), id)->isHidden(), hidden.count(id) == 1) << c.style << " item " << id;
        EXPECT_FALSE(item(dlg.get(), 238)->isHidden());
    }

    // Style 5 edits the caption only.
    page->OnStyleClicked(5);
    auto dlg = open<CTextSettingsDlg>();
    // No button is pressed afterwards: the change of the text alone carries it to both controls.
    itemAs<QTextEdit>(dlg.get(), 238)->setPlainText(QStringLiteral("Nur die Beschriftung"));
    EXPECT_EQ(a->GetCaption(), QStringLiteral("Nur die Beschriftung"));
    EXPECT_EQ(b->GetCaption(), QStringLiteral("Nur die Beschriftung"));
}

namespace {

// The width an item's text takes, with the box of a check box before it.
int needed(QWidget* w) {
    // A check box needs its indicator and the gap after it as well as its text, both taken from
    // the widget's own style.
    if (auto* check = qobject_cast<QCheckBox*>(w))
        return w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
               w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
               w->fontMetrics().horizontalAdvance(check->text());
    // Whatever is not a check box is taken to be a label. The cast gives null for other widgets,
    // so callers may pass these two kinds only.
    return w->fontMetrics().horizontalAdvance(qobject_cast<QLabel*>(w)->text());
}

} // namespace

// Each colour of the text's background stands on the row of its check box with a caption "Color:"
// between the box and the swatch, and nothing of the row is cut off; no caption of a colour is cut
// either. Tried with two font sets whose widths differ.
TEST_F(SeitenTest, TheBackgroundColoursHaveTheirCaptions) {
    for (const auto satz : {testhilfen::Schriftsatz::DejaVu, testhilfen::Schriftsatz::Liberation}) {
        SCOPED_TRACE(testhilfen::Name(satz).toStdString());
        // Lives for one round and is declared before the page, so the page is built under this
        // font set and destroyed before the font set goes.
        testhilfen::Anwendungsschrift schrift(satz);
        auto dlg = open<CTextSettingsDlg>();
        // QFontInfo names the font really in use, not the one requested. Without this check a
        // silent substitution could let both rounds measure the same font.
        ASSERT_EQ(QFontInfo(dlg->font()).family(), testhilfen::Familie(satz));
        std::vector<QLabel*> captions;
        for (QLabel* l : dlg->findChildren<QLabel*>()) {
            if (l->text() == QStringLiteral("Color:")) captions.push_back(l);
            // The missing first letter makes this match both "Color" and "color", so longer
            // captions are measured along with the plain "Color:".
            if (l->text().contains(QStringLiteral("olor"))) {
                EXPECT_LE(needed(l), l->width()) << l->text().toStdString();
            }
        }
        // One caption for each of the three rows below. The check is fatal because the search by
        // row relies on it.
        ASSERT_EQ(captions.size(), 3u);
        struct Row {
            int check, swatch, button;
        };
        for (const Row& r : {Row{375, 404, 203}, Row{377, 405, 204}, Row{378, 408, 209}}) {
            const QRect check = item(dlg.get(), r.check)->geometry();
            const QRect swatch = item(dlg.get(), r.swatch)->geometry();
            // Finds the caption by place, as all three have the same text: same top edge as the
            // check box, between it and the swatch. QRect::right() is left + width - 1, so a box
            // at 10 with width 50 ends at 59 and the caption must start at 60 or later. The
            // rectangles are relative to the parent, so this holds only while the widgets are
            // siblings.
            const auto beside = std::find_if(captions.begin(), captions.end(), [&](QLabel* l) {
                const QRect c = l->geometry();
                return c.top() == check.top() && c.left() > check.right() && c.right() < swatch.left();
            });
            // Fatal for this test, since a row without its caption breaks the layout the remaining
            // checks describe.
            ASSERT_NE(beside, captions.end()) << r.check;
            EXPECT_LE(needed(item(dlg.get(), r.check)), check.width()) << r.check << " shows its whole text";
            EXPECT_GE(swatch.width(), 4) << r.check;
            EXPECT_LT(swatch.right(), item(dlg.get(), r.button)->geometry().left()) << r.check;
            EXPECT_LE(item(dlg.get(), r.button)->geometry().right(), dlg->width()) << r.check;
        }
    }
}

TEST_F(SeitenTest, TheEffectDecidesTheFactorsRange) {
    // On loading: effect 3 takes factors up to 5, effects 4..7 up to 4; the control keeps its own
    // until the user changes something.
    struct Load {
        int effect, factor;
        QString shown;
        bool enabled;
    };
    // In {4, 5, "4", true} the control holds factor 5, the page shows 4 and the control must still
    // read 5 afterwards. For effect 2 the factor is disabled and the empty text is not compared.
    const Load loads[] = {
        {3, 5, "5", true}, {4, 5, "4", true}, {7, 5, "4", true}, {5, 3, "3", true}, {2, 5, "", false},
    };
    for (const Load& l : loads) {
        for (CVorloCtrl* c : {a.get(), b.get()}) {
            put(*c, 0, D::SPECIAL_EFFECT, std::int16_t(l.effect));
            // The descriptor accepts 5 for effects 4 and 7 too; the limit of 4 is applied by the
            // page.
            put(*c, 0, D::SPECIAL_EFFECT_FACTOR, std::int16_t(l.factor));
        }
        auto dlg = open<CTextSettingsDlg>();
        // The index in the list is the effect's number, so the order of the entries matters.
        EXPECT_EQ(itemAs<QComboBox>(dlg.get(), 279)->currentIndex(), l.effect);
        EXPECT_EQ(item(dlg.get(), 271)->isEnabled(), l.enabled) << l.effect;
        EXPECT_EQ(item(dlg.get(), 272)->isEnabled(), l.enabled) << l.effect;
        if (l.enabled) {
            EXPECT_EQ(itemAs<QLineEdit>(dlg.get(), 271)->text(), l.shown) << l.effect;
        }
        EXPECT_EQ(i2(*a, 0, D::SPECIAL_EFFECT_FACTOR), l.factor) << "loading writes nothing, effect " << l.effect;
    }

    // On choosing: the halo cuts a factor of 5 to 4 on every control, "Floating" keeps it.
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        // Starts from effect 0 so that choosing 3 below is a real change; a combo box sends no
        // change signal for the index it already has.
        put(*c, 0, D::SPECIAL_EFFECT, std::int16_t(0));
        put(*c, 0, D::SPECIAL_EFFECT_FACTOR, std::int16_t(5));
    }
    auto dlg = open<CTextSettingsDlg>();
    auto* effect = itemAs<QComboBox>(dlg.get(), 279);
    auto* factor = itemAs<QLineEdit>(dlg.get(), 271);
    effect->setCurrentIndex(3);
    EXPECT_TRUE(factor->isEnabled());
    factor->setText(QStringLiteral("5"));
    EXPECT_EQ(i2(*a, 0, D::SPECIAL_EFFECT), 3);
    EXPECT_EQ(i2(*b, 0, D::SPECIAL_EFFECT_FACTOR), 5);
    // Going from 3 to 4 lowers the upper limit from 5 to 4. The page must correct the edit and
    // also write the cut factor to both controls.
    effect->setCurrentIndex(4);
    EXPECT_EQ(factor->text(), QStringLiteral("4"));
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        EXPECT_EQ(i2(*c, 0, D::SPECIAL_EFFECT), 4);
        EXPECT_EQ(i2(*c, 0, D::SPECIAL_EFFECT_FACTOR), 4);
    }
    factor->setText(QStringLiteral("5")); // refused: the halo goes up to 4
    EXPECT_EQ(i2(*a, 0, D::SPECIAL_EFFECT_FACTOR), 4);
    // With effect 3 again a valid entry is taken, so the refused one has not blocked the edit.
    effect->setCurrentIndex(3);
    factor->setText(QStringLiteral("2"));
    EXPECT_EQ(i2(*a, 0, D::SPECIAL_EFFECT_FACTOR), 2);
    effect->setCurrentIndex(1);
    EXPECT_FALSE(factor->isEnabled());
    EXPECT_FALSE(item(dlg.get(), 280)->isEnabled());
}

TEST_F(SeitenTest, TheSolidBackColourWaitsForAnUprightText) {
    // The solid background is on from the start, which leaves the angle as the one condition that
    // varies in the first half.
    for (CVorloCtrl* c : {a.get(), b.get()}) put(*c, 0, D::SOLID_BACK, true);
    auto dlg = open<CTextSettingsDlg>();
    auto* angle = itemAs<QLineEdit>(dlg.get(), 370);
    // 203 is the button of the solid background's colour, 378 the check box of the background's
    // shadow. Both must follow the angle together.
    auto enabled = [&] { return std::pair{item(dlg.get(), 203)->isEnabled(), item(dlg.get(), 378)->isEnabled()}; };
    EXPECT_EQ(enabled(), std::pair(true, true));
    angle->setText(QStringLiteral("30"));
    EXPECT_EQ(i2(*b, 0, D::ANGLE), 30);
    EXPECT_EQ(enabled(), std::pair(false, false));
    angle->setText(QStringLiteral("0"));
    EXPECT_EQ(enabled(), std::pair(true, true));

    // A text at an angle opens the page with them disabled; without a solid background too.
    angle->setText(QStringLiteral("-45"));
    // The second page takes the angle from the control, where the first page has just written -45,
    // so this tests the state on loading and not on typing.
    auto again = open<CTextSettingsDlg>();
    EXPECT_FALSE(item(again.get(), 203)->isEnabled());
    itemAs<QCheckBox>(again.get(), 375)->click();
    // The fallback is true so that a value that does not convert fails the check.
    EXPECT_FALSE(get(*a, 0, D::SOLID_BACK).toBool().value_or(true));
    // The text is upright again but the background is off: the button needs both conditions.
    itemAs<QLineEdit>(again.get(), 370)->setText(QStringLiteral("0"));
    EXPECT_FALSE(item(again.get(), 203)->isEnabled()) << "no solid background";

    // The border colour follows the border.
    EXPECT_FALSE(item(again.get(), 204)->isEnabled());
    itemAs<QCheckBox>(again.get(), 377)->click();
    EXPECT_TRUE(item(again.get(), 204)->isEnabled());
}

// Runs a table of edits on the text at the left top. After each one both controls must hold the
// new value and be marked modified, while the caption's own text and font stay untouched. The
// cases share one page and run in order, so the state left by one is the start of the next.
TEST_F(SeitenTest, EveryEditReachesTheShownTextOfBothControls) {
    auto dlg = open<CTextSettingsDlg>();
    // Left top: the caption stays as it is.
    const QString caption = a->GetCaption();
    itemAs<QRadioButton>(dlg.get(), 355)->click();
    EXPECT_EQ(dlg->Position(), 1);
    for (int id : {359, 273, 274, 429, 430, 431, 432})
        EXPECT_FALSE(item(dlg.get(), id)->isEnabled()) << "the caption's own item " << id;

    // edit works the page; done looks at one control and is called for a and for b.
    struct Case {
        const char* what;
        std::function<void(QWidget*)> edit;
        std::function<bool(CVorloCtrl&)> done;
    };
    // The returned function outlives this call, so id and t are captured by value. Only the
    // pointer is kept for t, which is why it must be a string literal.
    auto text = [&](int id, const char* t) {
        return [id, t](QWidget* d) { itemAs<QLineEdit>(d, id)->setText(QString::fromUtf8(t)); };
    };
    auto click = [](int id) { return [id](QWidget* d) { itemAs<QAbstractButton>(d, id)->click(); }; };
    auto is = [](com::DispId id, int value) { return [id, value](CVorloCtrl& c) { return i2(c, 1, id) == value; }; };
    // toBool gives an optional, and an empty one equals neither true nor false, so a failed
    // conversion does not pass even where false is expected.
    auto on = [](com::DispId id, bool value) {
        return [id, value](CVorloCtrl& c) { return get(c, 1, id).toBool() == value; };
    };
    // The last face in the list; more than one face is needed for it to differ from the first.
    const int otherFace = itemAs<QComboBox>(dlg.get(), 396)->count() - 1;
    ASSERT_GT(otherFace, 0) << "the system has fonts";
    const QString face = itemAs<QComboBox>(dlg.get(), 396)->itemText(otherFace);
    // A click toggles, so the expected value also tells the start: the shadow and "visible" begin
    // on, the other switches off. The shadow case must stay before the angle case, because a text
    // at an angle disables item 378 and click() does nothing on a disabled button.
    const Case cases[] = {
        {"text", [](QWidget* d) { itemAs<QTextEdit>(d, 238)->setPlainText(QStringLiteral("oben\nlinks")); },
         [](CVorloCtrl& c) { return get(c, 1, D::TEXT).toString() == QStringLiteral("oben\nlinks"); }},
        {"offset x", text(267, "-12"), is(D::OFFSET_X, -12)},
        {"offset y", text(268, "99"), is(D::OFFSET_Y, 99)},
        {"solid background", click(375), on(D::SOLID_BACK, true)},
        {"background shadow", click(378), on(D::SOLID_BACK_SHADOW, false)},
        {"angle", text(370, "-180"), is(D::ANGLE, -180)},
        {"transparency", text(372, "200"), is(D::TRANSPARENT_FACTOR, 200)},
        {"visible", click(446), on(D::VISIBLE, false)},
        {"antialias", click(376), on(D::ANTIALIAS, true)},
        {"double space", click(1072), on(D::DOUBLE_SPACE, true)},
        {"border", click(377), on(D::BORDER, true)},
        {"face", [otherFace](QWidget* d) { itemAs<QComboBox>(d, 396)->setCurrentIndex(otherFace); },
         [face](CVorloCtrl& c) { return c.TextFont(1).family() == face; }},
        {"size", text(406, "24"), [](CVorloCtrl& c) { return c.TextFont(1).pointSize() == 24; }},
        {"bold", click(398), [](CVorloCtrl& c) { return c.TextFont(1).weight() == QFont::Bold; }},
        {"italic", click(399), [](CVorloCtrl& c) { return c.TextFont(1).italic(); }},
        {"underline", click(400), [](CVorloCtrl& c) { return c.TextFont(1).underline(); }},
        {"strikethrough", click(401), [](CVorloCtrl& c) { return c.TextFont(1).strikeOut(); }},
    };
    for (const Case& c : cases) {
        // Cleared for each case, otherwise the first edit would keep the flag set for all that
        // follow.
        for (CVorloCtrl* control : {a.get(), b.get()}) control->setModifiedFlag(false);
        c.edit(dlg.get());
        for (CVorloCtrl* control : {a.get(), b.get()}) {
            EXPECT_TRUE(c.done(*control)) << c.what;
            EXPECT_TRUE(control->isModified()) << c.what;
        }
    }
    EXPECT_EQ(a->GetCaption(), caption);
    EXPECT_EQ(a->TextFont(0), b->TextFont(0));
    // The size 24 was given to position 1 and must not appear in the caption's font.
    EXPECT_NE(a->TextFont(0).pointSize(), 24);

    // Out of range writes nothing.
    itemAs<QLineEdit>(dlg.get(), 406)->setText(QStringLiteral("5"));
    EXPECT_EQ(a->TextFont(1).pointSize(), 24);
    // A lone minus is what the edit holds while "-12" is being typed; it is no number yet, so the
    // offset keeps its last valid value.
    itemAs<QLineEdit>(dlg.get(), 267)->setText(QStringLiteral("-"));
    EXPECT_EQ(i2(*b, 1, D::OFFSET_X), -12);

    // Back to the caption: the page shows its settings, the button's items are its own again.
    itemAs<QRadioButton>(dlg.get(), 257)->click();
    EXPECT_EQ(itemAs<QTextEdit>(dlg.get(), 238)->toPlainText(), caption);
    EXPECT_EQ(itemAs<QLineEdit>(dlg.get(), 406)->text(), QString::number(a->TextFont(0).pointSize()));
    // Bold was set for position 1 only, so the button must come up again when the page returns to
    // the caption.
    EXPECT_FALSE(itemAs<QPushButton>(dlg.get(), 398)->isChecked());
    itemAs<QLineEdit>(dlg.get(), 273)->setText(QStringLiteral("50"));
    // The right alignment, stored as 2 on both controls.
    itemAs<QPushButton>(dlg.get(), 432)->click();
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        EXPECT_EQ(c->GetProperty(vorlo::DISPID_CAPTIONWORDWRAPPERC).toI2(), 50);
        EXPECT_EQ(c->GetProperty(vorlo::DISPID_TEXTCAPTIONALIGNMENT).toI2(), 2);
    }
    // The mask drops the vertical flags that may be combined with the horizontal ones.
    EXPECT_EQ(itemAs<QTextEdit>(dlg.get(), 238)->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignRight);
    EXPECT_EQ(a->GetCaption(), caption) << "the alignment is no edit of the text";
}

TEST_F(SeitenTest, LoadFromControlReadsWhatChangedMeanwhile) {
    auto dlg = open<CTextSettingsDlg>();
    put(*a, 0, D::TEXT, QStringLiteral("Vorlage"));
    put(*a, 0, D::OFFSET_Y, std::int16_t(-7));
    a->SetProperty(vorlo::DISPID_TEXTCAPTIONALIGNMENT, std::int16_t(1));
    // The lines above changed a, so b is the one whose flag can show a write made while loading.
    b->setModifiedFlag(false);
    dlg->LoadFromControl();
    EXPECT_EQ(itemAs<QTextEdit>(dlg.get(), 238)->toPlainText(), QStringLiteral("Vorlage"));
    EXPECT_EQ(itemAs<QLineEdit>(dlg.get(), 268)->text(), QStringLiteral("-7"));
    // Alignment 1 belongs to button 431, as 2 belongs to 432.
    EXPECT_TRUE(itemAs<QPushButton>(dlg.get(), 431)->isChecked());
    EXPECT_FALSE(b->isModified()) << "loading writes nothing";
}

TEST_F(SeitenTest, TheSwatchesEditTheirColours) {
    // colour is the index for ColorOf, read fetches the stored value from a control, and
    // undefinable tells whether a double click may clear it to -1.
    struct Case {
        int colour, swatch, button;
        std::function<std::int32_t(CVorloCtrl&)> read;
        bool undefinable;
    };
    auto of = [](com::DispId id) { return [id](CVorloCtrl& c) { return colour(c, 0, id); }; };
    // The disabled colour is the exception in this table: it is read from a property of the
    // control itself, the others from the caption's descriptor.
    const Case cases[] = {
        {CTextSettingsDlg::Normal, 205, 202, of(D::COLOR_NORMAL), false},
        {CTextSettingsDlg::MouseOver, 403, 210, of(D::COLOR_MOUSE_OVER), true},
        {CTextSettingsDlg::Pressed, 402, 208, of(D::COLOR_PRESSED), true},
        {CTextSettingsDlg::SolidBack, 404, 203, of(D::COLOR_SOLID_BACK), false},
        {CTextSettingsDlg::Border, 405, 204, of(D::COLOR_BORDER), false},
        {CTextSettingsDlg::Disabled, 207, 206, [](CVorloCtrl& c) { return i4(c, vorlo::DISPID_FORECOLORDISABLED); },
         false},
        {CTextSettingsDlg::BackShadow, 408, 209, of(D::COLOR_SOLID_BACK_SHADOW), false},
        {CTextSettingsDlg::Highlight, 409, 211, of(D::COLOR_HIGHLIGHT), true},
        {CTextSettingsDlg::Shadow, 411, 213, of(D::COLOR_SHADOW), true},
        {CTextSettingsDlg::Halo, 410, 212, of(D::COLOR_HALO), false},
    };
    // Every colour button is enabled: a solid background and a border.
    for (CVorloCtrl* c : {a.get(), b.get()}) {
        put(*c, 0, D::SOLID_BACK, true);
        put(*c, 0, D::BORDER, true);
    }
    auto dlg = open<CTextSettingsDlg>();
    std::int32_t chosen = 0x102030;
    for (const Case& c : cases) {
        const std::int32_t before = c.read(*a);
        // No value stands for Cancel.
        colours.answer(std::nullopt);
        itemAs<QPushButton>(dlg.get(), c.button)->click();
        EXPECT_EQ(c.read(*a), before) << "Cancel changes nothing, swatch " << c.swatch;
        ASSERT_FALSE(colours.asked.isEmpty());
        // Cancelling still has to open the colour dialog, and it must start with the stored
        // colour.
        EXPECT_EQ(colours.asked.back().initial, before) << c.swatch;

        // Gives each swatch a colour of its own: 0x112233 in the first round, 0x122436 in the
        // second. A value left over from another round would not match.
        chosen += 0x010203;
        colours.answer(chosen);
        a->setModifiedFlag(false);
        itemAs<QPushButton>(dlg.get(), c.button)->click();
        EXPECT_EQ(c.read(*a), chosen) << c.swatch;
        EXPECT_EQ(c.read(*b), chosen) << c.swatch;
        EXPECT_TRUE(a->isModified()) << c.swatch;
        // The stored value has red in its lowest byte and QRgb has it in the highest of the three,
        // so 0x112233 is compared as 0x332211. The mask removes the alpha.
        EXPECT_EQ(centreColour(item(dlg.get(), c.swatch)), QColor(ToQColor(chosen)).rgb() & 0xFFFFFF) << c.swatch;

        // A double click undefines the colours the renderer can make up itself.
        QTest::mouseDClick(item(dlg.get(), c.swatch), Qt::LeftButton);
        const std::int32_t expected = c.undefinable ? -1 : chosen;
        EXPECT_EQ(c.read(*a), expected) << c.swatch;
        EXPECT_EQ(c.read(*b), expected) << c.swatch;
        // ColorOf is unsigned, so the cast turns -1 into 0xFFFFFFFF.
        EXPECT_EQ(dlg->ColorOf(c.colour), COLORREF(expected)) << c.swatch;
        // Built from the chosen colour and not from the stored one, which may be -1 by now and
        // names no fill.
        const QRgb fill = QColor(ToQColor(chosen)).rgb() & 0xFFFFFF;
        EXPECT_EQ(crossed(item(dlg.get(), c.swatch), fill), c.undefinable) << c.swatch;
    }
}
