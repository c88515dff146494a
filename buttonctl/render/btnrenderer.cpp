// The outline of the button for each shape, its window region, the hit test, the light geometry
// and the placing of pictures.
#include "buttonctl/render/btnrenderer.h"

#include "buttonctl/render/btnmorpho.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

CBtnRenderer::CBtnRenderer(CRenderHost& host) : m_host(host) { m_workColor.SetColor(RGB(255, 255, 255)); }

// Styles other than 5 and 6 ignore the call and keep the flag as it was.
void CBtnRenderer::SetBackPictureVisible(bool visible) {
    if (m_host.Style() == 5 || m_host.Style() == 6) m_bBackPictureVisible = visible;
}

// Levels 0 to 4 pick a preset and values above 9 are the percentage itself: 3 gives 70, 35 gives
// 35. Negative levels and 5 to 9 change nothing.
void CBtnRenderer::SetIntensityLevel(std::int16_t level) {
    static constexpr std::int16_t percents[] = {100, 90, 80, 70, 60};
    if (level >= 0 && level <= 4)
        m_params.cornerPercent = percents[level];
    else if (level > 9)
        m_params.cornerPercent = level;
}

// The slant factor is a divisor in BuildOutlinePath, so a higher level slants less: at a width of
// 100, level 0 shifts the corner by 37 pixels and level 4 by 18. Other levels are ignored.
void CBtnRenderer::SetFactorLevel(std::int16_t level) {
    static constexpr float factors[] = {1.33f, 1.66f, 2.0f, 2.33f, 2.66f};
    if (level >= 0 && level <= 4) m_host.SetSlantFactor(factors[level]);
}

bool CBtnRenderer::IsRoundCorner(int corner) const {
    // Which corners each orientation rounds (or cuts): top-left, top-right, bottom-right, bottom-left.
    static constexpr bool table[9][4] = {
        {true, true, true, true},    {true, false, false, true},  {true, true, false, false},
        {false, true, true, false},  {false, false, true, true},  {true, false, false, false},
        {false, true, false, false}, {false, false, true, false}, {false, false, false, true},
    };
    // An orientation outside the table counts as 0, which shapes all four corners. The corner
    // index is not checked and must be 0 to 3.
    const int o = m_params.Orientation >= 0 && m_params.Orientation <= 8 ? m_params.Orientation : 0;
    return table[o][corner];
}

namespace {

// The first point of an empty path must be a move, otherwise Qt would draw a line from the origin.
// The outline can thus begin with whichever corner comes first.
void pointTo(QPainterPath& path, double x, double y) {
    if (path.elementCount() == 0)
        path.moveTo(x, y);
    else
        path.lineTo(x, y);
}

} // namespace

// The percentage applies to the full sides, and the smaller result becomes the arc diameter on
// both axes, which keeps the corners circular. A 200 by 100 rectangle at 60 percent gives 120 and
// 60, so d is 60 and the radius 30. The floor of 1 keeps the arc boxes from collapsing.
void CBtnRenderer::AddRoundRectOutline(QPainterPath& path, gdi::Rect r) {
    r.Normalize();
    const int p = m_params.cornerPercent;
    const int dx = std::max(1, r.Width() * p / 100), dy = std::max(1, r.Height() * p / 100);
    const double d = std::min(dx, dy);
    const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
    // Top-right, bottom-right, bottom-left, top-left, each a quarter arc or a square corner.
    if (IsRoundCorner(1))
        gdi::AddArc(path, QRectF(rt - d, t, d, d), 270, 90);
    else
        pointTo(path, rt, t);
    if (IsRoundCorner(2))
        gdi::AddArc(path, QRectF(rt - d, b - d, d, d), 0, 90);
    else
        pointTo(path, rt, b);
    if (IsRoundCorner(3))
        gdi::AddArc(path, QRectF(l, b - d, d, d), 90, 90);
    else
        pointTo(path, l, b);
    if (IsRoundCorner(0))
        gdi::AddArc(path, QRectF(l, t, d, d), 180, 90);
    else
        pointTo(path, l, t);
}

// The cut is measured on half the sides, so at 100 percent neighbouring cuts meet in the middle of
// the shorter side without crossing. A 200 by 100 rectangle at 60 percent gives 60 and 30, and c
// is 30. A cut corner adds two points, a square one adds one, clockwise from the top left.
void CBtnRenderer::AddGemOutline(QPainterPath& path, const gdi::Rect& r) {
    const int p = m_params.cornerPercent;
    const int c = std::min(std::max(1, p * (r.Width() / 2) / 100), std::max(1, p * (r.Height() / 2) / 100));
    const double l = r.left, t = r.top, rt = r.right, b = r.bottom;
    if (IsRoundCorner(0)) {
        pointTo(path, l, t + c);
        pointTo(path, l + c, t);
    } else {
        pointTo(path, l, t);
    }
    if (IsRoundCorner(1)) {
        pointTo(path, rt - c, t);
        pointTo(path, rt, t + c);
    } else {
        pointTo(path, rt, t);
    }
    if (IsRoundCorner(2)) {
        pointTo(path, rt, b - c);
        pointTo(path, rt - c, b);
    } else {
        pointTo(path, rt, b);
    }
    if (IsRoundCorner(3)) {
        pointTo(path, l + c, b);
        pointTo(path, l, b - c);
    } else {
        pointTo(path, l, b);
    }
}

// A COLORREF keeps red in its low byte and QRgb keeps blue there, so the channels are taken apart
// and rebuilt. The alpha byte is masked off; callers must mask their pixels the same way before
// comparing. Mode 1 reads the top-left pixel and needs a picture that has one.
QRgb CBtnRenderer::CustomTransparentColor(const QImage& picture) const {
    const COLORREF key = m_host.PictureTranspColor();
    return m_host.PictureTranspMode() == 1 ? picture.pixel(0, 0) & 0xFFFFFFu
                                           : qRgb(GetRValue(key), GetGValue(key), GetBValue(key)) & 0xFFFFFFu;
}

// Builds the outline from the pixels that differ from the transparent colour, as rectangles one
// pixel high, then scales them to the client area. Without a picture the path stays as it came.
void CBtnRenderer::AddCustomOutline(QPainterPath& path) {
    if (!m_customPicture.IsValid()) return;
    QImage image = m_customPicture.CreateBitmap().convertToFormat(QImage::Format_RGB32);
    // Taken before the inset, which could change the corner pixel that mode 1 reads.
    const QRgb transparent = CustomTransparentColor(image);
    if (m_customInset > 0 && m_customPicture.BitCount() == 1) {
        // The inset erodes set bits; when the opaque pixels are the clear ones, they are turned
        // into set ones for it, so that the outline shrinks rather than grows.
        CDIB shrunk(m_customPicture);
        // Entry 1 of a one-bit colour table is the colour of the set bits. If that is the
        // transparent colour, the opaque pixels are the clear ones.
        const bool opaqueIsClear = (shrunk.ColorTable()[1] & 0xFFFFFFu) == transparent;
        if (opaqueIsClear) shrunk.Invert();
        shrunk.Inset(m_customInset);
        // The second inversion restores the meaning of the bits, so the comparison with the
        // transparent colour below still holds.
        if (opaqueIsClear) shrunk.Invert();
        image = shrunk.CreateBitmap().convertToFormat(QImage::Format_RGB32);
    }
    QPainterPath pixels;
    pixels.setFillRule(Qt::WindingFill);
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        // The loop has no step of its own: a transparent pixel advances x by one, an opaque run
        // advances it to its end. In a row with opaque pixels at 2, 3 and 4, one rectangle starts
        // at 2 with width 3.
        for (int x = 0; x < image.width();) {
            if ((row[x] & 0xFFFFFFu) == transparent) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width() && (row[x] & 0xFFFFFFu) != transparent) ++x;
            pixels.addRect(start, y, x - start, 1);
        }
    }
    // The custom outline always covers the client area, whatever rectangle the caller works on;
    // rings shrink it through the inset instead.
    QTransform t;
    // A 50 by 50 picture in a 200 by 100 client area is scaled by 4 and 2. An empty client side
    // gives a factor of 0, and this scaling is then skipped.
    const double sx = double(m_params.clientWidth) / image.width(), sy = double(m_params.clientHeight) / image.height();
    if ((sx != 1.0 || sy != 1.0) && sx > 0 && sy > 0) t.scale(sx, sy);
    // Multiplies the fit above and works from the top-left origin, so 0.5 turns a horizontal
    // factor of 4 into 2.
    if (m_customScale != 1.0) t.scale(m_customScale, m_customScale);
    path.addPath(t.map(pixels));
    path.setFillRule(Qt::WindingFill);
}

// Replaces what the path held. For a parallelogram it also rewrites m_parallel, which therefore
// describes the last rectangle passed in, not necessarily the client area.
void CBtnRenderer::BuildOutlinePath(QPainterPath& path, const gdi::Rect& rect) {
    path = QPainterPath();
    switch (m_params.Shape) {
    case SHAPE_ROUNDRECT: AddRoundRectOutline(path, rect); break;
    case SHAPE_PARALLEL: {
        const float factor = m_host.SlantFactor();
        // With a width of 120 and a factor of 2, the top-left corner moves 30 right and the
        // bottom-right corner 30 left. A factor of 0 or less gives a plain rectangle.
        const int t = factor > 0 ? static_cast<int>((rect.right - rect.left) / 2.0 / factor) : 0;
        m_parallel = {QPoint(rect.left + t, rect.top), QPoint(rect.right, rect.top),
                      QPoint(rect.right - t, rect.bottom), QPoint(rect.left, rect.bottom)};
        for (const QPoint& v : m_parallel) pointTo(path, v.x(), v.y());
        break;
    }
    case SHAPE_ELLIPSE: path.addEllipse(rect.ToQRectF()); break;
    case SHAPE_GEM: AddGemOutline(path, rect); break;
    // Returns early because its pixel rectangles are already closed subpaths.
    case SHAPE_CUSTOM: AddCustomOutline(path); return;
    default: path.addRect(rect.ToQRectF()); break;
    }
    path.closeSubpath();
}

// With computeLight set, m_light is overwritten for this rectangle. Helper regions pass false so
// that the light stays tied to the client area.
void CBtnRenderer::BuildShapeRegion(QRegion& region, const gdi::Rect& rect, bool computeLight) {
    QPainterPath path;
    BuildOutlinePath(path, rect);
    region = gdi::PathToRegion(path);
    if (computeLight) ComputeLightGeometry(rect);
}

void CBtnRenderer::UpdateWindowRegion() {
    const bool run = m_host.IsUserMode();
    const gdi::Rect client = gdi::Rect::FromQRect(m_host.ClientRect());
    // The outline would be empty here and so would the window region; the regions already set are
    // left alone.
    if (run && m_params.Shape == SHAPE_CUSTOM && !m_customPicture.IsValid()) return;
    if (client.Width() <= 0) return;
    m_host.SetWindowRegion(nullptr);
    m_shapeRegion = QRegion();
    if (run)
        BuildShapeRegion(m_shapeRegion, client, true);
    else
        m_shapeRegion = QRegion(client.ToQRect());
    QRegion window = m_shapeRegion;
    if (run) {
        m_host.SetReflectorRegion(nullptr);
        m_reflectorRegion = QRegion();
        if (m_host.ParentIsReflector() && !m_host.IsCachedCopy()) {
            BuildShapeRegion(m_reflectorRegion, client, false);
            m_host.SetReflectorRegion(&m_reflectorRegion);
        }
        if (m_host.Style() == STYLE_FRAME && m_params.SpecialEffect >= 0 && m_params.SpecialEffect <= 2) {
            // The frame is a ring: the outline less the inner rectangle, plus the texts on it.
            gdi::Rect inner = m_frameRect;
            inner.Deflate(2, 2);
            // A custom outline ignores the rectangle, so only the inset can make its inner edge
            // smaller. The old value must come back, or later outlines such as the one in HitTest
            // would shrink too.
            const int saved = m_customInset;
            m_customInset = m_pendingInset;
            QRegion innerRegion;
            BuildShapeRegion(innerRegion, inner, false);
            m_customInset = saved;
            // The exclusive-or works as a subtraction as long as the inner region lies within the
            // outline.
            window = m_shapeRegion.xored(innerRegion);
            QRect area = client.ToQRect();
            if (m_params.ShadowMode != SHADOW_NONE)
                area.setSize(QSize(std::max(1, area.width() - 10), std::max(1, area.height() - 10)));
            // Position 0 is the caption. A text may reach into the hole of the ring, where the
            // window region would clip it, so its box is added.
            for (int position = 0; position <= 8; ++position) {
                const std::optional<RenderText> text = m_host.Text(position);
                if (text && !text->text.isEmpty()) window += TextBox(position, *text, area);
            }
        }
    }
    // window is a local, so it is valid only during this call, unlike the reflector region, which
    // is a member.
    m_host.SetWindowRegion(&window);
    // Outside run mode BuildShapeRegion was not called, so this is what sets the light there.
    ComputeLightGeometry(client);
}

void CBtnRenderer::ResetWindowRegion() {
    m_host.SetWindowRegion(nullptr);
    m_shapeRegion = QRegion();
    m_host.SetReflectorRegion(nullptr);
    m_reflectorRegion = QRegion();
}

// Builds the shape afresh instead of using m_shapeRegion, which is the plain client rectangle
// outside run mode. The hole of a frame counts as a hit, since the ring exists only in the window
// region. The call also recomputes m_light.
bool CBtnRenderer::HitTest(int x, int y) {
    QRegion region;
    BuildShapeRegion(region, gdi::Rect::FromQRect(m_host.ClientRect()), true);
    return region.contains(QPoint(x, y));
}

// Replaces the Windows bitmap fonts by scalable ones; the whole name must match, in any case.
QString CBtnRenderer::MapFontFamily(const QString& family) {
    if (family.compare(QLatin1String("MS Sans Serif"), Qt::CaseInsensitive) == 0) return QStringLiteral("Arial");
    if (family.compare(QLatin1String("MS Serif"), Qt::CaseInsensitive) == 0) return QStringLiteral("Times New Roman");
    if (family.compare(QLatin1String("Courier"), Qt::CaseInsensitive) == 0) return QStringLiteral("Courier New");
    return family;
}

QString CBtnRenderer::DoubleSpaced(const QString& text) {
    QString spaced;
    for (qsizetype i = 0; i < text.size(); ++i) {
        spaced += text[i];
        if (i + 1 < text.size()) spaced += QLatin1Char(' ');
    }
    return spaced;
}

QRect CBtnRenderer::TextBox(int position, const RenderText& text, const QRect& area) const {
    // Horizontal and vertical alignment (0 near, 1 centre, 2 far) of the caption and LT ... RB.
    static constexpr int align[9][2] = {{1, 1}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
    QRectF r(area);
    if (position == 0) {
        // k is what the wrap percentage leaves over, and it is taken off both sides: 80 percent of
        // a width of 200 gives k = 40 and a width of 120. At 50 percent or less the width stops at
        // 1.
        const double k = r.width() - r.width() * m_host.CaptionWordWrapPerc() / 100.0;
        const double width = std::max(1.0, r.width() - 2 * k);
        r = QRectF(r.center().x() - width / 2, r.top(), width, r.height());
    }
    r.translate(text.offsetX, text.offsetY);
    QFont font = text.font;
    font.setFamily(MapFontFamily(font.family()));
    const QString s = text.doubleSpace ? DoubleSpaced(text.text) : text.text;
    const int h = align[position][0], v = align[position][1];
    const int flags = (h == 0   ? Qt::AlignLeft
                       : h == 1 ? Qt::AlignHCenter
                                : Qt::AlignRight) |
                      (v == 0   ? Qt::AlignTop
                       : v == 1 ? Qt::AlignVCenter
                                : Qt::AlignBottom) |
                      Qt::TextWordWrap;
    const QRectF box = QFontMetricsF(font).boundingRect(r, flags, s);
    // The box grows by the effect on each side and by 2 at the far edges. A text at (10, 20) of 50
    // by 12 with an effect of 3 spans 7 to 65 across and 17 to 37 down.
    const double e = text.effectFactor;
    const int top = static_cast<int>(box.y() - e);
    int left = static_cast<int>(box.x() - e);
    const int bottom = top + static_cast<int>(box.height() + 2 * e) + 2;
    const int right = left + static_cast<int>(box.width() + 2 * e) + 2;
    // Comes after right is computed, so only the left edge moves and the box gets one pixel
    // narrower.
    if (!m_params.UseAntialias) ++left;
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// right and bottom are exclusive edges. A 20 by 10 picture in a 100 by 50 area at the origin is
// centred at (40, 20); a picture larger than the area gets an anchor outside it. Unlisted
// positions are centred.
QPoint CBtnRenderer::GetPictureAnchor(int left, int top, int right, int bottom, int width, int height) const {
    const int x0 = (left + right) / 2 - width / 2, y0 = (top + bottom) / 2 - height / 2;
    switch (m_host.PicturePosition()) {
    case 1: return {left, top};
    case 2: return {x0, top};
    case 3: return {right - width, top};
    case 4: return {left, y0};
    case 5: return {right - width, y0};
    case 6: return {left, bottom - height};
    case 7: return {x0, bottom - height};
    case 8: return {right - width, bottom - height};
    default: return {x0, y0};
    }
}

// Uses only the size of the rectangle, so the results are relative to its corner. For 200 by 80
// the centres are (50, 20), (150, 60) and (100, 10); a raise factor of 3 moves the highlight to
// (52, 22) and the shadow to (148, 58).
void CBtnRenderer::ComputeLightGeometry(const gdi::Rect& rect) {
    const int w = rect.Width(), h = rect.Height();
    LightGeometry& g = m_light;
    g.highlightCentre = {w / 4, h / 4};
    g.shadowCentre = {3 * w / 4, 3 * h / 4};
    g.topLightCentre = {w / 2, h / 8};
    const int raise = m_params.ButtonRaiseFactor;
    if (raise > 1) {
        const QPoint by(raise - 1, raise - 1);
        g.highlightCentre += by;
        g.topLightCentre += by;
        g.shadowCentre -= by;
    }
    if (m_params.Surface == SURFACE_FLATPIL) g.highlightCentre -= QPoint(10, 10);
    auto around = [w, h](const QPoint& c) {
        gdi::Rect r{c.x(), c.y(), c.x() + 1, c.y() + 1};
        r.Inflate(w, h);
        return r;
    };
    g.highlight = around(g.highlightCentre);
    g.shadow = around(g.shadowCentre);
    g.topLight = around(g.topLightCentre);
    // For 240 by 96 the larger quotient is 10, so the shadow moves 5 pixels up and left.
    const int shift = -std::max(h / 24, w / 24) / 2;
    g.shadow.Offset(shift, shift);
    g.stepX = w >= 60 ? w / 60 + 1 : 1;
    g.stepY = h >= 60 ? h / 60 + 1 : 1;
    gdi::Rect ring = g.highlight;
    g.rings = 0;
    // Counts how often the highlight can shrink before a side turns negative. At 200 by 80 it
    // starts as 401 by 161 with steps of 4 and 2, and the height ends it after 40 rings. The steps
    // grow with the size, which keeps the count near 60 at most, below the limit of 64.
    while (g.rings < 64) {
        ring.Deflate(g.stepX, g.stepY);
        if (ring.Width() < 0 || ring.Height() < 0) break;
        ++g.rings;
    }
}

void CBtnRenderer::DrawPicture(QPainter& painter, const CDIB& picture) {
    if (!picture.IsValid()) return;
    const QRect client = m_host.ClientRect();
    const int pw = picture.Width(), ph = picture.Height();
    // This case overrides the picture position; save and restore keep the clip from affecting
    // later drawing.
    if (m_params.Shape == SHAPE_CUSTOM && m_host.ButtonCustomFitPicture()) {
        QPainterPath outline;
        BuildOutlinePath(outline, gdi::Rect::FromQRect(client));
        painter.save();
        painter.setClipPath(outline);
        picture.StretchDraw(painter, client, picture.GetRect());
        painter.restore();
        return;
    }
    switch (m_host.PicturePosition()) {
    case 9:
        // QRect::bottom() and right() name the last pixel, hence the + 1. The loops advance by the
        // picture size, which must be above zero.
        for (int y = client.top(); y < client.bottom() + 1; y += ph)
            for (int x = client.left(); x < client.right() + 1; x += pw) picture.Draw(painter, x, y);
        break;
    case 10: picture.StretchDraw(painter, client, picture.GetRect()); break;
    default: {
        // left + width gives the exclusive edge that GetPictureAnchor expects; QRect::right()
        // would place right-aligned pictures one pixel short.
        const QPoint at = GetPictureAnchor(client.left(), client.top(), client.left() + client.width(),
                                           client.top() + client.height(), pw, ph);
        picture.Draw(painter, at.x(), at.y());
    }
    }
}
