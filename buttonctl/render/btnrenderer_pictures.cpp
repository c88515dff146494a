// The pictures of the states on the face: choice by state, tiling, stretching, placing at the
// anchor, fitting to the custom shape, and the key-colour blit.
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"

#include "platform/com/olecolor.h"

#include <QPainter>

#include <algorithm>

QImage CBtnRenderer::StretchPicture(const QImage& picture, const QRect& rect) const {
    if (rect.isEmpty() || picture.isNull()) return {};
    int w = rect.width(), h = rect.height();
    if (m_host.PictureKeepRatio() && picture.height() > 0) {
        // The proportion is held in thousandths. A 200x100 picture gives r = 2000; in a 100x100
        // rect 1000 < 2000, so the height shrinks by 2 * ((100 - 50 + 1) / 2) = 50 and the result
        // is 100x50. The cut is an even number, which leaves equal margins when the picture is
        // centred. The r > 0 test also keeps a picture too narrow for the scale from dividing by
        // zero.
        const qint64 r = qint64(picture.width()) * 1000 / picture.height();
        if (r > 0 && qint64(w) * 1000 / h < r)
            h -= 2 * static_cast<int>((h - qint64(w) * 1000 / r + 1) / 2);
        else
            w -= 2 * static_cast<int>((w - r * h / 1000 + 1) / 2);
    }
    if (w <= 0 || h <= 0) return {};
    if (picture.size() == QSize(w, h)) return picture;
    return picture.scaled(w, h, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage CBtnRenderer::TilePicture(const QImage& picture) const {
    const QRect client = m_host.ClientRect();
    QImage out(client.size(), QImage::Format_RGB32);
    out.fill(Qt::black);
    if (picture.isNull()) return out;
    QPainter p(&out);
    // Rounded up so that a partly visible tile still covers the edge: a client width of 100 with a
    // 30 pixel picture gives 129 / 30 = 4 columns, the last one cut off by the image. The null
    // check above rules out a zero divisor.
    const int columns = (client.width() + picture.width() - 1) / picture.width();
    const int rows = (client.height() + picture.height() - 1) / picture.height();
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i) p.drawImage(i * picture.width(), j * picture.height(), picture);
    return out;
}

QImage CBtnRenderer::PlacePicture(const QImage& picture, const QRect& rect) const {
    QImage out(rect.size(), QImage::Format_RGB32);
    const COLORREF base = m_params.colorBack.GetColor() != kNoColor ? m_params.colorBack.GetColor() : ContainerColor();
    out.fill(QColor(GetRValue(base), GetGValue(base), GetBValue(base)));
    QPainter p(&out);
    // Worked out from 0,0 because the result has its own origin; where rect lies in the client
    // area plays no part here.
    const QPoint at = GetPictureAnchor(0, 0, rect.width(), rect.height(), picture.width(), picture.height());
    p.drawImage(at + QPoint(m_host.PictureXOffset(), m_host.PictureYOffset()), picture);
    return out;
}

// One pixel stays free on each side once the result is centred: a 100x40 rect gives 98x38, placed
// 1,1 into it. The size check keeps both scaled sides at 1 or more.
QImage CBtnRenderer::FitPictureToCustomShape(const QImage& picture, const QRect& rect) const {
    if (rect.width() <= 2 || rect.height() <= 2 || picture.isNull()) return {};
    return picture.scaled(rect.width() - 2, rect.height() - 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

QImage CBtnRenderer::DrawPicture(int state) const {
    const CDIB* picture = m_host.Picture(state);
    if (!picture || !picture->IsValid()) return {};
    const QImage image = picture->CreateBitmap();
    const QRect client = m_host.ClientRect();
    // Fitting to the custom outline takes precedence over `PicturePosition`; DrawStatePicture
    // keeps the same order.
    if (m_params.Shape == SHAPE_CUSTOM && m_host.ButtonCustomFitPicture())
        return FitPictureToCustomShape(image, client);
    switch (m_host.PicturePosition()) {
    case 9: return TilePicture(image);
    case 10: return StretchPicture(image, client);
    default: return PlacePicture(image, client);
    }
}

QPoint CBtnRenderer::PicturePlace(const QRect& rect, const QSize& size, bool atAnchor) const {
    const int w = size.width(), h = size.height();
    // A picture larger than rect gets a negative offset and sticks out on both sides: 130 wide in
    // 100 starts 15 pixels to the left.
    if (!atAnchor) return rect.topLeft() + QPoint((rect.width() - w) / 2, (rect.height() - h) / 2);
    return GetPictureAnchor(rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height(), w, h) +
           QPoint(m_host.PictureXOffset(), m_host.PictureYOffset());
}

void CBtnRenderer::DrawPictureTransparent(QPainter& painter, ShownPicture& shown, const CDIB& picture, bool atAnchor,
                                          int depthThreshold) {
    // Null when nothing could be composed, for example when stretching into a rect that is too
    // small.
    if (shown.part.isNull()) return;
    painter.save();
    CBtnMorpho* snapshot = GetActiveSnapshot();
    if (m_params.SpecialEffect != 0 && snapshot) {
        QPainterPath outline;
        BuildOutlinePath(outline, snapshot->frameRect);
        painter.setClipPath(outline);
    }
    // Style 4 paints the picture opaque, without any key colour, but still within the clip set
    // above.
    if (m_host.Style() == 4) {
        painter.drawImage(shown.at, shown.part);
        painter.restore();
        return;
    }
    QRgb key = 0;
    const std::optional<COLORREF> translated = com::TranslateOleColor(m_host.PictureTranspColor());
    // Magenta is the key when the control's colour does not translate or is not set.
    const COLORREF c = translated && *translated != kNoColor ? *translated : RGB(255, 0, 255);
    key = qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
    if (!atAnchor || m_host.PictureTranspMode() == 1) {
        key = shown.corner;
    } else if (picture.IsValid() && picture.BitCount() < depthThreshold && picture.BitCount() <= 8) {
        // A palette picture holds only its own colours: the key becomes the nearest of them.
        const std::vector<COLORREF> table = CDIB::FixedColorTable(1 << picture.BitCount());
        // Without a palette of its own, the picture is matched against the fixed table for its
        // depth, 16 colours for 4 bits.
        const std::vector<COLORREF>& own = picture.Palette().empty() ? table : picture.Palette();
        const COLORREF nearest = own[static_cast<size_t>(CDIB::NearestIndex(own, c))];
        key = qRgb(GetRValue(nearest), GetGValue(nearest), GetBValue(nearest));
    }
    // Keys are compared by colour alone; qRgb sets the alpha byte, so magenta goes from 0xFFFF00FF
    // to 0x00FF00FF.
    key &= 0xFFFFFF;
    // An empty keyedWith differs from every key, so a newly composed part is always keyed once. A
    // change of the key colour alone redoes this step but not the composition.
    if (shown.keyedWith != key) {
        shown.keyed = gdi::WithoutKeyColor(shown.part, shown.part.rect(), key);
        shown.keyedWith = key;
    }
    painter.drawImage(shown.at, shown.keyed);
    painter.restore();
}

void CBtnRenderer::DrawStatePicture(QPainter& painter, int drawFlags, bool pressed) {
    const bool design = !m_host.IsUserMode();
    const bool disabled = (drawFlags & DRAW_DISABLED) != 0;
    const int style = m_host.Style();
    QRect rect = m_host.ClientRect();
    const CDIB* chosen = nullptr;
    int chosenState = -1; // the state whose picture (not animation) was chosen
    // Takes the first valid entry in the given order and leaves chosen null if there is none.
    // Animation frames leave chosenState at -1, which keeps them out of the kept pictures.
    auto pick = [&](std::initializer_list<std::pair<int, bool>> order) {
        for (const auto& [s, animation] : order) {
            const CDIB* d = animation ? m_host.AnimationFrame(s) : m_host.Picture(s);
            if (d && d->IsValid()) {
                chosen = d;
                if (!animation) chosenState = s;
                return;
            }
        }
    };
    if (design) {
        if (disabled && m_host.Picture(3))
            pick({{3, false}});
        else
            pick({{0, false}, {0, true}});
    } else if (!m_bPictureVisible) {
        // Leaves before the clean-up below, so the kept parts survive while the pictures are
        // hidden.
        return;
    } else if (pressed) {
        // Only rect moves, not the client area, so a pressed picture loses what slides past the
        // right and bottom edges.
        if (m_host.IsClickable() && (m_host.MovePictureOnPress() || m_host.Value()) && style != 5 && style != 6)
            rect.translate(1, 1);
        pick({{2, false}, {2, true}, {1, false}, {1, true}, {0, false}, {0, true}});
    } else if (disabled) {
        // No fallback to the normal picture. Since pressed is tested first, a button whose Value
        // is set shows its pressed picture even when disabled.
        pick({{3, false}});
    } else if (m_host.IsMouseOver()) {
        pick({{1, false}, {1, true}, {0, false}, {0, true}});
    } else {
        pick({{0, false}, {0, true}});
    }
    // A picture no state holds any more is let go with its bytes.
    for (size_t i = 0; i < m_shownPictures.size(); ++i) {
        // Two slots belong to each state, so slots 4 and 5 check picture 2. Comparing addresses is
        // enough, because the held bytes keep their buffer from being reused for other data.
        const CDIB* held = m_host.Picture(static_cast<int>(i / 2));
        if (!held || held->Packed().constData() != m_shownPictures[i].source.constData())
            m_shownPictures[i] = ShownPicture{};
    }
    if (!chosen) return;
    // Placed pictures are drawn at the anchor as they are; the other compositions fill the
    // client rectangle (or the custom outline) and are centred.
    enum Fit { PLACED, CUSTOM, TILED, STRETCHED };
    Fit fit = PLACED;
    if (m_params.Shape == SHAPE_CUSTOM && m_host.ButtonCustomFitPicture())
        fit = CUSTOM;
    else if (m_host.PicturePosition() == 9)
        fit = TILED;
    else if (m_host.PicturePosition() == 10)
        fit = STRETCHED;
    const bool atAnchor = fit == PLACED;
    const QRect client = m_host.ClientRect();
    // The anchor of a placed picture follows from its size; the others are made from rect.
    const QPoint anchor = atAnchor ? PicturePlace(rect, QSize(chosen->Width(), chosen->Height()), true) : QPoint();
    // One picture of each state as it is drawn in place and as it is drawn pressed (moved).
    ShownPicture fresh;
    // The pressed picture moved by a press uses slot 2 * 2 + 1 = 5. Animation frames go to the
    // local entry and are composed anew on each paint.
    ShownPicture& shown =
        chosenState >= 0 ? m_shownPictures[static_cast<size_t>(2 * chosenState + (rect == client ? 0 : 1))] : fresh;
    // Everything the composition depends on has to be compared here, or a stale part would be
    // drawn. An empty slot has fit -1 and never matches.
    const bool same = shown.fit == fit && shown.source.constData() == chosen->Packed().constData() &&
                      shown.source.size() == chosen->Packed().size() && shown.rect == rect && shown.client == client &&
                      shown.keepRatio == m_host.PictureKeepRatio() && shown.anchor == anchor;
    if (!same) {
        const QImage image = chosen->CreateBitmap();
        QImage composed = image;
        switch (fit) {
        case CUSTOM: composed = FitPictureToCustomShape(image, rect); break;
        case TILED: composed = TilePicture(image); break;
        case STRETCHED: composed = StretchPicture(image, rect); break;
        case PLACED: break;
        }
        // Resetting the whole entry also drops the keyed image, which would otherwise be drawn in
        // place of the new part.
        shown = ShownPicture{};
        shown.source = chosen->Packed();
        shown.rect = rect;
        shown.client = client;
        shown.fit = fit;
        shown.keepRatio = m_host.PictureKeepRatio();
        shown.anchor = anchor;
        if (!composed.isNull()) {
            // Only the part inside the client area can show.
            const QPoint at = PicturePlace(rect, composed.size(), atAnchor);
            // With a 100 pixel wide client area at 0, a 150 wide picture at -25 is visible from 0
            // to 99; shifted back by the place, that copies its columns 25 to 124.
            const QRect visible = QRect(at, composed.size()) & client;
            shown.at = visible.topLeft();
            shown.part = composed.copy(visible.translated(-at)).convertToFormat(QImage::Format_RGB32);
            // Read from the whole composition, not from the cut part, so the key does not change
            // when the picture's corner lies outside the client area.
            shown.corner = composed.pixel(0, 0);
        }
    }
    DrawPictureTransparent(painter, shown, *chosen, atAnchor, 8);
}
