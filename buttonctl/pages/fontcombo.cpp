/*
 * Paints a combo box's rows and its closed field through one routine, DrawItem, which the item
 * delegate calls for the list and paintEvent for the field. Init and the two setters only mark the
 * measured widths as stale; Measure renews them when a width is next asked for, at the latest in
 * showPopup before the list opens. Font type flags are cached by file in m_fontTypes, apart from
 * the widths, and only Init empties that cache. DrawItem takes the pen from its caller, so both
 * callers set the text colour first.
 */
#include "buttonctl/pages/fontcombo.h"

#include <QAbstractItemView>
#include <QBitmap>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace {

constexpr QRgb kMaskGreen = 0xFF00FF00;
// The icon's place and where the text begins, from the item's left edge.
constexpr int kIconX = 5;
constexpr int kIconY = 1;
// The 15 pixel icon starts at kIconX and covers 5..19, which leaves 5 pixels before the text at
// 25.
constexpr int kTextX = 15 + 10;
// The gap between name and sample.
constexpr int kGap = 20;

// Draws the items of the drop-down list through the list itself.
class FontItemDelegate final : public QStyledItemDelegate {
public:
    explicit FontItemDelegate(CFontCombo* combo) : QStyledItemDelegate(combo), m_combo(combo) {}

    // The pen set here is the one DrawItem writes with. DrawItem changes the painter's font, so
    // the state is saved and restored around each row.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        painter->save();
        const QPalette& pal = option.palette;
        const bool selected = option.state & QStyle::State_Selected;
        painter->fillRect(option.rect, pal.brush(selected ? QPalette::Highlight : QPalette::Base));
        painter->setPen(pal.color(selected ? QPalette::HighlightedText : QPalette::Text));
        m_combo->DrawItem(*painter, option.rect, index.row(), false);
        if (option.state & QStyle::State_HasFocus) {
            QStyleOptionFocusRect focus;
            // Assigns only the base part, such as rect, state and palette; the background colour
            // belongs to the focus option and is set after it.
            focus.QStyleOption::operator=(option);
            focus.backgroundColor = pal.color(selected ? QPalette::Highlight : QPalette::Base);
            m_combo->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, m_combo);
        }
        painter->restore();
    }

    // The first call after a change measures every face through DroppedWidth; later rows use the
    // kept widths.
    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override {
        return {m_combo->DroppedWidth(), m_combo->ItemHeight(index.row())};
    }

private:
    CFontCombo* m_combo;
};

// MaskInColor makes the green pixels the transparent ones. The pixmap comes by value, so the
// caller's stays unmasked.
QPixmap WithMask(QPixmap pm) {
    pm.setMask(pm.createMaskFromColor(QColor::fromRgb(kMaskGreen), Qt::MaskInColor));
    return pm;
}

} // namespace

CFontCombo::CFontCombo(QWidget* parent) : QComboBox(parent) {
    setEditable(false);
    // The combo does not take ownership of a delegate; the delegate's parent, this combo, deletes
    // it and so outlives its m_combo pointer.
    setItemDelegate(new FontItemDelegate(this));
}

// The bitmap still has its green ground; Init applies the mask. Any other id gives a null pixmap.
QPixmap CFontCombo::FontBitmap(int id) {
    if (id != 250 && id != 251) return {};
    // Hard edges only: a blend with the mask colour would leave a green seam.
    QPixmap pm(15, 15);
    pm.fill(QColor::fromRgb(kMaskGreen));
    QPainter p(&pm);
    if (id == 251) {
        // Two letters T, the second over the first.
        auto letterT = [&p](int x, int y, const QColor& colour) {
            p.fillRect(x, y, 9, 2, colour);
            p.fillRect(x + 3, y, 3, 10, colour);
        };
        letterT(0, 1, QColor(128, 128, 128));
        letterT(5, 4, QColor(0, 0, 160));
    } else {
        // A ring with a tick: a signed font.
        p.setPen(QPen(QColor(0, 112, 192), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRect(1, 1, 10, 10));
        p.setPen(QPen(QColor(0, 128, 0), 2));
        p.drawLine(8, 11, 10, 13);
        p.drawLine(10, 13, 14, 7);
    }
    // Painting must end before pm is handed out, as p itself is destroyed only after the return
    // value is made.
    p.end();
    return pm;
}

void CFontCombo::Init(const FontCatalogue& catalogue) {
    m_trueType = WithMask(FontBitmap(251));
    m_signed = WithMask(FontBitmap(250));
    // Listeners get no index changes while the list is emptied, refilled and set to its first
    // item; a page that needs the selection must read it after Init.
    const QSignalBlocker quiet(this);
    clear();
    m_fontTypes.clear();
    for (const ListedFont& font : ListedFonts(QFontDatabase::families(), catalogue)) addItem(font.face, font.file);
    m_measured = false;
    // An empty list stays at index -1, where paintEvent shows the placeholder text.
    if (count() > 0) setCurrentIndex(0);
}

void CFontCombo::SetDisplayStyle(int style) {
    m_style = std::clamp(style, 0, 4);
    // The style decides the name's font, so the widest name can change with it.
    m_measured = false;
    update();
}

void CFontCombo::SetSampleText(const QString& text) {
    m_sample = text;
    m_measured = false;
    update();
}

void CFontCombo::showPopup() {
    // The width must be set before the base class lays out and shows the popup.
    SetDroppedWidth();
    QComboBox::showPopup();
}

int CFontCombo::FontType(int index) const {
    if (index < 0 || index >= count()) return 0;
    const QString file = itemData(index).toString();
    if (file.isEmpty()) return 0;
    auto known = m_fontTypes.constFind(file);
    // A result of 0 is kept as well, so a file that cannot be read is not opened again at every
    // repaint. Faces that share a file share the entry.
    if (known == m_fontTypes.cend()) known = m_fontTypes.insert(file, FontFileType(file));
    return *known;
}

QFont CFontCombo::FaceFont(const QString& face) const {
    QFont f(face);
    f.setPixelSize(kSampleHeight);
    f.setWeight(QFont::Normal);
    return f;
}

QFont CFontCombo::NameFont(const QString& face) const { return m_style == 0 ? FaceFont(face) : font(); }

int CFontCombo::ItemHeight(int index) const {
    // Style 1 shows no text in a face's own font, so its rows have the list font's height without
    // loading the face.
    if (m_style == 1 || index < 0 || index >= count()) return QFontMetrics(font()).height();
    return QFontMetrics(FaceFont(itemText(index))).height();
}

void CFontCombo::Measure() const {
    if (m_measured) return;
    m_measured = true;
    // Starting from 0 lets the widths shrink again after a wide item or sample is gone.
    m_widestName = 0;
    m_widestSample = 0;
    for (int i = 0; i < count(); ++i) {
        const QString face = itemText(i);
        m_widestName = std::max(m_widestName, QFontMetrics(NameFont(face)).horizontalAdvance(face));
        m_widestSample = std::max(m_widestSample, QFontMetrics(FaceFont(face)).horizontalAdvance(m_sample));
    }
}

int CFontCombo::WidestName() const {
    Measure();
    return m_widestName;
}

int CFontCombo::WidestSample() const {
    Measure();
    return m_widestSample;
}

int CFontCombo::DroppedWidth() const {
    Measure();
    const int scrollBars = 2 * style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    switch (m_style) {
    case 2:
    // With scroll bars of 16, a widest sample of 90 and a widest name of 120, the list gets 32 +
    // 90 + 120 + 35 = 277 pixels.
    case 3: return scrollBars + m_widestSample + m_widestName + 35;
    case 4: return scrollBars + m_widestSample + 15;
    case 0:
    case 1: return scrollBars + m_widestName + 15;
    default: return scrollBars + 15;
    }
}

// This is a minimum only; the popup may still be wider.
void CFontCombo::SetDroppedWidth() { view()->setMinimumWidth(DroppedWidth()); }

void CFontCombo::DrawItem(QPainter& painter, const QRect& rect, int index, bool editPart) const {
    if (index < 0 || index >= count()) return;
    const int flags = FontType(index);
    // Signed is tested first because a signed font carries the TrueType flag too. The mixed
    // conditional yields a temporary, which the reference keeps alive to the end of the method.
    const QPixmap& icon = flags & kFontTypeSigned ? m_signed : flags & kFontTypeTrueType ? m_trueType : QPixmap();
    if (!icon.isNull()) painter.drawPixmap(rect.left() + kIconX, rect.top() + kIconY, icon);

    const QString face = itemText(index);
    const QFont own = FaceFont(face);
    const QFont nameFont = NameFont(face);
    QRect text = rect.adjusted(kTextX, 0, 0, 0);
    auto draw = [&](const QFont& f, const QString& s) {
        painter.setFont(f);
        painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s);
        return QFontMetrics(f).horizontalAdvance(s);
    };
    switch (m_style) {
    case 0:
    case 1: draw(nameFont, face); break;
    case 2: {
        const int width = draw(nameFont, face);
        // In the list the samples line up in a column: a name 60 wide with the widest at 120 puts
        // the sample at 25 + 120 + 20 = 165 from the row's left edge. The closed field uses the
        // name's own width, 25 + 60 + 20 = 105, and never calls WidestName, so painting it does
        // not load every face.
        text.setLeft(text.left() + (editPart ? width : WidestName()) + kGap);
        draw(own, m_sample);
        break;
    }
    case 3: {
        const int width = draw(own, m_sample);
        text.setLeft(text.left() + (editPart ? width : WidestSample()) + kGap);
        draw(nameFont, face);
        break;
    }
    default: draw(own, m_sample); break;
    }
}

void CFontCombo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // Without text and icon the style draws just the control itself; DrawItem fills the field
    // afterwards.
    option.currentText.clear();
    option.currentIcon = QIcon();
    p.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // A long name or sample would otherwise run over the arrow.
    p.setClipRect(field);
    if (currentIndex() < 0) {
        // A face the list does not hold is named, greyed.
        p.setPen(palette().color(QPalette::Disabled, QPalette::Text));
        p.drawText(field.adjusted(kTextX, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   placeholderText());
        return;
    }
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    DrawItem(p, field, currentIndex(), true);
}
