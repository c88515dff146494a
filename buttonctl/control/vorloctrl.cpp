// The control object: construction, the window, the drawing path, the redraw policy and the
// defaults of a new control.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorlofenster.h"
#include "buttonctl/control/vorlofont.h"
#include "buttonctl/control/vorlomodule.h"

#include "platform/com/olecolor.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>

#include <mutex>

// Outside any namespace, as the resource compiler names it.
static void initVorloResources() { Q_INIT_RESOURCE(vorlo); }

namespace {

// The control's bitmaps live in a library that ends up inside a shared library, where nothing
// registers them by itself.
void registerResourcesOnce() {
    static std::once_flag once;
    std::call_once(once, initVorloResources);
}

} // namespace

CVorloCtrl::CVorloCtrl() {
    registerResourcesOnce();
    m_fonts.fill(DefaultFont());
    CGdiPlusInit::AddUser();
}

CVorloCtrl::~CVorloCtrl() {
    destroyWindow();
    // A container may still hold a font object or a sub-object: it answers nothing more.
    for (const com::Ptr<CFontObject>& font : m_fontObjects)
        if (font) font->Detach();
    for (const auto& s : m_surfaceObjects)
        if (s) s->SetOwner(nullptr, nullptr);
    for (const auto& t : m_textObjects)
        if (t) t->SetOwner(nullptr, nullptr);
    if (m_textureObject) m_textureObject->SetOwner(nullptr);
    CGdiPlusInit::RemoveUser();
}

const com::Guid& CVorloCtrl::classId() const { return CLSID_Vorlo; }
const com::Guid& CVorloCtrl::dispatchInterface() const { return DIID__DVorlo; }
const com::Guid& CVorloCtrl::eventInterface() const { return DIID__DVorloEvents; }

QFont CVorloCtrl::DefaultFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(8);
    font.setWeight(QFont::Normal);
    return font;
}

void CVorloCtrl::LinkSubObjects() {
    for (size_t i = 0; i < m_surfaceObjects.size(); ++i)
        if (m_surfaceObjects[i]) m_surfaceObjects[i]->SetOwner(this, SurfaceColorAt(static_cast<int>(i)));
    for (size_t i = 0; i < m_textObjects.size(); ++i)
        if (m_textObjects[i]) m_textObjects[i]->SetOwner(this, &m_texts[i]);
    if (m_textureObject) m_textureObject->SetOwner(this);
}

void CVorloCtrl::initNew() { SetPropertyDefaults(); }

void CVorloCtrl::onAmbientPropertyChange(com::DispId) {
    ApplyCursor();
    m_renderer.Invalidate();
    if (m_window) m_window->update();
}

// --- the window ---

void CVorloCtrl::ReloadMedia() {
    // Local media came with the property set; addresses are fetched again.
    for (com::DispId id : {vorlo::DISPID_PICTURE, vorlo::DISPID_PICTUREMOUSEOVER, vorlo::DISPID_PICTUREPRESSED})
        if (!PictureName(PictureSlotOf(id)).isEmpty()) ReloadPicture(id);
    if (m_pictureCustomName.isEmpty())
        LoadDefaultCustomShape();
    else
        ReloadPicture(vorlo::DISPID_PICTURECUSTOM);
    if (!m_textureName.isEmpty()) ReloadPicture(vorlo::DISPID_TEXTURE);
    if (!m_pictureDisabledName.isEmpty()) ReloadPicture(vorlo::DISPID_PICTUREDISABLED);
    for (com::DispId id :
         {vorlo::DISPID_SOUNDDOWN, vorlo::DISPID_SOUNDUP, vorlo::DISPID_SOUNDMOUSEOVER, vorlo::DISPID_SOUNDMOUSEOUT})
        ReloadSound(id);
    m_reloadOnCreate = false;
}

QWidget* CVorloCtrl::createWindow(QWidget* parent, const QRect& rect) {
    destroyWindow();
    m_window = new VorloFenster(*this, parent);
    m_window->setGeometry(rect);
    m_window->setEnabled(m_enabled);
    if (m_reloadOnCreate) ReloadMedia();
    ApplyCursor();
    if (rect.width() > 0) {
        m_clientRect = QRect(0, 0, rect.width(), rect.height());
        m_renderer.Params().clientWidth = static_cast<std::int16_t>(rect.width());
        m_renderer.Params().clientHeight = static_cast<std::int16_t>(rect.height());
        m_renderer.UpdateWindowRegion();
        m_renderer.PrepareCache(0, 0, rect.width(), rect.height());
    }
    if (userMode()) StartNormalAnimation();
    m_window->show();
    return m_window;
}

QWidget* CVorloCtrl::window() const { return m_window; }

com::Handle CVorloCtrl::WindowHandle() const { return m_window ? m_window->Handle() : com::Handle{}; }

void CVorloCtrl::destroyWindow() {
    if (!m_window) return;
    // Nothing of a download may arrive once the window is gone.
    m_downloads.CancelAll();
    StopAnimations();
    // A new window starts without the pointer over it.
    m_hover = false;
    delete m_window.data();
    m_window = nullptr;
}

void CVorloCtrl::SetWindowRegion(const QRegion* region) {
    if (!m_window) return;
    // A region that covers the whole window is no mask: every paint would be clipped to it.
    if (region && !(region->rectCount() == 1 && region->boundingRect().contains(m_window->rect())))
        m_window->setMask(*region);
    else
        m_window->clearMask();
}

void CVorloCtrl::OnSize(int width, int height) {
    if (QRect(0, 0, width, height) == m_clientRect) return;
    m_clientRect = QRect(0, 0, width, height);
    UpdateLayout(true);
}

void CVorloCtrl::OnFocusChanged(bool focused) {
    m_focus = focused;
    RedrawButton(false);
}

void CVorloCtrl::ApplyCursor() {
    if (!m_window) return;
    // The custom cursor is the running button's; in design mode the container's cursor shows.
    const std::optional<QCursor> cursor = userMode() ? CurrentCursor() : std::nullopt;
    if (cursor)
        m_window->setCursor(*cursor);
    else
        m_window->unsetCursor();
}

void CVorloCtrl::Repaint() {
    if (m_window) m_window->update();
}

// --- redraw policy ---

void CVorloCtrl::SetAutomaticRefresh(bool on) {
    m_automaticRefresh = on;
    if (!on) return;
    if (m_rebuildPending) {
        m_renderer.UpdateWindowRegion();
        UpdateLayout(true);
        m_rebuildPending = false;
    } else {
        Repaint();
    }
}

void CVorloCtrl::RedrawButton(bool rebuild) {
    if (!m_window) return;
    if (rebuild) m_rebuildPending = true;
    if (userMode() && !m_automaticRefresh) return;
    if (rebuild) {
        m_renderer.UpdateWindowRegion();
        UpdateLayout(false);
        m_rebuildPending = false;
        fireEvent(vorlo::EVENT_CONTAINERNEEDREFRESH);
    }
    Repaint();
}

void CVorloCtrl::OnAppearanceChanged() {
    if (userMode() || !m_propertiesLoaded) {
        RedrawButton(false);
    } else {
        UpdateLayout(false);
        m_rebuildPending = false;
    }
}

void CVorloCtrl::UpdateLayout(bool redraw) {
    m_renderer.Params().clientWidth = static_cast<std::int16_t>(m_clientRect.width());
    m_renderer.Params().clientHeight = static_cast<std::int16_t>(m_clientRect.height());
    m_renderer.Invalidate();
    if (redraw)
        RedrawButton(true);
    else
        Repaint();
    setModifiedFlag();
}

COLORREF CVorloCtrl::GetContainerBackColor() const {
    // Without a site the container answers what an empty window shows.
    const QColor window =
        (m_window && m_window->parentWidget() ? m_window->parentWidget()->palette() : QGuiApplication::palette())
            .color(QPalette::Window);
    const std::uint32_t ambient =
        clientSite() ? clientSite()->ambientBackColor() : RGB(window.red(), window.green(), window.blue());
    const COLORREF colour = com::TranslateOleColor(ambient).value_or(0);
    if (colour != 0 && colour != kNoColor) return colour;
    return RGB(window.red(), window.green(), window.blue());
}

int CVorloCtrl::DrawFlags() const {
    int flags = 0;
    if (!m_enabled) flags |= DRAW_DISABLED;
    if (m_focus) flags |= DRAW_FOCUSED;
    if ((m_mouseDown && m_pointerInside) || m_checked) flags |= DRAW_PRESSED;
    return flags;
}

bool CVorloCtrl::DrawButton(QPainter& painter, int drawFlags) {
    // A custom shape whose picture did not come draws nothing rather than a rectangle.
    if (userMode() && m_renderer.Params().Shape == SHAPE_CUSTOM && !m_pictureCustomName.isEmpty() &&
        !m_renderer.CustomPicture().IsValid())
        return false;
    if (m_clientRect.width() <= 0 || !m_automaticRefresh) return false;
    // A control partly above its container's visible area once made the container repaint its
    // background from inside this paint; the window paints the container colour itself instead.
    m_renderer.Draw(painter, drawFlags);
    return true;
}

// --- what the renderer reads ---

const CDIB* CVorloCtrl::Texture() const {
    return !m_textureName.isEmpty() && m_textureImage.IsValid() ? &m_textureImage : nullptr;
}

std::optional<RenderText> CVorloCtrl::Text(int position) const {
    if (position < 0 || position > 8) return std::nullopt;
    const CText& t = m_texts[static_cast<size_t>(position)];
    if (t.GetText().isEmpty() || !t.Visible) return std::nullopt;
    RenderText r;
    r.text = t.GetText();
    r.font = m_fonts[static_cast<size_t>(position)];
    r.offsetX = t.OffsetX;
    r.offsetY = t.OffsetY;
    r.effectFactor = t.SpecialEffectFactor;
    r.doubleSpace = (t.Flags & TEXT_DOUBLESPACE) != 0;
    return r;
}

const CText* CVorloCtrl::TextBlob(int position) const {
    if (position < 0 || position > 8) return nullptr;
    const CText& t = m_texts[static_cast<size_t>(position)];
    return t.GetText().isEmpty() ? nullptr : &t;
}

const CDIB* CVorloCtrl::Picture(int state) const {
    // The renderer counts normal, mouse over, pressed, disabled.
    static constexpr int slots[4] = {SLOT_NORMAL, SLOT_MOUSEOVER, SLOT_PRESSED, SLOT_DISABLED};
    if (state < 0 || state > 3) return nullptr;
    const CDIB& d = m_pictures[static_cast<size_t>(slots[state])];
    return d.IsValid() ? &d : nullptr;
}

const CDIB* CVorloCtrl::AnimationFrame(int state) const {
    static constexpr int slots[3] = {SLOT_NORMAL, SLOT_MOUSEOVER, SLOT_PRESSED};
    if (state < 0 || state > 2) return nullptr;
    const int slot = slots[state];
    const CAnim& a = m_anims[static_cast<size_t>(slot)];
    if (!a.IsLoaded() || a.FrameCount() == 0) return nullptr;
    const int n = m_frameCounters[static_cast<size_t>(slot)];
    return a.GetFrameDib(n >= 0 && n < a.FrameCount() ? n : 0);
}
