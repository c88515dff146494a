// The export of a face of the button as a picture file or onto the clipboard: the face is drawn
// off-screen through the control's own paint, at the client size, in the state asked for.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/render/memdc.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QScopeGuard>

#include <algorithm>
#include <array>

namespace {

// The faces of the export.
enum { FACE_NORMAL, FACE_MOUSEOVER, FACE_PRESSED, FACE_FOCUSED, FACE_DISABLED };
// The outputs by the low word of the format; 100 more draws the stamp.
enum { OUT_BMP, OUT_PNG, OUT_JPEG, OUT_CLIPBOARD, OUT_GIF };
constexpr int kStamped = 100;

// The stamp's text, each character kept as its code less one; the codes in kBlanks stand for
// blanks.
constexpr std::array<unsigned char, 10> kStempelText = {65, 68, 85, 68, 75, 72, 78, 163, 85, 51};
constexpr std::array<unsigned char, 5> kBlanks = {127, 163, 181, 217, 254};

QString StempelText() {
    QString text;
    for (const unsigned char c : kStempelText)
        text += std::find(kBlanks.begin(), kBlanks.end(), c) != kBlanks.end() ? QChar(u' ')
                                                                              : QChar(static_cast<char16_t>(c + 1));
    return text;
}

// The stamp over a face whose corner is origin: the library's small picture at (11, 11), then its
// text twice, light at (5, 5) and red at (6, 6), without a background.
void DrawStempel(QPainter& painter, QPoint origin) {
    CDIB mark;
    if (mark.LoadFromResource(QStringLiteral(":/vorlo/stempel.bmp")))
        mark.Draw(painter, origin.x() + 11, origin.y() + 11);
    QFont font(QStringLiteral("Courier"));
    font.setPixelSize(14);
    font.setWeight(QFont::Bold);
    painter.save();
    painter.setFont(font);
    painter.setBackgroundMode(Qt::TransparentMode);
    const QString text = StempelText();
    const int ascent = QFontMetrics(font).ascent();
    const auto write = [&](int x, int y, COLORREF colour) {
        painter.setPen(QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)));
        painter.drawText(QPoint(origin.x() + x, origin.y() + y + ascent), text);
    };
    write(5, 5, 0xFAFAFA);
    write(6, 6, 0x0000FA);
    painter.restore();
}

} // namespace

bool CVorloCtrl::ExportBtnImage(std::int16_t nImage, const QString& strFilename, std::int32_t nFormat) {
    const auto format = static_cast<std::uint32_t>(nFormat);
    const int kind = static_cast<int>(format & 0xFFFF);
    const int quality = std::min(static_cast<int>(format >> 16), 100);
    const bool stamped = kind >= kStamped + OUT_BMP && kind <= kStamped + OUT_GIF;
    const int output = stamped ? kind - kStamped : kind;
    if (output < OUT_BMP || output > OUT_GIF || nImage < FACE_NORMAL || nImage > FACE_DISABLED) return false;
    // Without a window the face takes the client rectangle it had last.
    const QRect client = ClientRect();
    if (client.isEmpty()) return false;

    QImage face(client.size(), QImage::Format_RGB32);
    face.fill(Qt::black);
    bool drawn = false;
    {
        // The face of the state asked for, not of the pointer and the focus now; they are the
        // control's again before anything else runs.
        const auto restore = qScopeGuard([this, hover = m_hover, focus = m_focus] {
            m_hover = hover;
            m_focus = focus;
        });
        m_hover = nImage == FACE_MOUSEOVER || nImage == FACE_PRESSED;
        m_focus = nImage == FACE_FOCUSED;
        int flags = 0;
        if (nImage == FACE_PRESSED) flags |= DRAW_PRESSED;
        if (nImage == FACE_FOCUSED) flags |= DRAW_FOCUSED;
        if (nImage == FACE_DISABLED) flags |= DRAW_DISABLED;
        QPainter target(&face);
        target.translate(-client.topLeft());
        CMemDC surface(target, client);
        drawn = DrawButton(surface.Painter(), flags);
        if (drawn && stamped) DrawStempel(surface.Painter(), client.topLeft());
    }
    if (!drawn) return false;

    CDIB image;
    if (!image.CreateFromBitmap(face)) return false;
    switch (output) {
    case OUT_CLIPBOARD: return image.CopyToClipboard();
    case OUT_GIF: return image.SaveWithGdiplus(strFilename, 3, quality);
    default: return image.SaveWithGdiplus(strFilename, output, quality);
    }
}
