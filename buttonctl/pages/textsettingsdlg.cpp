/*
 * Edits the text, font, effect, colours and background of one of nine text positions on a button,
 * and the alignment and word wrap of its caption. The radio group sets m_position, through which
 * Descriptor and the font calls find the objects to read and write. LoadFromControl shows the
 * first control's values for that position, and the item handlers write each change to every
 * control. m_loaded is down while code fills the items, and the handlers that write return early
 * then. Colours are also kept in m_colours, from which the colour dialog starts.
 */
#include "buttonctl/pages/textsettingsdlg.h"

#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/control/vorlofont.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/fontcombo.h"
#include "buttonctl/render/color.h"
#include "buttonctl/render/text.h"

#include "platform/forms/colordialog.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

#include <algorithm>
#include <cmath>
#include <functional>
#include <span>
#include <utility>
#include <vector>

namespace {

using TD = CTextDescriptor;
using FO = CFontObject;

// The positions in dialog order; the radio group's values are the positions.
struct PositionItem {
    // An entry's place in the table is the position used throughout the page, from 0 to 8; the
    // item number has no part in it.
    int id;
    const char* caption;
};
// Reordering the entries would make the radio buttons edit other texts: item 258 is position 5
// because it stands sixth, though its number follows that of position 0.
constexpr PositionItem kPositions[] = {
    {257, "Caption"},      {355, "Left Top"},    {356, "Center Top"},    {357, "Right Top"},    {358, "Left Middle"},
    {258, "Right Middle"}, {259, "Left Bottom"}, {260, "Center Bottom"}, {261, "Right Bottom"},
};

// The number edits of the page.
constexpr pages::NumberItem kNumbers[] = {
    {267, 269, TD::OFFSET_X, -99, 99},           {268, 270, TD::OFFSET_Y, -99, 99},
    {271, 272, TD::SPECIAL_EFFECT_FACTOR, 1, 5}, {370, 371, TD::ANGLE, -180, 180},
    {372, 374, TD::TRANSPARENT_FACTOR, 0, 255},  {273, 274, vorlo::DISPID_CAPTIONWORDWRAPPERC, 10, 100},
};
// The table gives the factor's widest range, 1 to 5. ApplyEffectRange and OnNumberChanged lower
// the top to 4 for effects other than the floating one, and both must agree.
constexpr int kFactorEdit = 271;
// The one number that is a property of the control and not of the text descriptor. LoadFromControl
// and OnNumberChanged test for it to pick the right object.
constexpr int kWordWrapEdit = 273;

// The checks and what they switch.
struct CheckItem {
    int id;
    com::DispId dispid;
};
constexpr CheckItem kChecks[] = {
    {446, TD::VISIBLE},    {376, TD::ANTIALIAS}, {1072, TD::DOUBLE_SPACE},
    {375, TD::SOLID_BACK}, {377, TD::BORDER},    {378, TD::SOLID_BACK_SHADOW},
};

// The colours: swatch, "..." button, the property of the descriptor (0: the button's disabled
// text colour), and whether a double click on the swatch undefines it.
struct ColourItem {
    int swatch;
    int button;
    // The id 0 is a marker, not a property: LoadFromControl and EditColor turn to the control
    // itself when they meet it.
    com::DispId dispid;
    bool undefinable;
};
// The rows are found by colour index (Normal, MouseOver and so on), so their order must match
// those constants, as must the order of m_colours.
constexpr std::array<ColourItem, CTextSettingsDlg::kColours> kColourItems{{
    {205, 202, TD::COLOR_NORMAL, false},
    {403, 210, TD::COLOR_MOUSE_OVER, true},
    {402, 208, TD::COLOR_PRESSED, true},
    {404, 203, TD::COLOR_SOLID_BACK, false},
    {405, 204, TD::COLOR_BORDER, false},
    {207, 206, 0, false},
    {408, 209, TD::COLOR_SOLID_BACK_SHADOW, false},
    {409, 211, TD::COLOR_HIGHLIGHT, true},
    {411, 213, TD::COLOR_SHADOW, true},
    {410, 212, TD::COLOR_HALO, false},
}};

// The style buttons: item, bitmap.
constexpr std::pair<int, int> kStyleButtons[] = {{398, 264}, {399, 265}, {400, 266}, {401, 267}};
// The alignment buttons (left, centre, right) and their bitmaps.
constexpr std::pair<int, int> kAlignButtons[] = {{430, 261}, {431, 263}, {432, 262}};
// The items of the caption alone: word wrap and alignment.
constexpr int kCaptionItems[] = {359, 273, 274, 429, 430, 431, 432};

constexpr QRgb kTransparentGrey = 0xFFC0C0C0;

using pages::ColourOf;
using pages::Flag;
using pages::I2;

} // namespace

// Draws the 16 by 16 icons of the alignment and style buttons. An id outside the seven known ones
// gives a null pixmap.
QPixmap CTextSettingsDlg::TextBitmap(int id) {
    QPixmap pm(16, 16);
    pm.fill(QColor::fromRgb(kTransparentGrey));
    QPainter p(&pm);
    // Hard edges: a blend with the transparent grey would leave a seam.
    auto lines = [&p](std::initializer_list<std::pair<int, int>> rows) {
        // Each pair is a start and a width, drawn one pixel high at y 3, 6, 9 and 12. For the
        // centre icon {2, 12} covers x 2 to 13 and {4, 8} covers 4 to 11, so the short rows are
        // inset by 2 on both sides.
        int y = 3;
        for (auto [x, w] : rows) {
            p.fillRect(x, y, w, 1, Qt::black);
            y += 3;
        }
    };
    auto letter = [&p](const char* text, bool bold, bool italic, bool underline, bool strike) {
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(13);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        f.setStrikeOut(strike);
        f.setStyleStrategy(QFont::NoAntialias);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QString::fromLatin1(text));
    };
    switch (id) {
    case 261: lines({{2, 12}, {2, 8}, {2, 12}, {2, 8}}); break; // left
    case 262: lines({{2, 12}, {6, 8}, {2, 12}, {6, 8}}); break; // right
    case 263: lines({{2, 12}, {4, 8}, {2, 12}, {4, 8}}); break; // centre
    case 264: letter("B", true, false, false, false); break;    // bold
    case 265: letter("I", false, true, false, false); break;    // italic
    case 266: letter("U", false, false, true, false); break;    // underline
    case 267: letter("S", false, false, false, true); break;    // strikethrough
    default: return {};
    }
    // The painter has to let go of the pixmap before it is returned; its own destructor would run
    // only after the return value is formed.
    p.end();
    return pm;
}

namespace {

// A row of the colours: its caption (a label, or a check box followed by a label), its swatch and
// its button.
struct ColourRow {
    // Null in the left and the effect rows. FitColourRows reads it for the background rows alone.
    QWidget* check;
    QWidget* caption;
    QWidget* swatch;
    QWidget* button;
};

// Places the colour rows across by the room their texts take in the dialog's font, which differs
// from font to font more than the dialog units do: the left column's captions as wide as the
// widest of them needs, then its swatches and buttons; the right column after it, the background's
// check boxes and their captions as wide as they need, their buttons at the page's right edge and
// their swatches between. The swatches give up width first (down to a few pixels).
void FitColourRows(const pages::DialogUnits& du, std::span<const ColourRow> left, std::span<const ColourRow> background,
                   std::span<const ColourRow> effects) {
    // The widest text of one column, but not less than the template's width, so a narrow font
    // leaves the layout as designed.
    const auto widest = [](std::span<const ColourRow> rows, QWidget* ColourRow::*item, int least) {
        for (const ColourRow& r : rows) least = std::max(least, pages::TextRoom(r.*item));
        return least;
    };
    // These lengths are pixels already, converted from dialog units. Only x positions and widths
    // are computed here; place keeps each item's y and height.
    const int gap = du.x(2), button = du.x(11), minSwatch = du.x(6), pageRight = du.x(300);
    const int leftCaption = widest(left, &ColourRow::caption, du.x(72));
    const int check = widest(background, &ColourRow::check, du.x(75));
    const int colour = widest(background, &ColourRow::caption, du.x(18));
    // The background rows need this much from the right column's start to the page's edge.
    const int backgroundRow = check + colour + minSwatch + gap + button;
    const int x = du.x(78);
    // The width of a left row with its swatch at full size: caption, swatch, gap, button and the
    // space before the right column.
    const int leftRowBefore = leftCaption + du.x(18) + gap + button + du.x(3);
    // What the left swatches give up so that the background rows fit (they keep a few pixels).
    const int short_ = std::max(0, x + leftRowBefore + backgroundRow - pageRight);
    // With template widths the sum is 78 + 106 + 112 = 296 of 300 units, so the swatches keep
    // their 18. Left captions of 80 make it 304: the swatches give up 4 and become 14 wide.
    const int leftSwatch = std::max(minSwatch, du.x(18) - short_);
    // Worked out from the reduced swatch. In the template case this is 78 + 72 + 18 + 2 + 11 + 3 =
    // 184, the column start that OnInitDialog uses.
    const int right = x + leftCaption + leftSwatch + gap + button + du.x(3);
    const auto place = [](QWidget* w, int at, int width) { w->setGeometry(at, w->y(), width, w->height()); };
    for (const ColourRow& r : left) {
        place(r.caption, x, leftCaption);
        place(r.swatch, x + leftCaption, leftSwatch);
        place(r.button, x + leftCaption + leftSwatch + gap, button);
    }
    // Normally 300 - 11 = 289. When the left swatches are at their least and the captions still
    // need more, the buttons move right instead of covering the swatches: left captions of 90 put
    // the column at 190 and the buttons at 291.
    const int buttonX = std::max(pageRight - button, right + check + colour + minSwatch + gap);
    for (const ColourRow& r : background) {
        place(r.check, right, check);
        place(r.caption, right + check, colour);
        place(r.swatch, right + check + colour, buttonX - gap - right - check - colour);
        place(r.button, buttonX, button);
    }
    // The least caption width is what remains beside a swatch of 18 units, so that short captions
    // leave the effect swatches at full size. A longer caption takes its extra room from the
    // swatch.
    const int effectCaption = widest(effects, &ColourRow::caption, buttonX - gap - du.x(18) - right);
    for (const ColourRow& r : effects) {
        place(r.caption, right, effectCaption);
        place(r.swatch, right + effectCaption, std::max(minSwatch, buttonX - gap - right - effectCaption));
        place(r.button, buttonX, button);
    }
}

} // namespace

// The items are built first, then fitted, connected and hidden by style, and loaded last. Handlers
// connected on the way do no writing, because m_loaded is raised only in the last line.
void CTextSettingsDlg::OnInitDialog() {
    pages::DialogBuilder b(this);
    CVorloCtrl* control = GetControl();

    // The positions, left.
    b.Group(425, QStringLiteral("Available texts"), 4, 0, 70, 104);
    QButtonGroup* positions = b.RadioGroup();
    for (int i = 0; i < 9; ++i)
        b.Radio(kPositions[i].id, QString::fromUtf8(kPositions[i].caption), 10, 10 + 10 * i, 62, 10);
    positions->button(0)->setChecked(true);

    // The caption's alignment and word wrap, below.
    b.Group(429, QStringLiteral("Align"), 4, 106, 70, 28);
    auto* alignments = new QButtonGroup(this);
    for (int i = 0; i < 3; ++i) {
        QPushButton* button = b.Button(kAlignButtons[i].first, QString(), 12 + 19 * i, 118, 17, 12);
        button->setCheckable(true);
        button->setIcon(QIcon(WithGreyShowingThrough(TextBitmap(kAlignButtons[i].second))));
        // The button's id in the group is the alignment value itself: 0 left, 1 centre, 2 right,
        // as ShowAlignment reads it.
        alignments->addButton(button, i);
    }
    b.Label(359, QStringLiteral("Wordwrap % :"), 4, 140, 44, 9);
    b.Edit(kWordWrapEdit, 48, 138, 26, 12);

    // The text.
    b.Group(0, QStringLiteral("Text"), 78, 0, 218, 31);
    auto* text = b.Place(238, new QTextEdit(this), 84, 9, 206, 18);
    // The descriptor takes plain text only, so formatting from a paste is not accepted into the
    // editor either. Otherwise the page would show a look that is never stored.
    text->setAcceptRichText(false);
    // Tab goes on to the next item of the dialog instead of entering the text.
    text->setTabChangesFocus(true);

    // The font.
    b.Label(0, QStringLiteral("Font:"), 78, 36, 20, 9);
    m_fontList = b.Place(396, new CFontCombo(this), 98, 34, 100, 12);
    b.Label(0, QStringLiteral("Size:"), 202, 36, 18, 9);
    QLineEdit* size = b.Edit(406, 220, 34, 28, 12);
    // OnSizeChanged checks typed sizes against the same 6 to 128; a change of one range needs the
    // other.
    b.Spin(407, size, 6, 128);
    for (size_t i = 0; i < std::size(kStyleButtons); ++i) {
        QPushButton* button = b.Button(kStyleButtons[i].first, QString(), 250 + 11 * static_cast<int>(i), 34, 11, 12);
        button->setCheckable(true);
        button->setIcon(QIcon(WithGreyShowingThrough(TextBitmap(kStyleButtons[i].second))));
        const int id = kStyleButtons[i].first;
        connect(button, &QPushButton::clicked, this, [this, id](bool checked) { OnStyleClicked(id, checked); });
    }

    // Effect, factor, angle, transparency.
    b.Label(0, QStringLiteral("Effect:"), 78, 51, 24, 9);
    QComboBox* effect = b.DropList(279, 102, 49, 84, 12);
    b.Label(280, QStringLiteral("Factor: "), 190, 51, 30, 9);
    b.Edit(kFactorEdit, 220, 49, 28, 12);
    b.Label(281, QStringLiteral("Rotation angle :"), 78, 66, 58, 9);
    b.Edit(370, 136, 64, 32, 12);
    b.Label(0, QStringLiteral("Transparency :"), 172, 66, 48, 9);
    b.Edit(372, 220, 64, 28, 12);

    // The offsets and the look of the text.
    b.Group(0, QStringLiteral(" Offsets "), 78, 78, 110, 24);
    b.Label(0, QStringLiteral("X : "), 84, 89, 12, 9);
    b.Edit(267, 96, 87, 34, 12);
    b.Label(0, QStringLiteral("Y : "), 136, 89, 12, 9);
    b.Edit(268, 148, 87, 34, 12);
    b.Check(446, QStringLiteral("Visible"), 194, 80, 46, 10);
    b.Check(376, QStringLiteral("Antialias"), 242, 80, 54, 10);
    b.Check(1072, QStringLiteral("Double space"), 194, 91, 70, 10);

    // The colours: the text's own on the left, its background and effects on the right. Each row
    // is a caption (a label, or a check box with a label "Color:"), a swatch and a button "...".
    auto colourRow = [&](int colour, int x, int y, int captionWidth, QWidget* caption, int swatchWidth = 18,
                         QWidget* check = nullptr) {
        // Builds one row at its template place and returns the widgets, so that FitColourRows can
        // set their final x and width. The swatch asks ColorOf for its colour through a function,
        // so a repaint is enough to show a new one.
        const ColourItem& c = kColourItems[static_cast<size_t>(colour)];
        if (caption) b.Place(0, caption, x, y, captionWidth, 10);
        auto* swatch = b.Place(c.swatch, new CColorSwatch([this, colour] { return ColorOf(colour); }, {2, 5, 5}, this),
                               x + captionWidth, y, swatchWidth, 10);
        // Only colours that may be undefined get this handler; on the other swatches a double
        // click is left unassigned.
        if (c.undefinable) swatch->onDoubleClick = [this, colour] { EditColor(colour, true); };
        QPushButton* button = b.Button(c.button, QStringLiteral("..."), x + captionWidth + swatchWidth + 2, y, 11, 10);
        connect(button, &QPushButton::clicked, this, [this, colour] { EditColor(colour, false); });
        return ColourRow{check, caption, swatch, button};
    };
    auto label = [this](const char* caption) { return new QLabel(QString::fromUtf8(caption), this); };
    QLabel* pressedLabel = label("Pressed Color (Down):");
    std::vector<ColourRow> left;
    left.push_back(colourRow(Normal, 78, 105, 72, label("Normal Color (Up):")));
    left.push_back(colourRow(MouseOver, 78, 116, 72, label("Mouse over Color:")));
    left.push_back(colourRow(Pressed, 78, 127, 72, pressedLabel));
    left.push_back(colourRow(Disabled, 78, 138, 72, label("Disabled Color (all):")));
    left.push_back(colourRow(Halo, 78, 149, 72, label("Halo effect color:")));
    // The label was placed with item number 0. This name makes it item 415, which the style rules
    // below hide together with the swatch and button of the pressed colour.
    pressedLabel->setObjectName(pages::ItemName(415));
    // The background's colours stand beside their check boxes, each with a caption of its own; their
    // swatches are narrower than the others, so that box, caption, swatch and button fit the page.
    QCheckBox* solid = b.Check(375, QStringLiteral("Solid background"), 184, 105, 75, 10);
    const ColourRow solidRow = colourRow(SolidBack, 260, 105, 18, label("Color:"), 9, solid);
    QCheckBox* border = b.Check(377, QStringLiteral("Background border"), 184, 116, 75, 10);
    const ColourRow borderRow = colourRow(Border, 260, 116, 18, label("Color:"), 9, border);
    QCheckBox* shadow = b.Check(378, QStringLiteral("Background shadow"), 184, 127, 75, 10);
    const ColourRow background[] = {solidRow, borderRow,
                                    colourRow(BackShadow, 260, 127, 18, label("Color:"), 9, shadow)};
    const ColourRow highlight = colourRow(Highlight, 184, 138, 76, label("Highlight effect color:"));
    const ColourRow effects[] = {highlight, colourRow(Shadow, 184, 149, 76, label("Shadow effect color:"))};
    // Needs the finished rows of all three groups, since the room for one column depends on the
    // captions of the others.
    FitColourRows(b.Units(), left, background, effects);

    // Spins, ranges, what the edits take.
    for (const pages::NumberItem& n : kNumbers) {
        auto* edit = pages::ItemAs<QLineEdit>(this, n.edit);
        b.Spin(n.spin, edit, n.lo, n.hi);
        // The angle's handler calls EnableBackItems even before the page is loaded, so the check
        // boxes 375 and 377 must exist by now. The reference to n stays valid because kNumbers
        // lives as long as the program.
        connect(edit, &QLineEdit::textChanged, this, [this, &n](const QString& t) { OnNumberChanged(n, t); });
    }

    // The effects.
    for (int i = 0; i < 8; ++i) effect->addItem(ValueListEntry(control, 10000, i));

    connect(positions, &QButtonGroup::idClicked, this, &CTextSettingsDlg::OnPositionClicked);
    connect(alignments, &QButtonGroup::idClicked, this, &CTextSettingsDlg::OnAlignmentClicked);
    connect(text, &QTextEdit::textChanged, this, &CTextSettingsDlg::OnTextChanged);
    connect(effect, &QComboBox::currentIndexChanged, this, &CTextSettingsDlg::OnEffectChanged);
    connect(m_fontList, &QComboBox::currentIndexChanged, this, &CTextSettingsDlg::OnFontChanged);
    connect(size, &QLineEdit::textChanged, this, &CTextSettingsDlg::OnSizeChanged);
    for (const CheckItem& c : kChecks) {
        const int id = c.id;
        connect(pages::ItemAs<QCheckBox>(this, id), &QCheckBox::clicked, this,
                [this, id](bool checked) { OnCheckClicked(id, checked); });
    }

    // What the styles edit: the frame and the picture have no angle and no pressed state, the
    // standard check box and radio button only their caption, the label no pressed state.
    if (control && (control->Style() == 3 || control->Style() == 4))
        for (int id : {281, 370, 371, 415, 402, 208}) pages::ShowItem(this, id, false);
    // This test is separate from the one on the control's own style above, and both can hide
    // items.
    const int ownerStyle = OwnerStyle();
    if (ownerStyle == 5 || ownerStyle == 6) {
        pages::ShowItem(this, 425, false);
        for (const PositionItem& p : kPositions) pages::ShowItem(this, p.id, false);
        for (int id : {281, 370, 371}) pages::ShowItem(this, id, false);
    }
    if (ownerStyle == 7)
        for (int id : {415, 402, 208}) pages::ShowItem(this, id, false);

    m_fontList->Init();
    LoadFromControl();
    // Must be set here: LoadFromControl puts back the value it found, which is still false at this
    // point. Raised any earlier, filling the page would write the first control's values to every
    // control.
    m_loaded = true;
}

com::Ptr<CTextDescriptor> CTextSettingsDlg::Descriptor(CVorloCtrl& control) const {
    // The control's own descriptor of the text: its sets change the control.
    com::Ptr<CTextDescriptor> own = com::query<CTextDescriptor>(control.SubObject(6 + m_position).get());
    // A descriptor that is not linked is treated as none, so callers have to test for null before
    // they read or write.
    return own && own->IsLinked() ? own : com::Ptr<CTextDescriptor>{};
}

void CTextSettingsDlg::LoadFromControl() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const com::Ptr<CTextDescriptor> d = Descriptor(*control);
    if (!d) return;
    // The old state is kept and restored, so that a reload from OnCheckClicked ends with the
    // handlers live again, and one during OnInitDialog does not switch them on too soon.
    const bool loaded = std::exchange(m_loaded, false);

    // Numbers; the factor's range follows the effect.
    const int effect = I2(com::getProperty(*d, TD::SPECIAL_EFFECT));
    pages::ItemAs<QComboBox>(this, 279)->setCurrentIndex(effect);
    // Comes before the numbers, so that the factor is set within the range of this position's
    // effect and not that of the position shown before.
    ApplyEffectRange(effect);
    // Only the spins are set; the edits follow them, as do the methods that read the edits' texts.
    for (const pages::NumberItem& n : kNumbers) {
        const com::Variant v =
            n.edit == kWordWrapEdit ? control->GetProperty(n.dispid) : com::getProperty(*d, n.dispid);
        pages::ItemAs<pages::SpinCtrl>(this, n.spin)->SetPos(I2(v));
    }
    ShowAlignment(I2(control->GetProperty(vorlo::DISPID_TEXTCAPTIONALIGNMENT)));

    // Colours and checks.
    for (int i = 0; i < kColours; ++i) {
        const ColourItem& c = kColourItems[static_cast<size_t>(i)];
        m_colours[static_cast<size_t>(i)] =
            ColourOf(c.dispid ? com::getProperty(*d, c.dispid) : control->GetProperty(vorlo::DISPID_FORECOLORDISABLED));
    }
    for (const CheckItem& c : kChecks)
        pages::ItemAs<QCheckBox>(this, c.id)->setChecked(Flag(com::getProperty(*d, c.dispid)));
    // Reads the angle and the checks from the items, so it has to follow the loops that set them.
    EnableBackItems();

    // The font of the position.
    const QFont font = control->TextFont(m_position);
    // The family is compared without regard to case. If the list lacks it, the result is -1, no
    // entry is selected, and the placeholder shows the family's name instead.
    const int face = m_fontList->findText(font.family(), Qt::MatchFixedString);
    m_fontList->setPlaceholderText(font.family());
    m_fontList->setCurrentIndex(face);
    // A font sized in pixels reports a point size of -1; QFontInfo then supplies the points. The
    // spin takes whole numbers, so 8.25 is shown as 8, and nothing is written back by showing it.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : QFontInfo(font).pointSizeF();
    pages::ItemAs<pages::SpinCtrl>(this, 407)->SetPos(static_cast<int>(std::lround(points)));
    // In the order of kStyleButtons: bold, italic, underline, strikethrough. A weight below bold,
    // such as demi-bold, leaves the bold button up.
    const bool styles[] = {font.weight() >= QFont::Bold, font.italic(), font.underline(), font.strikeOut()};
    for (size_t i = 0; i < std::size(kStyleButtons); ++i)
        pages::ItemAs<QPushButton>(this, kStyleButtons[i].first)->setChecked(styles[i]);

    RepaintSwatches();
    auto* text = pages::ItemAs<QTextEdit>(this, 238);
    // Setting the text signals a change, which OnTextChanged drops because m_loaded is down. The
    // selection afterwards lets the user type over the text at once.
    text->setPlainText(com::getProperty(*d, TD::TEXT).toString().value_or(QString()));
    text->setFocus();
    text->selectAll();
    text->ensureCursorVisible();
    m_loaded = loaded;
}

// The factor applies to the effects from floating to floating with halo, which must stay adjacent
// in the enumeration. For the others its items are disabled and its value is left alone.
void CTextSettingsDlg::ApplyEffectRange(int effect) {
    const bool factor = effect >= EFFECT_FLOATING && effect <= EFFECT_FLOATINGHALO;
    for (int id : {280, kFactorEdit, 272}) pages::EnableItem(this, id, factor);
    if (!factor) return;
    const int hi = effect == EFFECT_FLOATING ? 5 : 4;
    auto* edit = pages::ItemAs<QLineEdit>(this, kFactorEdit);
    auto* spin = pages::ItemAs<pages::SpinCtrl>(this, 272);
    spin->SetRange(1, hi);
    bool ok = false;
    // A factor of 5 under the floating effect becomes 4 when another effect with a factor is
    // chosen. Text that is no number converts to 0 and fails the test, so it is left as it is.
    if (edit->text().toInt(&ok) > hi && ok) spin->SetPos(hi);
}

void CTextSettingsDlg::EnableBackItems() {
    bool ok = false;
    // An empty or unfinished angle also converts to 0, so the conversion must have succeeded
    // before the text counts as upright.
    const bool upright = pages::ItemAs<QLineEdit>(this, 370)->text().toInt(&ok) == 0 && ok;
    const bool solid = pages::ItemAs<QCheckBox>(this, 375)->isChecked();
    for (int id : {378, 203}) pages::EnableItem(this, id, upright && solid);
    pages::EnableItem(this, 204, pages::ItemAs<QCheckBox>(this, 377)->isChecked());
}

// The alignment is set as the document's default option and not in the text, so the characters
// read by OnTextChanged stay the same. Values other than 1 and 2 show the text on the left.
void CTextSettingsDlg::ShowAlignment(int alignment) {
    auto* edit = pages::ItemAs<QTextEdit>(this, 238);
    const Qt::Alignment side = alignment == 1 ? Qt::AlignHCenter : alignment == 2 ? Qt::AlignRight : Qt::AlignLeft;
    QTextOption option = edit->document()->defaultTextOption();
    option.setAlignment(side);
    edit->document()->setDefaultTextOption(option);
    // An alignment out of range leaves every button up.
    pages::CheckInGroup(pages::ItemAs<QPushButton>(this, kAlignButtons[0].first)->group(), alignment);
}

void CTextSettingsDlg::RepaintSwatches() {
    for (const ColourItem& c : kColourItems) pages::RepaintItem(this, c.swatch);
}

// Uses the position selected now for each control. A control without a linked descriptor is
// skipped, but its layout is still updated.
void CTextSettingsDlg::SetOnEveryDescriptor(com::DispId dispid, const com::Variant& value) {
    ForEachControl([&](CVorloCtrl& c) {
        if (const com::Ptr<CTextDescriptor> d = Descriptor(c)) com::putProperty(*d, dispid, value);
        c.UpdateLayout(false);
    });
}

// Works on the font object of the selected position, found anew for each control, so that a change
// to one attribute leaves the controls' other font attributes as they are.
void CTextSettingsDlg::SetOnEveryFont(com::DispId dispid, const com::Variant& value) {
    ForEachControl([&](CVorloCtrl& c) {
        if (const com::Ptr<com::Dispatch> font = com::query<com::Dispatch>(c.FontObject(m_position).get()))
            com::putProperty(*font, dispid, value);
    });
}

void CTextSettingsDlg::OnPositionClicked(int position) {
    if (position < 0 || position >= 9) return;
    // Down before m_position changes: while the items still show the old text, a write would put
    // it into the newly chosen position.
    m_loaded = false;
    m_position = position;
    // Word wrap and alignment belong to the caption, position 0; for the other eight they stay
    // visible but disabled.
    for (int id : kCaptionItems) pages::EnableItem(this, id, position == 0);
    LoadFromControl();
    m_loaded = true;
}

void CTextSettingsDlg::OnTextChanged() {
    if (!m_loaded) return;
    SetOnEveryDescriptor(TD::TEXT, pages::ItemAs<QTextEdit>(this, 238)->toPlainText());
}

void CTextSettingsDlg::OnEffectChanged(int index) {
    if (!m_loaded || index < 0) return;
    // The effect is written before the range is applied, because a factor that has to come down is
    // then written through OnNumberChanged, after the effect it belongs to.
    SetOnEveryDescriptor(TD::SPECIAL_EFFECT, static_cast<std::int16_t>(index));
    ApplyEffectRange(index);
}

void CTextSettingsDlg::OnNumberChanged(const pages::NumberItem& item, const QString& text) {
    // Stands before the test of m_loaded because the background items depend on the angle during a
    // load too.
    if (item.edit == 370) EnableBackItems();
    if (!m_loaded) return;
    // The effect list already holds the new choice when ApplyEffectRange lowers the factor, so the
    // lowered 4 passes this bound.
    const int hi = item.edit == kFactorEdit && pages::ItemAs<QComboBox>(this, 279)->currentIndex() != EFFECT_FLOATING
                       ? 4
                       : item.hi;
    const std::optional<int> value = pages::NumberIn(text, item.lo, hi);
    // Without a usable number nothing is written, and the controls keep their last value while the
    // user is still typing.
    if (!value) return;
    const auto number = static_cast<std::int16_t>(*value);
    if (item.edit == kWordWrapEdit) {
        SetOnEveryControl(item.dispid, number);
        return;
    }
    SetOnEveryDescriptor(item.dispid, number);
}

void CTextSettingsDlg::OnCheckClicked(int id, bool checked) {
    if (!m_loaded) return;
    for (const CheckItem& c : kChecks)
        if (c.id == id) SetOnEveryDescriptor(c.dispid, checked);
    if (id == 375 || id == 377) {
        // These two checks decide whether other items are enabled, and the reload applies that. It
        // has to follow the write above, or it would reset the check just clicked.
        LoadFromControl();
    }
}

void CTextSettingsDlg::OnAlignmentClicked(int alignment) {
    if (!m_loaded) return;
    // Changing the document's option may make the editor signal a change; with the flag down it is
    // not taken for typed text.
    m_loaded = false;
    ShowAlignment(alignment);
    m_loaded = true;
    SetOnEveryControl(vorlo::DISPID_TEXTCAPTIONALIGNMENT, static_cast<std::int16_t>(alignment));
}

void CTextSettingsDlg::OnFontChanged(int index) {
    // LoadFromControl selects index -1 for a family the list lacks, and that must not be written
    // as a font name.
    if (!m_loaded || index < 0) return;
    SetOnEveryFont(FO::NAME, m_fontList->itemText(index));
}

void CTextSettingsDlg::OnSizeChanged(const QString& text) {
    if (!m_loaded) return;
    if (const std::optional<int> points = pages::NumberIn(text, 6, 128))
        SetOnEveryFont(FO::SIZE, static_cast<double>(*points));
}

void CTextSettingsDlg::OnStyleClicked(int id, bool checked) {
    if (!m_loaded) return;
    switch (id) {
    // Bold is a weight and not a flag: 700 when pressed, 400 when released, so a former weight
    // between the two does not come back.
    case 398: SetOnEveryFont(FO::WEIGHT, std::int32_t(checked ? 700 : 400)); break;
    case 399: SetOnEveryFont(FO::ITALIC, checked); break;
    case 400: SetOnEveryFont(FO::UNDERLINE, checked); break;
    case 401: SetOnEveryFont(FO::STRIKETHROUGH, checked); break;
    default: break;
    }
}

void CTextSettingsDlg::EditColor(int colour, bool undefine) {
    if (!m_loaded || colour < 0 || colour >= kColours) return;
    const ColourItem& item = kColourItems[static_cast<size_t>(colour)];
    // A reference into m_colours: assigning to it changes the page's colour at once, before any
    // control is written.
    COLORREF& stored = m_colours[static_cast<size_t>(colour)];
    if (undefine) {
        stored = kNoColor;
    } else {
        const std::optional<std::int32_t> chosen = forms::ColorDialog(this, static_cast<std::int32_t>(stored));
        // Cancelling leaves the stored colour, the swatch and the controls untouched.
        if (!chosen) return;
        stored = static_cast<COLORREF>(*chosen);
    }
    // Follows the assignment, since the swatch asks for its colour again when it is painted.
    pages::RepaintItem(this, item.swatch);
    if (item.dispid == 0)
        SetOnEveryControl(vorlo::DISPID_FORECOLORDISABLED, std::uint32_t(stored));
    else
        SetOnEveryDescriptor(item.dispid, std::uint32_t(stored));
}

void CTextSettingsDlg::OnHelp() { ShowPageHelp(1, 152); }
