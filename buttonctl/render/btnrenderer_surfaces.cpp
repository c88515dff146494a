// Painting of one state image of the face: state colours, gradient rings and linear gradients,
// the thirteen surface looks, frame effects, glare, drop shadow, textures and edge smoothing.
#include "buttonctl/render/btnrenderer.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

QColor qColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The last test relies on the order of the surface constants: whatever is numbered from
// SURFACE_PLASTIC_SHAPED upwards counts as flat and is painted by PaintFlatLook.
bool isFlatLook(int surface) {
    return surface == SURFACE_FLAT || surface == SURFACE_FLATPIL || surface >= SURFACE_PLASTIC_SHAPED;
}

// Shared by all renderers; RenderStateImage raises it only after its empty-client test, so a freed
// target is not counted.
long g_renders = 0;

} // namespace

long CBtnRenderer::RenderCount() { return g_renders; }

COLORREF CBtnRenderer::ContainerColor() const {
    return m_params.BackColorContainer != kNoColor ? m_params.BackColorContainer : m_host.AmbientBackColor();
}

// The order of the tests is the priority: a set disabled colour wins for both areas, the border
// otherwise takes the back colour, and the face goes through pressed, mouse over, focus and frame
// effect before falling back to the back colour. The result may refer to m_workColor, which a
// later call can overwrite, so use it before asking for another state.
CColor& CBtnRenderer::GetStateColor(bool outer, int drawFlags) {
    BtnParams& p = m_params;
    auto set = [](const CColor& c) { return c.GetColor() != kNoColor; };
    if ((drawFlags & DRAW_DISABLED) && set(p.colorDisabled)) return p.colorDisabled;
    CColor* chosen = &p.colorBack;
    if (!outer)
        chosen = &p.colorBack;
    else if ((drawFlags & DRAW_PRESSED) && set(p.colorPressed))
        chosen = &p.colorPressed;
    else if (MouseOver() && set(p.colorMO))
        chosen = &p.colorMO;
    else if (Focused() && p.FocusMode == 2)
        chosen = &p.colorFocus;
    else if (p.SpecialEffect != 0 && set(p.colorIntern))
        chosen = &p.colorIntern;

    // Textured areas are painted from white shades; the texture brings the colour.
    const CDIB* texture = m_host.Texture();
    if (texture && texture->IsValid()) {
        const bool back = chosen == &p.colorBack, inner = chosen == &p.colorIntern;
        // The back colour serves both border and face, so the outer flag tells which of the two is
        // being asked for. Pressed, mouse-over and focus colours are not replaced and keep their
        // own tint under a texture.
        const bool substitute = (p.TextureMode == TEXTURE_WHOLE && (back || inner)) ||
                                (p.TextureMode == TEXTURE_OUTSIDE && back && !outer) ||
                                (p.TextureMode == TEXTURE_INSIDE && ((back && outer) || inner));
        if (substitute) {
            // Only the base colour turns white; gradient factor and types are carried over, so the
            // shading keeps its shape under the texture.
            m_workColor.SetDesc({static_cast<std::int32_t>(RGB(255, 255, 255)), chosen->GetGradientFactor(),
                                 chosen->GetRender3DType(), chosen->GetGradientType()});
            return m_workColor;
        }
    }
    return *chosen;
}

// Raises the lightness by 30 points and stops at 100: 40 becomes 70, while 85 becomes 100. Hue and
// saturation stay.
COLORREF CBtnRenderer::Lighten(COLORREF color) {
    const Hsl hsl = RgbToHsl(color);
    return HslToRgb(hsl.h, hsl.s, hsl.l > 70 ? 100 : hsl.l + 30);
}

void CBtnRenderer::GetFrameColors(COLORREF& highlight, COLORREF& shadow, int drawFlags) {
    const CColor& state = GetStateColor(true, drawFlags);
    // With a mouse-over colour set, hovering ignores the configured highlight and shadow colours,
    // so the frame follows the state colour.
    if (MouseOver() && m_params.colorMO.GetColor() != kNoColor) {
        highlight = Lighten(state.Shade(0));
        shadow = state.Shade(63);
        return;
    }
    highlight = m_params.HighlightColor != kNoColor ? m_params.HighlightColor : Lighten(state.Shade(0));
    shadow = m_params.ShadowColor != kNoColor ? m_params.ShadowColor : state.Shade(63);
}

void CBtnRenderer::GetTextColors(const TextColorSet& text, COLORREF& highlight, COLORREF& shadow, int drawFlags) {
    const CColor& state = GetStateColor(true, drawFlags);
    const int style = m_host.Style();
    // Styles 5 and 6 paint no face, so the highlight is derived from the text colour itself; the
    // other styles take it from the state colour around the text.
    highlight = text.highlight != kNoColor ? text.highlight
                                           : Lighten((style == 5 || style == 6) ? text.normal : state.Shade(0));
    shadow = text.shadow != kNoColor ? text.shadow : state.Shade(63);
}

// A larger factor means a thinner pillow edge: 0 gives 12 pixels, 4 gives 2. Values outside 0 to 4
// also give 2.
int CBtnRenderer::FlatInset(int flatPillowFactor) {
    static constexpr int insets[] = {12, 10, 6, 4, 2};
    return flatPillowFactor >= 0 && flatPillowFactor <= 4 ? insets[flatPillowFactor] : 2;
}

// On false the two widths are left untouched, and PaintFrameEffect then draws no frame at all.
bool CBtnRenderer::FrameRingWidths(int factor, int& first, int& second) {
    static constexpr int widths[5][2] = {{6, 4}, {4, 4}, {4, 2}, {2, 2}, {1, 1}};
    if (factor < 0 || factor > 4) return false;
    first = widths[factor][0];
    second = widths[factor][1];
    return true;
}

// Returns a bitmap the size of rect, at least 1 by 1, holding the shaded colour without any shape;
// PaintGradient cuts it to the outline. The light positions are in client coordinates, so rect
// also decides which part of the light falls into the bitmap.
QImage CBtnRenderer::GradientBitmap(bool outer, int drawFlags, const gdi::Rect& rect, bool sunken) {
    const int w = std::max(rect.Width(), 1), h = std::max(rect.Height(), 1);
    QImage image(w, h, QImage::Format_RGB32);
    const CColor& color = GetStateColor(outer, drawFlags);
    const int rings = m_light.rings;
    int c = 0, d = rings;
    if (color.GetRender3DType() == COLOR_RENDER_BEST_MATCH) {
        // Best match centres the range of shades in the 64 available: 31 rings give c = 16 and d =
        // 47. The other types start at shade 0 and end at shade 31 for the same rings.
        c = (63 - rings) / 2;
        d = 63 - c;
    }
    c = std::clamp(c, 0, 63);
    // Clamping d to at least c guarantees one ring, which the row loop needs because it reads
    // shades.front().
    d = std::clamp(d, c, 63);

    // The face is lit from the highlight, the ring from the shadow; sunken turns that round.
    const bool lit = outer != sunken;
    const int surface = m_params.Surface;
    const QRect client = m_host.ClientRect();
    double angle = -1; // a classic gradient unless a linear one is chosen
    gdi::Rect ring = lit ? m_light.highlight : m_light.shadow;
    if (outer) {
        if (surface == SURFACE_PLASTIC || surface == SURFACE_PLASTIC_SHAPED) angle = sunken ? 90 : 270;
        if (surface == SURFACE_NEON_SHAPED) angle = sunken ? 270 : 90;
        if (surface == SURFACE_NEON) ring = m_light.topLight;
        if (surface == SURFACE_AQUA || surface == SURFACE_AQUA_SHAPED) {
            ring = m_light.topLight;
            // Moves the light a full client height down, so the aqua face is lit from below
            // instead of from the top.
            ring.Offset(0, client.height());
        }
        if (surface == SURFACE_GEL) {
            ring = m_light.shadow;
            ring.Offset(client.width() / 4, client.height() / 4);
        }
    }
    // An angle already fixed by the surface wins over the gradient type of the colour. The clamp
    // to 1 to 3 means the first table row is never read; type 2, for example, gives 45 degrees
    // when lit and 225 when not.
    if (angle < 0 && color.GetGradientType() != COLOR_GRADIENT_CLASSIC) {
        static constexpr double angles[4][2] = {{0, 0}, {0, 180}, {45, 225}, {90, 270}};
        angle = angles[std::clamp<int>(color.GetGradientType(), 1, 3)][lit ? 0 : 1];
    }
    if (angle >= 0) {
        QPainter p(&image);
        // Lets the brush and the fill use client coordinates while the bitmap itself starts at 0,
        // 0.
        p.translate(-rect.left, -rect.top);
        p.fillRect(rect.ToQRectF(),
                   gdi::LinearGradientBrush(rect.ToQRectF(), qColor(color.Shade(c)), qColor(color.Shade(d)), angle));
        return image;
    }

    if ((drawFlags & DRAW_PRESSED) && outer && (surface == SURFACE_HARD || surface == SURFACE_PLASTIC))
        ring.Offset(2, 2);
    // The rings shrink step by step from shade d to shade c, each painted over the last, so a
    // pixel ends with the shade of the smallest ring that holds it.
    std::vector<gdi::RoundRect> nested;
    std::vector<QRgb> shades;
    // Index 0 holds the largest ring with shade d, and both vectors grow together, so nested[i]
    // and shades[i] belong to each other. With c = 16 and d = 47 there are 32 rings.
    for (int i = d; i >= c; --i) {
        nested.emplace_back(ring, w / 2, h / 2);
        const COLORREF shade = color.Shade(i);
        shades.push_back(qRgb(GetRValue(shade), GetGValue(shade), GetBValue(shade)));
        ring.Deflate(m_light.stepX, m_light.stepY);
    }
    // Rings are nested, so each pixel is written once: ring k owns what lies in its span and
    // outside the span of ring k + 1.
    const int n = static_cast<int>(nested.size());
    // Reused for each row. Entries from count onwards may still hold values of an earlier row, so
    // the fills below look only at indexes under count.
    std::vector<int> firsts(static_cast<size_t>(n) + 1), ends(static_cast<size_t>(n) + 1);
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        int count = 0;
        int first = 0, end = w;
        for (; count < n; ++count) {
            int f = 0, e = 0;
            nested[static_cast<size_t>(count)].Span(rect.top + y, rect.right, f, e);
            // Each span is cut to the one before it, starting with the whole row. This keeps the
            // spans nested even if a smaller ring would reach past a larger one, and keeps the
            // writes inside the row.
            f = std::max(f - rect.left, first);
            e = std::min(e - rect.left, end);
            // Once a ring misses this row the smaller ones inside it have nothing left either, so
            // count ends as the number of rings that touch the row.
            if (f >= e) break;
            firsts[static_cast<size_t>(count)] = first = f;
            ends[static_cast<size_t>(count)] = end = e;
        }
        // Outside the first ring lies the background, shade d, like the first ring itself.
        const int outerFirst = count ? firsts[0] : w, outerEnd = count ? ends[0] : w;
        std::fill(row, row + outerFirst, shades.front());
        std::fill(row + outerEnd, row + w, shades.front());
        for (int k = 0; k < count; ++k) {
            const size_t i = static_cast<size_t>(k);
            // If ring k spans 10 to 90 and ring k + 1 spans 20 to 70, ring k fills 10 to 20 and 70
            // to 90. The last ring has no inner one, so its first fill takes the full span and its
            // second is empty.
            const int innerFirst = k + 1 < count ? firsts[i + 1] : ends[i];
            const int innerEnd = k + 1 < count ? ends[i + 1] : ends[i];
            std::fill(row + firsts[i], row + innerFirst, shades[i]);
            std::fill(row + innerEnd, row + ends[i], shades[i]);
        }
    }
    return image;
}

void CBtnRenderer::PaintGradient(QImage& image, const QPainterPath& area, bool outer, int drawFlags,
                                 const gdi::Rect& rect, bool sunken) {
    if (area.isEmpty()) return;
    PaintGradient(image, gdi::CoverageMask(image.size(), area, m_antialias), outer, drawFlags, rect, sunken);
}

void CBtnRenderer::PaintGradient(QImage& image, const QImage& coverage, bool outer, int drawFlags,
                                 const gdi::Rect& rect, bool sunken) {
    // GradientBitmap rounds an empty rectangle up to one pixel, so without this test a collapsed
    // face would still leave a dot.
    if (rect.Width() <= 0 || rect.Height() <= 0) return;
    gdi::BlendThroughMask(image, GradientBitmap(outer, drawFlags, rect, sunken), QPoint(rect.left, rect.top), coverage);
}

// Rectangle, inset and outline have to change together: later steps paint through the outline but
// light and place their bitmaps by the rectangle. A width of zero or less changes nothing.
void CBtnRenderer::MoveIn(Face& face, int by) {
    if (by <= 0) return;
    face.rect.Deflate(by, by);
    m_customInset += by;
    BuildOutlinePath(face.outline, face.rect);
}

// Fills the whole area and then moves the face in. Only the rim stays visible, once the next step
// has painted over the inside. The rim uses the border colour, with the lighting opposite to that
// of a face.
void CBtnRenderer::PaintRing(QImage& image, Face& face, int drawFlags, int width, bool sunken) {
    if (width <= 0) return;
    PaintGradient(image, face.outline, false, drawFlags, face.rect, sunken);
    MoveIn(face, width);
}

// Makes room for the shadow by shrinking the face to the upper left, then draws the shadow shifted
// to the lower right. Only the rectangle is changed here; the caller must rebuild the outline. It
// has to run before the face is painted, because the shadow bitmap is opaque and overwrites what
// lies under it.
void CBtnRenderer::PaintShadow(QImage& image, Face& face, int drawFlags) {
    const int mode = m_params.ShadowMode;
    if (mode < SHADOW_SOLID || mode > SHADOW_BLURRED) return;
    const bool custom = m_params.Shape == SHAPE_CUSTOM;
    int offset = custom ? 3 : 7;
    // A pressed button seems closer to its ground, so the shadow moves one pixel nearer.
    if ((drawFlags & DRAW_PRESSED) && m_host.IsClickable()) --offset;
    if (custom) {
        static constexpr double scales[] = {0.97, 0.95, 0.93};
        // A custom shape makes room by scaling instead of by a smaller rectangle. The scale stays
        // in force for the outlines built later and is reset at the end of RenderStateImage.
        m_customScale = scales[mode - 1];
    } else {
        const int shrink = mode == SHADOW_SOLID ? 3 : 7;
        face.rect.right -= shrink;
        face.rect.bottom -= shrink;
    }
    const int fw = face.rect.Width(), fh = face.rect.Height();
    if (fw > 0 && fh > 0) {
        // The shadow lies on the container colour, which is all there is under it at this point.
        // A margin leaves room for the blur to fade out instead of stopping at the bitmap's edge.
        const int margin = mode == SHADOW_SOLID ? 0 : 4;
        // Example for a blurred shadow and a face 99 pixels wide at 0: the face shrinks to 92, the
        // bitmap is 100 wide and is drawn at 7 - 4 = 3. The outline inside it runs from 10 to 96
        // in the image, so 4 pixels show beyond the face before blurring.
        QImage shadow(fw + 2 * margin, fh + 2 * margin, QImage::Format_RGB32);
        shadow.fill(qColor(ContainerColor()));
        QPainterPath outline;
        gdi::Rect inner{0, 0, fw, fh};
        inner.Deflate(3, 3);
        BuildOutlinePath(outline, inner);
        outline.translate(margin, margin);
        gdi::FillPath(shadow, outline, qColor(m_params.ShadowColor != kNoColor ? m_params.ShadowColor : RGB(0, 0, 0)),
                      mode == SHADOW_SOLID && m_params.UseAntialias);
        if (mode != SHADOW_SOLID) {
            CDIB blurred;
            blurred.CreateFromBitmap(shadow, 24, nullptr);
            // The mode gives the strength: the first mode after SHADOW_SOLID gets one pass and
            // SHADOW_BLURRED gets two.
            blurred.Smooth(mode - 1, nullptr);
            shadow = blurred.CreateBitmap();
        }
        QPainter p(&image);
        p.drawImage(face.rect.left + offset - margin, face.rect.top + offset - margin, shadow);
    }
    // Taken off only after the solid shadow is drawn, so the face ends 5 pixels smaller in all and
    // more of the shadow shows.
    if (mode == SHADOW_SOLID && !custom) {
        face.rect.right -= 2;
        face.rect.bottom -= 2;
    }
}

// Paints the frame as nested rings with alternating lighting and leaves the face moved in by their
// total width. For factor 2, with widths 4 and 2, that is 6 pixels for raised, 8 for sunken with
// its extra inner ring, and 4 for the simple form.
void CBtnRenderer::PaintFrameEffect(QImage& image, Face& face, int drawFlags, int effect) {
    int first = 0, second = 0;
    if (!FrameRingWidths(m_params.SpecialEffectFactor, first, second)) return;
    // The texture below must cover the rings, so it needs the outline from before they moved the
    // face in.
    const Face before = face;
    const std::int16_t surface = m_params.Surface;
    m_params.Surface = SURFACE_HARD;
    switch (effect) {
    case SPECIAL_EFFECT_RAISED:
        PaintRing(image, face, drawFlags, first, false);
        PaintRing(image, face, drawFlags, second, true);
        break;
    case SPECIAL_EFFECT_SUNKEN:
        PaintRing(image, face, drawFlags, first, true);
        PaintRing(image, face, drawFlags, second, false);
        PaintRing(image, face, drawFlags, 2, true);
        break;
    default: PaintRing(image, face, drawFlags, first, true); break;
    }
    // Restored before texturing, since ApplyTextureTo reads the surface to decide whether the
    // texture is shaded.
    m_params.Surface = surface;
    const CDIB* texture = m_host.Texture();
    if (texture && texture->IsValid() &&
        (m_params.TextureMode == TEXTURE_WHOLE || m_params.TextureMode == TEXTURE_OUTSIDE))
        ApplyTextureTo(image, before, before.outline, drawFlags);
}

void CBtnRenderer::PaintFlatLook(QImage& image, Face& face, int drawFlags) {
    const int surface = m_params.Surface;
    const bool pressed = drawFlags & DRAW_PRESSED;
    int inset = FlatInset(m_params.FlatPillowFactor), border = std::max<int>(m_params.ButtonRaiseFactor, 0);
    if (surface == SURFACE_FLAT) {
        inset = 0;
        // For a custom shape the edge is drawn along the picture by PaintRaisedCustomPicture, so
        // no border is taken off here.
        if (m_params.Shape == SHAPE_CUSTOM) border = 0;
    } else if (surface >= SURFACE_PLASTIC_SHAPED) {
        inset = 1;
    }
    // Both branches move the face in by the larger of inset and border, so pressing does not shift
    // it. With inset 6 and border 2 the unpressed face moves 6 at once, the pressed one 2 for the
    // sunken ring and then the remaining 4.
    if (!pressed) {
        if (border > 0 || inset > 0) PaintGradient(image, face.outline, false, drawFlags, face.rect);
        MoveIn(face, std::max(inset, border));
    } else {
        PaintRing(image, face, drawFlags, border, true);
        PaintGradient(image, face.outline, false, drawFlags, face.rect);
        MoveIn(face, std::max(inset - border, 0));
    }
    const CColor& state = GetStateColor(true, drawFlags);
    COLORREF solid = state.GetColor() & 0xFFFFFFu;
    // The solid colour is the base that stays visible along the upper edge. White gives plastic
    // and neon a bright rim there, while aqua uses its own hue made 20 points lighter.
    if (surface == SURFACE_PLASTIC_SHAPED || surface == SURFACE_NEON_SHAPED) solid = RGB(255, 255, 255);
    if (surface == SURFACE_AQUA_SHAPED) {
        const Hsl hsl = RgbToHsl(state.Shade(0));
        solid = HslToRgb(hsl.h, hsl.s, std::min(hsl.l + 20, 100));
    }
    gdi::FillPath(image, face.outline, qColor(solid), m_antialias);
    if (surface >= SURFACE_PLASTIC_SHAPED) {
        // The lower light area: the face grown by 1 and moved down, inside the face.
        gdi::Rect lower = face.rect;
        // Growing by 1 and moving by 6 leaves the top 5 pixels of the face uncovered. At the
        // bottom the area reaches past the face, which is why its mask is intersected with that of
        // the face.
        lower.Inflate(1, 1);
        lower.Offset(0, 6);
        QPainterPath area;
        BuildOutlinePath(area, lower);
        PaintGradient(image,
                      gdi::IntersectMasks(gdi::CoverageMask(image.size(), area, m_antialias),
                                          gdi::CoverageMask(image.size(), face.outline, m_antialias)),
                      true, drawFlags, face.rect);
    }
}

// Works from the outside in: border rings first, then the face, its texture and the custom
// picture. Each ring shrinks the face, so the order of the calls decides where everything lands,
// and the caller gets back the final inner face for the glare.
void CBtnRenderer::PaintFace(QImage& image, Face& face, int drawFlags) {
    const int surface = m_params.Surface;
    const bool pressed = drawFlags & DRAW_PRESSED;
    const int border = std::max<int>(m_params.ButtonRaiseFactor, 0);
    if (isFlatLook(surface)) {
        PaintFlatLook(image, face, drawFlags);
    } else if (!pressed) {
        PaintRing(image, face, drawFlags, border, false);
        // The sunken pillow sits one pixel deeper in its raised border.
        if (surface == SURFACE_SUNKEN) MoveIn(face, 1);
        PaintGradient(image, face.outline, true, drawFlags, face.rect, surface == SURFACE_SUNKEN);
    } else {
        PaintRing(image, face, drawFlags, border, false);
        switch (surface) {
        case SURFACE_SOFT: {
            // The pressed soft face shrinks by a 24th of its size, kept between 2 and 5 pixels: 96
            // by 30 gives 4 across and 2 down. The inset is a single number, so it takes the
            // smaller of the two.
            const int ix = std::clamp(face.rect.Width() / 24, 2, 5), iy = std::clamp(face.rect.Height() / 24, 2, 5);
            face.rect.Deflate(ix, iy);
            m_customInset += std::min(ix, iy);
            BuildOutlinePath(face.outline, face.rect);
            PaintGradient(image, face.outline, true, drawFlags, face.rect, true);
            break;
        }
        case SURFACE_PLASTIC: PaintGradient(image, face.outline, true, drawFlags, face.rect, true); break;
        case SURFACE_SUNKEN:
            MoveIn(face, 2);
            PaintGradient(image, face.outline, true, drawFlags, face.rect, true);
            break;
        default:
            // The pressed face gets a second, sunken ring inside the raised one, so it ends up
            // twice the border width in.
            PaintRing(image, face, drawFlags, border, true);
            PaintGradient(image, face.outline, true, drawFlags, face.rect);
            break;
        }
    }
    const CDIB* texture = m_host.Texture();
    // The texture is combined with the pixels already painted, so the shaded face must be finished
    // by now.
    if (texture && texture->IsValid() &&
        (m_params.TextureMode == TEXTURE_WHOLE || m_params.TextureMode == TEXTURE_INSIDE))
        ApplyTextureTo(image, face, face.outline, drawFlags);
    if (m_params.Shape == SHAPE_CUSTOM && surface == SURFACE_FLAT && (pressed || m_params.ButtonCustomRaised))
        PaintRaisedCustomPicture(image, face, drawFlags);
}

// Lays a soft elliptical light over the finished face. Here a and b are the half axes, x and y the
// centre and s the upward shift; the surface and the proportions of the client area adjust them
// before the user's offsets and sizes are added.
void CBtnRenderer::PaintGlare(QImage& image, const Face& face, int drawFlags) {
    const int surface = m_params.Surface;
    const QRect client = m_host.ClientRect();
    const int w = client.width(), h = client.height();
    const int fw = m_frameRect.Width(), fh = m_frameRect.Height();
    // The centre was computed for the whole client area; a third of what shadow and frame took
    // away is added. A client width of 120 with a frame rectangle of 90 moves it 10 pixels right.
    int x = m_light.highlightCentre.x() + (w - fw) / 3, y = m_light.highlightCentre.y() + (h - fh) / 3;
    if (drawFlags & DRAW_PRESSED) x += 2, y += 2;
    int a = w * 20 / 100, b = h * 20 / 100, s = 0;
    const int t = std::abs(w - h);
    const bool wide = surface == SURFACE_PLASTIC || surface == SURFACE_NEON || surface == SURFACE_AQUA;
    if (wide) {
        // Near a square a and b can be equal, so a is set to b + 1 to make sure the a != b branch
        // below still widens and centres the glare. At 100 by 100, b is 20, a becomes 21 and is
        // then doubled to 42.
        if (t < 10 || t == 20) {
            s = -10;
            a = b + 1;
        } else if (t < 20) {
            s = -5;
            b /= 2;
        } else {
            s = -5;
            b /= 3;
        }
    } else if (surface == SURFACE_LUCID) {
        if (t < 20)
            a = b;
        else if (b < a)
            b /= 3;
        else if (a < b)
            a /= 3;
    }
    // A wide example is 120 by 40: a = 24 and b = 8, t = 80 cuts b to 2, then y rises by 5, a
    // doubles to 48 and x becomes 60, the middle of a client area that starts at 0.
    if (a != b) {
        if (wide) {
            y += s;
            a *= 2;
            x = (client.x() + client.width() - 2 * client.x()) / 2;
        } else if (surface == SURFACE_LUCID) {
            y -= 5;
        }
    }
    x += m_params.SpotlightOffsetX;
    y += m_params.SpotlightOffsetY;
    const int rw = m_params.SpotlightResizeWidth, rh = m_params.SpotlightResizeHeight;
    // The extra 1 puts the true centre at x + 0.5, the middle of pixel x, matching the half pixels
    // added in the loop.
    const QRectF ellipse(x - a - rw, y - b - rh, 2 * a + 2 * rw + 1, 2 * b + 2 * rh + 1);
    // Negative resize values can use up the ellipse; leaving here also keeps ra and rb above zero
    // for the divisions below.
    if (ellipse.width() <= 0 || ellipse.height() <= 0) return;
    const COLORREF centre = surface == SURFACE_AQUA ? GetStateColor(true, drawFlags).Shade(0) : RGB(255, 255, 255);
    // From the opaque centre colour the glare fades linearly to nothing at the ellipse, inside the
    // face only.
    const QImage clip = gdi::CoverageMask(image.size(), face.outline, m_antialias);
    const QRect box = ellipse.toAlignedRect().intersected(image.rect());
    const double cx = ellipse.center().x(), cy = ellipse.center().y(), ra = ellipse.width() / 2,
                 rb = ellipse.height() / 2;
    const int cr = GetRValue(centre), cg = GetGValue(centre), cb = GetBValue(centre);
    for (int py = box.top(); py <= box.bottom(); ++py) {
        QRgb* row = reinterpret_cast<QRgb*>(image.scanLine(py));
        const QRgb* cover = reinterpret_cast<const QRgb*>(clip.constScanLine(py));
        const double dy = (py + 0.5 - cy) / rb;
        for (int px = box.left(); px <= box.right(); ++px) {
            const double dx = (px + 0.5 - cx) / ra;
            const double r = std::sqrt(dx * dx + dy * dy);
            if (r >= 1.0) continue;
            // The coverage scales the light, so it fades along smoothed face edges. Halfway out
            // under full coverage alpha is 127, about half glare and half face.
            const int alpha = static_cast<int>((1.0 - r) * qAlpha(cover[px]));
            if (alpha <= 0) continue;
            const QRgb d = row[px];
            row[px] = qRgb((cr * alpha + qRed(d) * (255 - alpha)) / 255, (cg * alpha + qGreen(d) * (255 - alpha)) / 255,
                           (cb * alpha + qBlue(d) * (255 - alpha)) / 255);
        }
    }
}

// Colours the opaque pixels of the custom picture as a raised or pressed relief. A pixel is on an
// edge when its neighbour x pixels away diagonally is transparent, so x is also the width of the
// edge.
void CBtnRenderer::PaintRaisedCustomPicture(QImage& image, const Face& face, int drawFlags) {
    if (!m_customPicture.IsValid() || face.rect.Width() <= 0 || face.rect.Height() <= 0) return;
    const int w = face.rect.Width(), h = face.rect.Height(), x = std::max<int>(m_params.ButtonRaiseFactor, 1);
    const QImage picture = m_customPicture.CreateBitmap().convertToFormat(QImage::Format_RGB32);
    const QRgb transparent = CustomTransparentColor(picture);
    // Fast scaling copies pixels without mixing them. Smooth scaling would blend the transparent
    // colour into its neighbours and the exact comparison below would miss it.
    const QImage scaled = picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    auto opaque = [&](int px, int py) {
        // Positions outside the picture count as transparent, so parts that touch its border get
        // an edge too.
        return px >= 0 && py >= 0 && px < w && py < h && (scaled.pixel(px, py) & 0xFFFFFFu) != transparent;
    };
    COLORREF light = 0, dark = 0;
    GetFrameColors(light, dark, drawFlags);
    // Exchanging the two colours turns the light round and makes the picture look pushed in.
    if (drawFlags & DRAW_PRESSED) std::swap(light, dark);
    const COLORREF body =
        m_host.IsUserMode() ? GetStateColor(true, drawFlags).GetColor() & 0xFFFFFFu : ContainerColor();
    // Starts as a copy of the image, so transparent pixels blend back what was already there.
    QImage layer = image.copy(face.rect.ToQRect());
    for (int py = 0; py < h; ++py)
        for (int px = 0; px < w; ++px) {
            if (!opaque(px, py)) continue;
            // The upper-left edge catches the light, the lower-right edge lies in shadow.
            COLORREF c = body;
            // The light side is tested first, so a part too thin for both edges comes out light.
            if (!opaque(px - x, py - x))
                c = light;
            else if (!opaque(px + x, py + x))
                c = dark;
            layer.setPixel(px, py, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    gdi::BlendThroughMask(image, layer, QPoint(face.rect.left, face.rect.top),
                          gdi::CoverageMask(image.size(), face.outline, m_antialias));
}

// Tiles the texture over the face rectangle, combines it with what is painted there and blends the
// result back through clip. Shading and colour mix apply to surfaces other than SURFACE_FLAT.
void CBtnRenderer::ApplyTextureTo(QImage& image, const Face& face, const QPainterPath& clip, int drawFlags) {
    const CDIB* texture = m_host.Texture();
    const int fw = face.rect.Width(), fh = face.rect.Height();
    if (!texture || !texture->IsValid() || fw <= 0 || fh <= 0) return;
    const bool shaded = m_params.Surface != SURFACE_FLAT;
    const int tw = texture->Width(), th = texture->Height();
    QImage canvas(fw, fh, QImage::Format_RGB32);
    canvas.fill(Qt::black);
    {
        QPainter p(&canvas);
        const QImage tile = texture->CreateBitmap();
        // While pressed the tiles move by (1, 1); one more tile above and to the left covers the
        // first row and column.
        const int shift = (drawFlags & DRAW_PRESSED) ? 1 : 0;
        // Rounded up so that a partial tile closes the right and lower edge: a face 100 wide with
        // tiles of 32 takes 4 columns.
        const int columns = (fw + tw - 1) / tw, rows = (fh + th - 1) / th;
        for (int r = -shift; r < rows; ++r)
            for (int c = -shift; c < columns; ++c) p.drawImage(c * tw + shift, r * th + shift, tile);
    }
    const COLORREF mix = m_params.TextureColorMix;
    const int perc = m_params.TextureColorMixPerc;
    int addends[3] = {0, 0, 0};
    int divisor = 1;
    if (shaded) {
        if (mix != kNoColor) {
            // The mix is a percentage of each channel: red 200 at 50 percent adds 100. A black mix
            // adds nothing and keeps the divisor at 1.
            addends[0] = perc * GetRValue(mix) / 100;
            addends[1] = perc * GetGValue(mix) / 100;
            addends[2] = perc * GetBValue(mix) / 100;
        }
        divisor = mix != 0 ? 2 : 1;
    }
    CDIB canvasDib, faceDib;
    canvasDib.CreateFromBitmap(canvas, 24, nullptr);
    faceDib.CreateFromBitmap(image.copy(face.rect.ToQRect()), 24, nullptr);
    canvasDib.ApplyTexture(faceDib, m_params.TextureLightIntensity, addends, divisor, shaded);
    gdi::BlendThroughMask(image, canvasDib.CreateBitmap(), QPoint(face.rect.left, face.rect.top),
                          gdi::CoverageMask(image.size(), clip, m_antialias));
}

void CBtnRenderer::SmoothImage(CDIB& image, const gdi::Rect& maskRect, int passes) {
    if (!image.IsValid() || passes <= 0) return;
    QPainterPath outline;
    BuildOutlinePath(outline, maskRect);
    // Built without antialiasing because the mask has one bit per pixel and cannot hold partial
    // coverage.
    const QImage cover = gdi::CoverageMask(QSize(image.Width(), image.Height()), outline, false);
    // A 1-bit mask, white where the outline covers: the fixed table of two entries is black, white.
    CDIB mask;
    if (!mask.CreateEmpty(image.Width(), image.Height(), 1, RGB(0, 0, 0))) return;
    for (int y = 0; y < cover.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(cover.constScanLine(y));
        // CDIB rows are counted from the bottom while the cover image starts at the top, so the
        // row index is turned round.
        std::uint8_t* bits = mask.Row(cover.height() - 1 - y);
        for (int x = 0; x < cover.width(); ++x)
            if (qAlpha(row[x])) CDIB::SetPixelIndex(1, bits, x, 1);
    }
    image.Smooth(passes, &mask);
}

// Renders one state from back to front: container colour, shadow, frame effect, face and glare,
// then smoothing on the finished bitmap. The face is passed along and shrinks at each stage, while
// light geometry, antialiasing, inset and scale are members shared by the steps. An empty client
// area frees the target.
void CBtnRenderer::RenderStateImage(CDIB& target, int drawFlags) {
    const gdi::Rect client = gdi::Rect::FromQRect(m_host.ClientRect());
    if (client.Width() <= 0 || client.Height() <= 0) {
        target.Free();
        return;
    }
    ++g_renders;
    // Fills the light geometry that the gradients and the glare read, so it must come before any
    // painting.
    ComputeLightGeometry(client);
    const BtnParams& p = m_params;
    const int style = m_host.Style();
    const QColor container = qColor(ContainerColor());
    QImage image(client.Width(), client.Height(), QImage::Format_RGB32);
    image.fill(container);
    m_antialias = p.UseAntialias && (p.ButtonRaiseFactor != 0 || p.Surface != SURFACE_FLAT || p.SpecialEffect != 0);
    // The painting steps accumulate inset and scale, so each state has to start from neutral
    // values before the first outline is built.
    m_customInset = 0;
    m_customScale = 1.0;
    Face face{client, {}};
    // Smoothed edges reach half a pixel beyond the outline; the last column and row keep room.
    if (p.UseAntialias && style != 5 && style != 6) {
        face.rect.right -= 1;
        face.rect.bottom -= 1;
    }
    BuildOutlinePath(face.outline, face.rect);
    if (p.ShadowMode != SHADOW_NONE) {
        PaintShadow(image, face, drawFlags);
        // PaintShadow changed only the rectangle, and possibly the custom scale, so the outline is
        // brought up to date here.
        BuildOutlinePath(face.outline, face.rect);
    }
    // Keeps the face as it is before its own borders are taken off; the glare position and the
    // last smoothing mask are based on it. A frame effect updates it again below.
    m_frameRect = face.rect;
    // FrameEffect is stored one lower than the SPECIAL_EFFECT values, so 0 becomes 1.
    const int effect = style == STYLE_FRAME ? p.FrameEffect + 1 : p.SpecialEffect;
    if (effect >= SPECIAL_EFFECT_RAISED && effect <= SPECIAL_EFFECT_SUNKEN_SIMPLE) {
        PaintFrameEffect(image, face, drawFlags, effect);
        m_frameRect = face.rect;
    }
    // The rings were painted as full areas, so the inside of a frame must be filled with the
    // container colour again to look empty.
    if (style == STYLE_FRAME || style == 5 || style == 6)
        gdi::FillPath(image, face.outline, container, m_antialias);
    else
        PaintFace(image, face, drawFlags);
    if (p.Surface >= SURFACE_PLASTIC && p.Surface <= SURFACE_GEL && style != STYLE_FRAME)
        PaintGlare(image, face, drawFlags);

    target.CreateFromBitmap(image, 24, nullptr);
    const CDIB* texture = m_host.Texture();
    if (p.SmoothEdges != 0 && (!texture || !texture->IsValid() || p.TextureMode != TEXTURE_WHOLE)) {
        gdi::Rect mask = client;
        mask.Deflate(4, 4);
        // The same 3 or 7 pixels that PaintShadow takes off the face, so the mask follows the
        // button and not its shadow. A client width of 100 with a blurred shadow gives a mask from
        // 4 to 89.
        const int cut = p.ShadowMode == SHADOW_SOLID ? 3 : p.ShadowMode != SHADOW_NONE ? 7 : 0;
        mask.right -= cut;
        mask.bottom -= cut;
        SmoothImage(target, mask, p.SmoothEdges);
    }
    if (p.Surface >= SURFACE_PLASTIC_SHAPED) {
        gdi::Rect mask = m_frameRect;
        mask.Deflate(2, 2);
        SmoothImage(target, mask, 2);
    }
    // Hands the final inset on in m_pendingInset before the working values are reset, so outlines
    // built after this call do not inherit them.
    m_pendingInset = m_customInset;
    m_customInset = 0;
    m_customScale = 1.0;
}
