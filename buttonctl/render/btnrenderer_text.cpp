// The caption and the eight positioned texts on the face: colour by state, layout, rotation,
// solid back with its shadow, border, focus border, the effect passes and the halo.
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/text.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

QColor withAlpha(COLORREF c, int alpha) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c), alpha); }

// A picture blurred by the bitmap smoothing, which works on 24-bit pixels.
QImage blurred(const QImage& image, int passes) {
    CDIB dib;
    // When the bitmap cannot be built, as for a null image, the input comes back unblurred, so
    // callers draw the result without a check.
    if (!dib.CreateFromBitmap(image.convertToFormat(QImage::Format_RGB32), 24, nullptr)) return image;
    dib.Smooth(passes, nullptr);
    return dib.CreateBitmap();
}

// The part of the face under box, or an image of the container colour where there is no face to
// read from.
QImage faceUnder(QPainter& painter, const QRect& box, const QColor& fallback) {
    QImage out(box.size(), QImage::Format_RGB32);
    out.fill(fallback);
    if (auto* face = dynamic_cast<QImage*>(painter.device())) {
        QPainter p(&out);
        // box is in painter coordinates, the face in device pixels. Only the origin is mapped,
        // which fits a painter that is translated but not rotated or scaled: with the origin at
        // (10, 5), a box at (3, 4) is read from (13, 9).
        p.drawImage(QPoint(0, 0), *face, box.translated(painter.transform().map(QPoint(0, 0))));
    }
    return out;
}

// Distance of the back's shadow in pixels: 8 points give 3, 9.5 give 4, 12 give 5, 14 give 6. A
// font sized in pixels reports -1 points and gets 3.
int backShadowOffset(double points) {
    if (points <= 8) return 3;
    if (points < 10) return 4;
    if (points < 14) return 5;
    return 6;
}

} // namespace

// Tried in the order disabled, pressed, mouse over, normal. A pressed button without a pressed
// colour falls through to the mouse-over colour, and a set Value() counts as pressed even without
// DRAW_PRESSED.
COLORREF CBtnRenderer::TextColor(const CText& text, int drawFlags) const {
    if (drawFlags & DRAW_DISABLED) return m_host.ForeColorDisabled();
    const bool pressed = (drawFlags & DRAW_PRESSED) || m_host.Value();
    if (pressed && text.ColorPressed != kNoColor) return text.ColorPressed;
    if (m_host.IsMouseOver() && text.ColorMouseOver != kNoColor) return text.ColorMouseOver;
    return text.ColorNormal;
}

// Measures the text, then paints from back to front: shadow of the back, back or halo, border,
// focus border, effect copies, text. Font, hints and rotation are set between save and restore, so
// the next text starts from the caller's painter state.
void CBtnRenderer::DrawText(QPainter& painter, const QRect& rect, int drawFlags, const QFont& baseFont,
                            const CText& text, int hAlign, int vAlign, int position) {
    const COLORREF colour = TextColor(text, drawFlags);
    QRectF layout(rect);
    if (position == 0) {
        // The wrap percentage narrows the caption on both sides: at 90 percent of a width of 200,
        // k is 20 and 160 remain, centred. At 50 percent nothing would remain, so the width is
        // held at 1.
        const double k = layout.width() - layout.width() * m_host.CaptionWordWrapPerc() / 100.0;
        const double width = std::max(1.0, layout.width() - 2 * k);
        layout = QRectF(layout.center().x() - width / 2, layout.top(), width, layout.height());
    }
    // Moved before measuring, so that the back, border and halo follow the offset too.
    layout.translate(text.OffsetX, text.OffsetY);
    COLORREF highlight = 0, shadow = 0;
    GetTextColors({colour, text.ColorHighlight, text.ColorShadow}, highlight, shadow, drawFlags);

    QFont font = baseFont;
    font.setFamily(MapFontFamily(font.family()));
    const bool antialias = (text.Flags & TEXT_ANTIALIAS) != 0;
    font.setStyleStrategy(antialias ? QFont::PreferAntialias : QFont::NoAntialias);
    const QString s = (text.Flags & TEXT_DOUBLESPACE) ? DoubleSpaced(text.GetText()) : text.GetText();
    if (position == 0) hAlign = m_textCaptionAlignment == 0 ? 0 : m_textCaptionAlignment == 2 ? 2 : 1;
    int flags = (hAlign == 0   ? Qt::AlignLeft
                 : hAlign == 2 ? Qt::AlignRight
                               : Qt::AlignHCenter) |
                (vAlign == 0   ? Qt::AlignTop
                 : vAlign == 2 ? Qt::AlignBottom
                               : Qt::AlignVCenter) |
                Qt::TextWordWrap;
    flags |= position == 0 ? Qt::TextShowMnemonic : Qt::TextHideMnemonic;

    painter.save();
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing, antialias);
    painter.setRenderHint(QPainter::TextAntialiasing, antialias);
    const QRectF box = painter.boundingRect(layout, flags, s);
    const bool rotated = text.Angle != 0;
    if (rotated) {
        // The centre is cut to whole numbers: x 10.5 and width 41 give 20 + 10 = 30. The transform
        // takes effect from its last call to its first: centre to origin, turn, back again.
        const QPointF centre(std::trunc(box.width() / 2) + std::trunc(box.x()),
                             std::trunc(box.height() / 2) + std::trunc(box.y()));
        QTransform t = painter.transform();
        t.translate(centre.x(), centre.y());
        t.rotate(text.Angle);
        t.translate(-centre.x(), -centre.y());
        painter.setTransform(t);
    }
    const int alpha = std::clamp<int>(text.opacity, 0, 255);
    const double e = text.SpecialEffectFactor;
    const QRectF frame(box.x() - e, box.y() - e, box.width() + 2 * e, box.height() + 2 * e);
    const int effect = text.SpecialEffect;
    const bool halo = effect >= EFFECT_HALO && effect <= EFFECT_FLOATINGHALO;
    const bool focusBorder = (drawFlags & DRAW_FOCUSED) && m_params.FocusMode == 1;
    if (text.SolidBack || text.Border || focusBorder) {
        if (!rotated) painter.setRenderHint(QPainter::Antialiasing, false);
        if ((text.Flags & TEXT_SOLIDBACKSHADOW) && text.SolidBack && !rotated) {
            const int d = backShadowOffset(font.pointSizeF());
            // The image exceeds the frame by 4 pixels on each side and the fill starts 6 pixels
            // in, which leaves the blur a margin to fade in: a frame 60 wide gives an image of 68
            // and a fill of 56.
            const QRect under = frame.toRect().translated(d, d).adjusted(-4, -4, 4, 4);
            QImage shade = faceUnder(painter, under, withAlpha(ContainerColor(), 255));
            {
                QPainter p(&shade);
                p.fillRect(QRect(6, 6, under.width() - 12, under.height() - 12),
                           withAlpha(text.ColorSolidBackShadow, alpha));
            }
            painter.drawImage(under.topLeft(), blurred(shade, 2));
        }
        if (halo)
            DrawHalo(painter, layout, flags, font, s, frame, text, text.SolidBack != 0, painter.transform());
        else if (text.SolidBack)
            painter.fillRect(frame, withAlpha(text.ColorSolidBack, alpha));
        if (text.Border) {
            painter.setPen(QPen(withAlpha(text.ColorBorder, alpha), 1));
            painter.setBrush(Qt::NoBrush);
            // A one-pixel pen reaches one pixel past the rectangle's width and height, so the -1
            // keeps the border inside the frame. The focus border below runs one pixel outside it.
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        }
        if (focusBorder && position == 0) {
            QPen dashed(Qt::black, 1, Qt::CustomDashLine);
            dashed.setDashPattern({2, 2});
            painter.setPen(dashed);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(frame.adjusted(-1, -1, 0, 0));
        }
        painter.setRenderHint(QPainter::Antialiasing, antialias);
    } else if (halo) {
        DrawHalo(painter, layout, flags, font, s, frame, text, false, painter.transform());
    }

    auto pass = [&](COLORREF c, double dx, double dy) {
        painter.setPen(withAlpha(c, alpha));
        painter.drawText(layout.translated(dx, dy), flags, s);
    };
    const double f = text.SpecialEffectFactor;
    switch (effect) {
    case EFFECT_RAISED:
    case EFFECT_RAISEDHALO:
        pass(highlight, -1, -1);
        pass(shadow, 1, 1);
        break;
    case EFFECT_SUNKEN:
    case EFFECT_SUNKENHALO:
        pass(shadow, -1, -1);
        pass(highlight, 1, 1);
        break;
    // Here the factor is the distance of the shadow. With EFFECT_FLOATINGHALO it already sets the
    // number of rings in DrawHalo, so the distance there is fixed at 2.
    case EFFECT_FLOATING: pass(shadow, f, f); break;
    case EFFECT_FLOATINGHALO: pass(shadow, 2, 2); break;
    default: break;
    }
    pass(colour, 0, 0);
    painter.restore();
}

// Writes the text many times in the halo colour into an off-screen copy of the area, blurs that
// copy and paints it back; DrawText then puts the real text on top.
void CBtnRenderer::DrawHalo(QPainter& painter, const QRectF& layout, int flags, const QFont& font, const QString& s,
                            const QRectF& frame, const CText& text, bool solidBack, const QTransform& transform) {
    const QRect box = frame.toAlignedRect();
    if (box.isEmpty()) return;
    const int alpha = std::clamp<int>(text.opacity, 0, 255);
    // faceUnder maps no more than the painter's origin, so under a rotation the glow starts from
    // the plain container colour instead.
    QImage glow = transform.isRotating() ? QImage(box.size(), QImage::Format_RGB32)
                                         : faceUnder(painter, box, withAlpha(ContainerColor(), 255));
    if (transform.isRotating()) glow.fill(withAlpha(ContainerColor(), 255));
    if (solidBack) glow.fill(withAlpha(text.ColorSolidBack, 255));
    {
        QPainter p(&glow);
        p.setFont(font);
        p.setRenderHint(QPainter::TextAntialiasing, (text.Flags & TEXT_ANTIALIAS) != 0);
        p.setPen(withAlpha(text.ColorHalo, alpha));
        const QRectF local = layout.translated(-box.topLeft());
        // A factor of 4 gives 3 rings of four diagonal copies each, 10 is capped at 6 rings, and 1
        // or less leaves just the widened copy below.
        const int rings = std::min(text.SpecialEffectFactor - 1, 6);
        for (int k = 1; k <= rings; ++k)
            for (const QPointF d : {QPointF(-k, -k), QPointF(-k, k), QPointF(k, k), QPointF(k, -k)})
                p.drawText(local.translated(d), flags, s);
        // Once more, a little wider, to close the gaps between the rings.
        const QPointF centre = local.center();
        p.translate(centre);
        p.scale(1.05, 1.0);
        p.translate(-centre);
        p.drawText(local, flags, s);
    }
    painter.drawImage(box.topLeft() + QPoint(1, 1), blurred(glow, 2));
}

void CBtnRenderer::DrawTexts(QPainter& painter, int drawFlags, bool pressed) {
    // Horizontal, then vertical alignment per position, in DrawText's codes: entry 3 is {2, 0},
    // top right, and entry 0, the caption, is centred both ways.
    static constexpr int align[9][2] = {{1, 1}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    QRect rect = m_host.ClientRect();
    if (m_params.ShadowMode != SHADOW_NONE) rect.adjust(0, 0, -10, -10);
    const int style = m_host.Style();
    // The text moves with the pressed face by one pixel, but not in design mode, on a button that
    // is not clickable, or in styles 5 and 6.
    if (pressed && !(!m_host.IsUserMode()) && m_host.IsClickable() && (m_host.MovePictureOnPress() || m_host.Value()) &&
        style != 5 && style != 6)
        rect.translate(1, 1);
    int flags = drawFlags;
    if (m_host.IsFocused()) flags |= DRAW_FOCUSED;
    for (int position = 0; position < 9; ++position) {
        const CText* text = m_host.TextBlob(position);
        if (!text || !text->Visible || text->GetText().isEmpty()) continue;
        DrawText(painter, rect, flags, m_host.TextFont(position), *text, align[position][0], align[position][1],
                 position);
    }
}
