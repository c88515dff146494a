// The render cache of the face renderer: finding or making the snapshot of the current
// parameters, painting its state images on first use, and the paint of one state.
#include "buttonctl/render/btnmorpho.h"
#include "buttonctl/render/btnrenderer.h"

#include <QPainter>

CBtnRenderer::~CBtnRenderer() = default;

namespace {

QColor qColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }

} // namespace

CBtnMorpho* CBtnRenderer::GetActiveSnapshot() {
    if (m_cacheIndex == -1) return nullptr;
    if (!m_host.IsUserMode()) {
        if (!m_embedded) m_embedded = std::make_unique<CBtnMorpho>();
        return m_embedded.get();
    }
    if (m_cacheIndex < static_cast<std::int64_t>(CRenderCache::Base())) {
        // The shared list was emptied since this snapshot was taken: never draw from it.
        m_cacheIndex = -1;
        m_shared.reset();
        return nullptr;
    }
    if (m_shared) return m_shared.get();
    if (!m_embedded) m_embedded = std::make_unique<CBtnMorpho>();
    return m_embedded.get();
}

void CBtnRenderer::PrepareCache(int left, int top, int right, int bottom) {
    (void)left, (void)top, (void)right, (void)bottom;
    const MorphoKey key{m_host.Style(), m_host.IsClickable(), ContainerColor(), m_host.PictureTranspMode(),
                        m_host.PictureTranspColor()};
    const CDIB* sourceA = &m_customPicture;
    const CDIB* sourceB = m_host.Texture();
    if (m_cacheIndex != -1) {
        CBtnMorpho* active = GetActiveSnapshot();
        if (active && active->IsSame(m_params, key, sourceA, sourceB)) {
            m_stale = false;
            return;
        }
        m_cacheIndex = -1;
        m_shared.reset();
    }
    CBtnMorpho* target = nullptr;
    if (m_host.IsUserMode()) {
        const std::int64_t base = static_cast<std::int64_t>(CRenderCache::Base());
        for (const CRenderCache::Entry& entry : CRenderCache::List()) {
            if (entry->IsSame(m_params, key, sourceA, sourceB)) {
                m_shared = entry;
                m_cacheIndex = base;
                m_stale = false;
                return;
            }
        }
        // Snapshots that no button holds any more go before a new one is added, so the list
        // does not grow with every look a button ever had.
        CRenderCache::Trim();
        m_shared = std::make_shared<CBtnMorpho>();
        CRenderCache::List().push_back(m_shared);
        m_cacheIndex = base;
        target = m_shared.get();
    } else {
        m_cacheIndex = 0;
        if (!m_embedded) m_embedded = std::make_unique<CBtnMorpho>();
        target = m_embedded.get();
        for (CDIB& image : target->images) image.Free();
        target->bitmaps = {};
    }
    target->Store(m_params, key);
    target->StoreImages(sourceA, sourceB);
    RenderMorphoImage(*target, MORPHO_NORMAL);
    m_stale = false;
}

void CBtnRenderer::RenderMorphoImage(CBtnMorpho& snapshot, int image) {
    const bool pushButton = m_host.Style() == 0;
    struct Way {
        bool mouseOver, focused;
        int flags;
    };
    static constexpr Way normal{false, false, 0};
    const Way ways[MORPHO_COUNT] = {
        normal,                            // normal
        {true, false, 0},                  // mouse over
        {false, true, DRAW_PRESSED},       // pressed with focus
        {true, false, DRAW_PRESSED},       // pressed with the mouse over
        {false, true, 0},                  // focus
        {pushButton, false, DRAW_PRESSED}, // pressed
        {false, false, DRAW_DISABLED},     // disabled
    };
    const Way& way = ways[image];
    m_forced = ForcedState{way.mouseOver, way.focused};
    RenderStateImage(snapshot.images[static_cast<size_t>(image)], way.flags);
    snapshot.bitmaps[static_cast<size_t>(image)] = QImage();
    m_forced.reset();
    snapshot.frameRect = m_frameRect;
}

void CBtnRenderer::ClearButtonCache() {
    CRenderCache::Clear();
    m_cacheIndex = -1;
    m_shared.reset();
}

void CBtnRenderer::Draw(QPainter& painter, int drawFlags) {
    const QRect client = m_host.ClientRect();
    if (client.isEmpty()) return;
    if (m_cacheIndex == -1 || m_stale || !GetActiveSnapshot())
        PrepareCache(client.left(), client.top(), client.right() + 1, client.bottom() + 1);
    CBtnMorpho* snapshot = GetActiveSnapshot();
    if (!snapshot) return;
    const int style = m_host.Style();
    const bool design = !m_host.IsUserMode();

    const bool disabled = (drawFlags & DRAW_DISABLED) != 0;
    const bool pressed = ((drawFlags & DRAW_PRESSED) && m_host.IsClickable()) || m_host.Value();
    const bool mouseOverColour = m_host.IsMouseOver() && m_params.colorMO.GetColor() != kNoColor;
    int choice = MORPHO_NORMAL;
    if (disabled && m_params.colorDisabled.GetColor() != kNoColor && !m_host.Picture(3))
        choice = MORPHO_DISABLED;
    else if (design)
        choice = MORPHO_NORMAL;
    else if (pressed)
        choice = mouseOverColour      ? MORPHO_PRESSED_MOUSEOVER
                 : m_host.IsFocused() ? MORPHO_PRESSED_FOCUS
                                      : MORPHO_PRESSED;
    else if (mouseOverColour)
        choice = MORPHO_MOUSEOVER;
    else if (m_host.IsFocused() && m_params.FocusMode == 2)
        choice = MORPHO_FOCUS;
    if (!snapshot->images[static_cast<size_t>(choice)].IsValid()) RenderMorphoImage(*snapshot, choice);
    const size_t shown =
        snapshot->images[static_cast<size_t>(choice)].IsValid() ? static_cast<size_t>(choice) : size_t{MORPHO_NORMAL};
    // Every paint of the state draws the same bitmap: it is converted from the state image once.
    QImage& bitmap = snapshot->bitmaps[shown];
    if (bitmap.isNull() && snapshot->images[shown].IsValid())
        bitmap = snapshot->images[shown].CreateBitmap().convertToFormat(QImage::Format_RGB32);
    // The picture styles, smoothed edges and design mode show the container around the face; the
    // state image is opaque, so only where it does not cover the client rectangle.
    if ((style == 5 || style == 6 || m_params.UseAntialias || design) &&
        !QRect(client.topLeft(), bitmap.size()).contains(client))
        painter.fillRect(client, qColor(ContainerColor()));
    painter.drawImage(client.topLeft(), bitmap);

    if (m_backPicture.IsValid() && m_bBackPictureVisible) {
        painter.save();
        if (m_params.SpecialEffect != 0) {
            QPainterPath outline;
            BuildOutlinePath(outline, snapshot->frameRect);
            painter.setClipPath(outline);
        }
        m_backPicture.Draw(painter, client.left(), client.top());
        painter.restore();
    }
    DrawStatePicture(painter, drawFlags, pressed);
    DrawTexts(painter, drawFlags, pressed);
}
