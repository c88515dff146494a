/*
 * Draws the shared pieces of the property pages and gives each page its window, colours and access
 * to the edited controls. A page gets its owner first; Create then sets font, size and palette and
 * hands over to the page's OnInitDialog. Edits travel back through SetOnEveryControl, which asks
 * the owner for its controls each time. PageBitmap draws on a light grey that
 * WithGreyShowingThrough later masks out, and CColorBtn paints its bitmap in that masked form.
 */
#include "buttonctl/pages/propsubdlg.h"

#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/control/vorlomodule.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/vorloproppage.h"

#include "platform/com/olecolor.h"

#include <QApplication>
#include <QBitmap>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOptionFocusRect>

// --- colours ---

CColorSwatch::CColorSwatch(std::function<COLORREF()> colour, Cross cross, QWidget* parent)
    : QWidget(parent), m_colour(std::move(colour)), m_cross(cross) {}

void CColorSwatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // drawRect with a one pixel pen covers one pixel more than the rectangle each way, so a 40 by
    // 16 swatch needs a 39 by 15 rectangle to keep its right and bottom frame lines inside the
    // widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    const COLORREF colour = m_colour();
    p.setPen(Qt::black);
    if (colour != kNoColor) {
        p.setBrush(ToQColor(colour));
        p.drawRect(r);
        return;
    }
    if (m_cross.width <= 0) return;
    p.setBrush(Qt::NoBrush);
    p.drawRect(r);
    p.setPen(QPen(Qt::black, m_cross.width));
    const QRect inner = r.adjusted(m_cross.insetX, m_cross.insetY, -m_cross.insetX, -m_cross.insetY);
    p.drawLine(inner.topLeft(), inner.bottomRight());
    p.drawLine(inner.topRight(), inner.bottomLeft());
}

void CColorSwatch::mouseDoubleClickEvent(QMouseEvent* event) {
    if (onDoubleClick && event->button() == Qt::LeftButton) onDoubleClick();
}

namespace {

constexpr QRgb kTransparentGrey = 0xFFC0C0C0;

// Raised (out) or sunken 3-D edge of two pixels, as buttons have.
void DrawEdge(QPainter& p, QRect r, bool sunken) {
    const QPalette pal = QApplication::palette();
    QColor outerLight = pal.color(QPalette::Light), outerDark = pal.color(QPalette::Shadow);
    QColor innerLight = pal.color(QPalette::Midlight), innerDark = pal.color(QPalette::Dark);
    if (sunken) {
        std::swap(outerLight, outerDark);
        std::swap(innerLight, innerDark);
    }
    auto frame = [&p](const QRect& rc, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        // The top and left lines stop one pixel short, which leaves the bottom left and top right
        // corners to the second colour, whose lines run the full length.
        p.drawLine(rc.left(), rc.bottom() - 1, rc.left(), rc.top());
        p.drawLine(rc.left(), rc.top(), rc.right() - 1, rc.top());
        p.setPen(bottomRight);
        p.drawLine(rc.left(), rc.bottom(), rc.right(), rc.bottom());
        p.drawLine(rc.right(), rc.bottom(), rc.right(), rc.top());
    };
    frame(r, outerLight, outerDark);
    frame(r.adjusted(1, 1, -1, -1), innerLight, innerDark);
}

QPixmap Blank(int size) {
    QPixmap pm(size, size);
    pm.fill(QColor::fromRgb(kTransparentGrey));
    return pm;
}

// A loudspeaker at the left of a square of that size.
void Speaker(QPainter& p, int s, const QColor& colour) {
    QPainterPath path;
    path.moveTo(s * 0.12, s * 0.38);
    path.lineTo(s * 0.30, s * 0.38);
    path.lineTo(s * 0.52, s * 0.18);
    path.lineTo(s * 0.52, s * 0.82);
    path.lineTo(s * 0.30, s * 0.62);
    path.lineTo(s * 0.12, s * 0.62);
    path.closeSubpath();
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour);
    p.drawPath(path);
}

void Waves(QPainter& p, int s) {
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 128), std::max(1, s / 16)));
    p.drawArc(QRectF(s * 0.40, s * 0.30, s * 0.30, s * 0.40), -60 * 16, 120 * 16);
    p.drawArc(QRectF(s * 0.40, s * 0.18, s * 0.48, s * 0.64), -60 * 16, 120 * 16);
}

void Cross(QPainter& p, int s) {
    p.setPen(QPen(QColor(192, 0, 0), std::max(2, s / 10)));
    p.drawLine(QPointF(s * 0.60, s * 0.30), QPointF(s * 0.88, s * 0.70));
    p.drawLine(QPointF(s * 0.88, s * 0.30), QPointF(s * 0.60, s * 0.70));
}

void DownArrow(QPainter& p, int s) {
    QPainterPath path;
    path.moveTo(s * 0.62, s * 0.55);
    path.lineTo(s * 0.94, s * 0.55);
    path.lineTo(s * 0.78, s * 0.88);
    path.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 128, 0));
    p.drawPath(path);
}

} // namespace

// An OLE colour with the high bit set names a system colour by its low byte: 8 is window text,
// 0x0F button face, 0x11 grey text. When the translation yields nothing, the fixed colour after it
// is used.
COLORREF SysColorWindowText() { return com::TranslateOleColor(0x80000008).value_or(0x000000); }
COLORREF SysColorBtnFace() { return com::TranslateOleColor(0x8000000F).value_or(0xC0C0C0); }
COLORREF SysColorGrayText() { return com::TranslateOleColor(0x80000011).value_or(0x808080); }

void SetWindowTextColor(QPalette& palette, COLORREF colour) {
    palette.setColor(QPalette::Active, QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Inactive, QPalette::WindowText, ToQColor(colour));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(SysColorGrayText()));
}
// COLORREF holds red in its lowest byte, the reverse of QRgb, so 0x000000FF becomes pure red here;
// a QColor built straight from the number would be blue.
QColor ToQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

int pages::I2(const com::Variant& value) { return value.toI2().value_or(0); }
COLORREF pages::ColourOf(const com::Variant& value) { return static_cast<COLORREF>(value.toI4().value_or(-1)); }
bool pages::Flag(const com::Variant& value) { return value.toBool().value_or(false); }

QPixmap WithGreyShowingThrough(QPixmap bitmap) {
    // The match is exact: a pixel that antialiasing blended with the grey stays opaque. The bitmap
    // comes by value, so the caller's own keeps its grey.
    bitmap.setMask(bitmap.createMaskFromColor(QColor::fromRgb(kTransparentGrey), Qt::MaskInColor));
    return bitmap;
}

QPixmap PageBitmap(int id) {
    // The four sound pictures fill a 32 pixel square, the others one of 16. The fixed coordinates
    // below suit the 16 pixel pictures; the sound shapes scale with s.
    const int s = id >= 205 && id <= 208 ? 32 : 16;
    QPixmap pm = Blank(s);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing, true);
    switch (id) {
    case 203: { // play
        QPainterPath path;
        path.moveTo(4, 2);
        path.lineTo(13, 8);
        path.lineTo(4, 14);
        path.closeSubpath();
        p.setPen(QPen(QColor(0, 96, 0), 1));
        p.setBrush(QColor(0, 176, 0));
        p.drawPath(path);
        break;
    }
    case 204: // stop
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(QColor(64, 64, 64));
        p.drawRect(QRectF(3.5, 3.5, 9, 9));
        break;
    case 205: // a sound is set
        Speaker(p, s, QColor(255, 255, 128));
        Waves(p, s);
        break;
    case 206: // the pressed sound is set
        Speaker(p, s, QColor(255, 255, 128));
        Waves(p, s);
        DownArrow(p, s);
        break;
    case 207: // no pressed sound
        Speaker(p, s, QColor(160, 160, 160));
        DownArrow(p, s);
        Cross(p, s);
        break;
    case 208: // no sound
        Speaker(p, s, QColor(160, 160, 160));
        Cross(p, s);
        break;
    case 234: { // browse: a folder
        p.setPen(QPen(QColor(128, 96, 0), 1));
        p.setBrush(QColor(240, 200, 64));
        p.drawRect(QRectF(1.5, 4.5, 13, 9));
        p.drawRect(QRectF(1.5, 2.5, 5, 2));
        break;
    }
    case 235: // internet: a globe
        p.setPen(QPen(QColor(0, 0, 128), 1));
        p.setBrush(QColor(96, 160, 255));
        p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(5, 1.5, 6, 13));
        p.drawLine(QPointF(1.5, 8), QPointF(14.5, 8));
        break;
    case 236: // clear
        p.setPen(QPen(QColor(192, 0, 0), 2.5));
        p.drawLine(QPointF(3.5, 3.5), QPointF(12.5, 12.5));
        p.drawLine(QPointF(12.5, 3.5), QPointF(3.5, 12.5));
        break;
    // An unknown number gives a null pixmap, which CColorBtn::SetBitmap takes as no bitmap, so the
    // text is shown.
    default: return {};
    }
    p.end();
    // The edges of the antialiased strokes must not come near the transparent grey.
    return pm;
}

// --- CColorBtn ---

CColorBtn::CColorBtn(QWidget* parent) : QPushButton(parent), text_(SysColorWindowText()), face_(SysColorBtnFace()) {
    // A push button in a QDialog is an auto default button unless told otherwise, and Enter would
    // then press it while it has the focus.
    setAutoDefault(false);
}

void CColorBtn::SetColors(COLORREF text, COLORREF face) {
    text_ = text;
    face_ = face;
    update();
}

QPixmap CColorBtn::SetBitmap(const QPixmap& bitmap) {
    QPixmap previous = bitmap_;
    bitmap_ = bitmap;
    shown_ = bitmap.isNull() ? QPixmap() : WithGreyShowingThrough(bitmap);
    update();
    return previous;
}

void CColorBtn::paintEvent(QPaintEvent*) {
    // Everything is drawn on a pixmap first and copied in one go. The order matters: face, focus
    // rectangle, bitmap or text, edge, and last the dots of a disabled button, which have to lie
    // over all the rest.
    QPixmap canvas(size());
    QPainter p(&canvas);
    p.setFont(QApplication::font());
    const QRect r(QPoint(0, 0), size());
    const bool focused = hasFocus();
    const bool pressed = isDown();
    p.fillRect(r, focused ? QColor(Qt::black) : ToQColor(face_));
    p.fillRect(r.adjusted(1, 1, -1, -1), ToQColor(face_));
    // A pressed button moves its contents one pixel right and down: a 16 pixel bitmap in a 40
    // pixel width starts at (40 - 16) / 2 = 12, and at 13 when pressed.
    const int shift = pressed ? 1 : 0;
    if (focused) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = r.adjusted(4 + shift, 4 + shift, -4 + shift, -4 + shift);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
    if (!shown_.isNull()) {
        const QPoint at((width() - shown_.width()) / 2 + shift, (height() - shown_.height()) / 2 + shift);
        p.drawPixmap(at, shown_);
    } else {
        p.setPen(ToQColor(text_));
        p.drawText(r.translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextShowMnemonic, text());
    }
    DrawEdge(p, r, pressed);
    if (!isEnabled()) {
        // Every other pixel in the grey of disabled text.
        const QColor grey = QApplication::palette().color(QPalette::Disabled, QPalette::WindowText);
        p.setPen(grey);
        // Even rows start at 0 and odd rows at 1, which makes a chequerboard: pixels 0, 2, 4 in
        // the first row, then 1, 3, 5.
        for (int y = 0; y < height(); ++y)
            for (int x = y % 2; x < width(); x += 2) p.drawPoint(x, y);
    }
    p.end();
    QPainter(this).drawPixmap(0, 0, canvas);
}

// --- CPropSubDlg ---

CPropSubDlg::CPropSubDlg() : m_textColor(SysColorWindowText()), m_backColor(SysColorBtnFace()) {}

CPropSubDlg::~CPropSubDlg() = default;

// Without an owner these three give null, so ForEachControl makes no round and the writes below do
// nothing.
CVorloCtrl* CPropSubDlg::GetControl() const { return m_owner ? m_owner->GetControl() : nullptr; }
CVorloCtrl* CPropSubDlg::GetFirstControl() const { return m_owner ? m_owner->GetFirstControl() : nullptr; }
CVorloCtrl* CPropSubDlg::GetNextControl() const { return m_owner ? m_owner->GetNextControl() : nullptr; }
void CPropSubDlg::SetOnEveryControl(com::DispId dispid, const com::Variant& value) const {
    ForEachControl([&](CVorloCtrl& c) { c.SetProperty(dispid, value); });
}

// The value goes out as a 16 bit number, so lo and hi must lie within -32768 to 32767; a wider
// range would let the cast change the number.
void CPropSubDlg::SetNumberOnEveryControl(com::DispId dispid, const QString& text, int lo, int hi) const {
    if (const std::optional<int> value = pages::NumberIn(text, lo, hi))
        SetOnEveryControl(dispid, static_cast<std::int16_t>(*value));
}

int CPropSubDlg::OwnerStyle() const { return m_owner ? m_owner->Style() : -1; }

// The order counts. SetOwner must have run, or the colours stay those of the constructor; the font
// comes before the size, because dialog units are measured from it; OnInitDialog comes last and
// finds parent, font, size and palette in place.
void CPropSubDlg::Create(QWidget* parent, int widthDu, int heightDu) {
    setParent(parent);
    setFont(pages::DialogFont());
    resize(pages::DialogUnits(font()).size(widthDu, heightDu));
    if (const CVorloCtrl* c = GetControl()) {
        m_textColor = c->EditingTextColor();
        m_backColor = c->EditingBackColor();
    }
    // Labels, buttons and the page itself in the editing colours; edits and lists keep theirs.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(m_backColor));
    SetWindowTextColor(pal, m_textColor);
    setPalette(pal);
    // A child widget leaves its background to its parent by default; this makes the page fill
    // itself with its own Window colour.
    setAutoFillBackground(true);
    OnInitDialog();
}

QString ValueListEntry(CVorloCtrl* control, com::DispId list, int i) {
    const QString text = control
                             ? control->GetHelperString(static_cast<std::int16_t>(list), static_cast<std::int16_t>(i))
                             : CVorloCtrl::ValueText(list, i);
    return QStringLiteral("%1 - ").arg(i) + text;
}

void ShowHelpLinkOrContext(QWidget* parent, int link, std::optional<unsigned> context) {
    // The link comes first and the context is only a fallback. With neither, nothing opens, as
    // when CPropertiesDlg has no context for the current tab.
    const QString target = CVorloCtrl::HelpLink(link);
    if (!target.isEmpty())
        CVorloModule::OpenDocument(parent, target);
    else if (context)
        CVorloModule::ShowHelp(parent, *context);
}

void CPropSubDlg::ShowPageHelp(int link, unsigned context) { ShowHelpLinkOrContext(this, link, context); }

void CPropSubDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnHelp();
        // Accepting the key keeps it from going on to the parent, where CPropertiesDlg answers F1
        // too and would ask for help a second time.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
