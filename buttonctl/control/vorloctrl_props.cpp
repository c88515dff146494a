// What every property set goes through: the range rule of its row, the change reported to the
// container, the modified flag and the redraw tail; and the sets with more to them than storing a
// value.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorlofenster.h"

#include "platform/com/olecolor.h"
#include "platform/forms/msgbox.h"

#include <algorithm>

bool CVorloCtrl::Admit(const vorlo::Rule& rule, std::int16_t& v, std::int16_t current) const {
    const bool outside = v < rule.lo || v > rule.hi;
    switch (rule.range) {
    case vorlo::Range::Any: break;
    case vorlo::Range::Clamp: v = std::clamp(v, rule.lo, rule.hi); break;
    case vorlo::Range::Ignore:
        if (outside) return false;
        break;
    case vorlo::Range::Reset:
        if (outside) OutOfBounds();
        [[fallthrough]];
    case vorlo::Range::Replace:
        if (outside) v = rule.fallback;
        break;
    }
    return !(rule.sameIgnored && v == current);
}

void CVorloCtrl::Finish(const VorloRow& row) {
    const vorlo::Rule& rule = row.extra;
    if (!rule.unreported) {
        boundPropertyChanged(rule.reported ? rule.reported : row.id);
        setModifiedFlag();
    }
    switch (rule.tail) {
    case vorlo::Tail::Layout: UpdateLayout(true); break;
    case vorlo::Tail::Surface: UpdateLayout(false); break;
    case vorlo::Tail::Appearance: OnAppearanceChanged(); break;
    case vorlo::Tail::Redraw: RedrawButton(false); break;
    case vorlo::Tail::Modified: break;
    }
}

bool CVorloCtrl::Translate(std::uint32_t oleColour, COLORREF& out) {
    const std::optional<COLORREF> c = com::TranslateOleColor(oleColour);
    if (!c) return false;
    out = *c;
    return true;
}

void CVorloCtrl::OutOfBounds() const {
    if (!userMode()) forms::MsgBox(VorloString(vorlo::IDS_OUT_OF_BOUNDS));
}

// --- the face ---

void CVorloCtrl::OnShapeChanged(com::DispId) {
    const std::int16_t shape = m_renderer.Params().Shape;
    if (shape == SHAPE_ROUNDRECT || shape == SHAPE_GEM) m_renderer.SetIntensityLevel(m_cornerFactor);
    if (shape == SHAPE_CUSTOM) SizeToCustomShape();
}

void CVorloCtrl::OnCornerFactorChanged(com::DispId) { m_renderer.SetIntensityLevel(m_cornerFactor); }

void CVorloCtrl::OnSlantChanged(com::DispId) { m_renderer.SetFactorLevel(m_renderer.Params().Slant); }

void CVorloCtrl::OnSurfaceChanged(com::DispId) {
    BtnParams& p = m_renderer.Params();
    p.SpotlightOffsetX = p.SpotlightOffsetY = p.SpotlightResizeWidth = p.SpotlightResizeHeight = 0;
}

bool CVorloCtrl::PutFrameEffect(std::int16_t v) {
    if (m_style != STYLE_FRAME) return false;
    m_renderer.Params().FrameEffect = v;
    return true;
}

bool CVorloCtrl::PutBackColorContainer(std::uint32_t oleColour) {
    // Automatic takes the container's colour of now, so that the value read back is a colour.
    COLORREF c = kNoColor;
    if (oleColour == kNoColor)
        c = GetContainerBackColor();
    else if (!Translate(oleColour, c))
        return false;
    m_renderer.Params().BackColorContainer = c;
    return true;
}

bool CVorloCtrl::PutTextCaptionAlignment(std::int16_t v) {
    m_renderer.SetTextCaptionAlignment(v);
    return true;
}

// --- pictures ---

bool CVorloCtrl::PutPicturePosition(std::int16_t v) {
    if (v == 11) {
        // Size to content: the picture style takes the size of its normal picture.
        if (m_style != 4) return false;
        if (const CDIB* picture = GetPictureImage()) {
            ResizeWindow(picture->Width(), picture->Height());
            fireEvent(vorlo::EVENT_CHANGEDSIZE, {std::int32_t(picture->Width()), std::int32_t(picture->Height())});
        }
        v = 1;
    }
    m_picturePosition = v;
    return true;
}

bool CVorloCtrl::PutPictureVisible(bool v) {
    m_renderer.SetPictureVisible(v);
    return true;
}

// --- behaviour ---

bool CVorloCtrl::PutOptionGroupDelimiter(bool v) {
    if (m_style != 2 && m_style != 6) return false;
    m_optionGroupDelimiter = v;
    return true;
}

bool CVorloCtrl::PutEnableInternetLoadAtDT(bool v) {
    m_enableInternetLoadAtDT = v;
    if (userMode()) return false;
    m_reloadOnCreate = true;
    return true;
}

// --- stock properties and the check state ---

bool CVorloCtrl::PutCaption(const QString& v) {
    m_texts[0].SetText(v);
    // The frame's region holds its texts.
    RedrawButton(m_style == STYLE_FRAME);
    OnCaptionChanged();
    return true;
}

bool CVorloCtrl::PutEnabled(bool v) {
    m_enabled = v;
    if (m_window) m_window->setEnabled(v);
    if (v)
        StartNormalAnimation();
    else
        StopAnimations();
    return true;
}

bool CVorloCtrl::PutValue(std::int16_t v) {
    if (m_style == 0 || m_style == STYLE_FRAME) return false;
    m_checked = m_mouseDown = v != 0;
    // The check itself (animations, the other radio buttons of the group) follows as the window's
    // next turn, as a click's does.
    PostSetCheck(m_checked);
    return true;
}

CColor* CVorloCtrl::SurfaceColorAt(int index) {
    // The order of the surface properties: normal, mouse over, interior, focus, disabled, pressed.
    static constexpr int elements[] = {0, 1, 3, 2, 4, 5};
    if (index < 0 || index >= static_cast<int>(std::size(elements))) return nullptr;
    return SurfaceOf(m_renderer.Params(), elements[index]);
}

void CVorloCtrl::StoreHighlightColor(COLORREF colour) { m_renderer.Params().HighlightColor = colour; }

void CVorloCtrl::StoreShadowColor(COLORREF colour) { m_renderer.Params().ShadowColor = colour; }

void CVorloCtrl::ApplyContainerBackColor(COLORREF colour) {
    SetProperty(vorlo::DISPID_BACKCOLORCONTAINER, static_cast<std::int32_t>(colour));
    if (userMode()) fireEvent(vorlo::EVENT_CONTAINERCHANGECOLOR, {static_cast<std::int32_t>(colour)});
}
