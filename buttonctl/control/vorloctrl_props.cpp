// The property setters: each brings its value into range or refuses it, reports the change to
// the container, marks the control modified and ends in its redraw tail: the layout with a
// rebuild (geometry), the layout without (surfaces and colours), the appearance (pictures and
// texts), a plain redraw, or nothing more.
#include "buttonctl/control/vorloctrl.h"

#include "buttonctl/control/vorlofenster.h"

#include "platform/com/olecolor.h"
#include "platform/forms/msgbox.h"

#include <algorithm>

void CVorloCtrl::PropertyChanged(com::DispId id) {
    boundPropertyChanged(id);
    setModifiedFlag();
}

bool CVorloCtrl::Translate(std::uint32_t oleColour, COLORREF& out) {
    const std::optional<COLORREF> c = com::TranslateOleColor(oleColour);
    if (!c) return false;
    out = *c;
    return true;
}

void CVorloCtrl::OutOfBounds() const {
    if (!userMode()) forms::MsgBox(QStringLiteral("Property value out of bounds: it will be reset to default."));
}

// --- pictures ---

void CVorloCtrl::SetPictureTranspColor(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_pictureTranspColor)) return;
    PropertyChanged(15);
    OnAppearanceChanged();
}

void CVorloCtrl::SetPictureTranspMode(std::int16_t v) {
    m_pictureTranspMode = v;
    PropertyChanged(27);
    OnAppearanceChanged();
}

void CVorloCtrl::SetPicturePosition(std::int16_t v) {
    if (v == 11) {
        // Size to content: the picture style takes the size of its normal picture.
        if (m_style != 4) return;
        const CDIB* picture = GetPictureImage();
        if (picture) {
            ResizeWindow(picture->Width(), picture->Height());
            fireEvent(vorlo::EVENT_CHANGEDSIZE, {std::int32_t(picture->Width()), std::int32_t(picture->Height())});
        }
        v = 1;
    }
    m_picturePosition = v;
    PropertyChanged(24);
    OnAppearanceChanged();
}

void CVorloCtrl::SetPictureXOffset(std::int16_t v) {
    if (v < -99 || v > 99) {
        OutOfBounds();
        v = 0;
    }
    m_pictureXOffset = v;
    PropertyChanged(25);
    OnAppearanceChanged();
}

void CVorloCtrl::SetPictureYOffset(std::int16_t v) {
    if (v < -99 || v > 99) {
        OutOfBounds();
        v = 0;
    }
    m_pictureYOffset = v;
    PropertyChanged(26);
    OnAppearanceChanged();
}

void CVorloCtrl::SetButtonCustomFitPicture(bool v) {
    m_buttonCustomFitPicture = v;
    PropertyChanged(34);
    UpdateLayout(false);
}

void CVorloCtrl::SetMovePictureOnPress(bool v) {
    m_movePictureOnPress = v;
    PropertyChanged(30);
    OnAppearanceChanged();
}

void CVorloCtrl::SetPictureKeepRatio(bool v) {
    m_pictureKeepRatio = v;
    PropertyChanged(39);
    OnAppearanceChanged();
}

void CVorloCtrl::SetForeColorDisabled(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_foreColorDisabled)) return;
    PropertyChanged(79);
    UpdateLayout(false);
}

void CVorloCtrl::SetPictureVisible(bool v) {
    m_renderer.SetPictureVisible(v);
    PropertyChanged(131);
    OnAppearanceChanged();
}

// --- behaviour ---

void CVorloCtrl::SetCaptionWordWrapPerc(std::int16_t v) {
    m_captionWordWrapPerc = std::clamp<std::int16_t>(v, 10, 100);
    PropertyChanged(42);
    OnAppearanceChanged();
}

void CVorloCtrl::SetHyperlink(const QString& v) {
    m_hyperlink = v;
    PropertyChanged(36);
}

void CVorloCtrl::SetTagEx(const QString& v) {
    m_tagEx = v;
    PropertyChanged(38);
}

void CVorloCtrl::SetClickable(bool v) {
    m_clickable = v;
    PropertyChanged(44);
    UpdateLayout(false);
}

void CVorloCtrl::SetIgnoreSpaceBar(bool v) {
    m_ignoreSpaceBar = v;
    PropertyChanged(47);
}

void CVorloCtrl::SetOptimization(std::int16_t v) {
    if (v < 0 || v > 1) return;
    m_optimization = v;
    PropertyChanged(43);
}

void CVorloCtrl::SetOptionGroupDelimiter(bool v) {
    if (m_style != 2 && m_style != 6) return;
    // The group border of the radio buttons joins the window with the radio groups.
    m_optionGroupDelimiter = v;
    PropertyChanged(128);
}

// --- the face ---

void CVorloCtrl::SetShape(std::int16_t v) {
    if (v < SHAPE_RECTANGLE || v > SHAPE_CUSTOM) {
        OutOfBounds();
        v = SHAPE_RECTANGLE;
    }
    m_renderer.Params().Shape = v;
    if (v == SHAPE_ROUNDRECT || v == SHAPE_GEM) m_renderer.SetIntensityLevel(m_cornerFactor);
    if (v == SHAPE_CUSTOM) SizeToCustomShape();
    PropertyChanged(11);
    UpdateLayout(true);
}

void CVorloCtrl::SetRoundness(std::int16_t v) {
    m_cornerFactor = v < 0 || v > 100 ? 100 : v;
    m_renderer.SetIntensityLevel(m_cornerFactor);
    PropertyChanged(vorlo::DISPID_ROUNDNESS);
    UpdateLayout(true);
}

// The same property under its newer name; containers hear of it by the old number.
void CVorloCtrl::SetCornerFactor(std::int16_t v) { SetRoundness(v); }

void CVorloCtrl::SetSlant(std::int16_t v) {
    m_renderer.Params().Slant = v;
    m_renderer.SetFactorLevel(v);
    PropertyChanged(13);
    UpdateLayout(true);
}

void CVorloCtrl::SetSurface(std::int16_t v) {
    BtnParams& p = m_renderer.Params();
    if (v < 0 || v > 12 || v == p.Surface) return;
    p.Surface = v;
    p.SpotlightOffsetX = p.SpotlightOffsetY = p.SpotlightResizeWidth = p.SpotlightResizeHeight = 0;
    PropertyChanged(14);
    UpdateLayout(false);
}

void CVorloCtrl::SetButtonCustomRaised(bool v) {
    m_renderer.Params().ButtonCustomRaised = v ? 1 : 0;
    PropertyChanged(28);
    UpdateLayout(false);
}

void CVorloCtrl::SetButtonRaiseFactor(std::int16_t v) {
    if (v < 0 || v > 9) {
        OutOfBounds();
        v = 1;
    }
    m_renderer.Params().ButtonRaiseFactor = v;
    PropertyChanged(31);
    UpdateLayout(false);
}

void CVorloCtrl::SetSmoothEdges(std::int16_t v) {
    m_renderer.Params().SmoothEdges = std::clamp<std::int16_t>(v, 0, 3);
    PropertyChanged(37);
    UpdateLayout(false);
}

void CVorloCtrl::SetFocusMode(std::int16_t v) {
    if (v < 0 || v > 2) return;
    m_renderer.Params().FocusMode = v;
    PropertyChanged(40);
    UpdateLayout(false);
}

void CVorloCtrl::SetSpecialEffect(std::int16_t v) {
    if (v < 0 || v > 3) return;
    m_renderer.Params().SpecialEffect = v;
    PropertyChanged(41);
    UpdateLayout(true);
}

void CVorloCtrl::SetSpecialEffectFactor(std::int16_t v) {
    if (v < 0 || v > 4) return;
    m_renderer.Params().SpecialEffectFactor = v;
    PropertyChanged(48);
    UpdateLayout(false);
}

void CVorloCtrl::SetFrameEffect(std::int16_t v) {
    if (m_style != STYLE_FRAME || v < 0 || v > 2) return;
    m_renderer.Params().FrameEffect = v;
    PropertyChanged(127);
    UpdateLayout(true);
}

void CVorloCtrl::SetOrientation(std::int16_t v) {
    if (v < 0 || v > 8) return;
    m_renderer.Params().Orientation = v;
    PropertyChanged(108);
    UpdateLayout(true);
}

void CVorloCtrl::SetTextureMode(std::int16_t v) {
    if (v < 0 || v > 3) return;
    m_renderer.Params().TextureMode = v;
    PropertyChanged(74);
    UpdateLayout(false);
}

void CVorloCtrl::SetTextureLightIntensity(std::int16_t v) {
    m_renderer.Params().TextureLightIntensity = std::clamp<std::int16_t>(v, 0, 100);
    PropertyChanged(75);
    UpdateLayout(false);
}

void CVorloCtrl::SetTextureColorMix(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_renderer.Params().TextureColorMix)) return;
    PropertyChanged(76);
    UpdateLayout(false);
}

void CVorloCtrl::SetTextureColorMixPerc(std::int16_t v) {
    m_renderer.Params().TextureColorMixPerc = std::clamp<std::int16_t>(v, 0, 100);
    PropertyChanged(77);
    UpdateLayout(false);
}

void CVorloCtrl::SetTextureBevelFactor(std::int16_t v) {
    m_renderer.Params().TextureBevelFactor = std::clamp<std::int16_t>(v, 0, 4);
    PropertyChanged(78);
    UpdateLayout(false);
}

void CVorloCtrl::SetFlatPillowFactor(std::int16_t v) {
    m_renderer.Params().FlatPillowFactor = v;
    PropertyChanged(87);
    UpdateLayout(false);
}

void CVorloCtrl::SetShadowMode(std::int16_t v) {
    m_renderer.Params().ShadowMode = v;
    PropertyChanged(88);
    UpdateLayout(false);
}

void CVorloCtrl::SetHighlightColor(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_renderer.Params().HighlightColor)) return;
    PropertyChanged(32);
    UpdateLayout(false);
}

void CVorloCtrl::SetShadowColor(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_renderer.Params().ShadowColor)) return;
    PropertyChanged(33);
    UpdateLayout(false);
}

void CVorloCtrl::SetBackColorContainer(std::uint32_t oleColour) {
    // Automatic takes the container's colour of now, so that the value read back is a colour.
    COLORREF c = kNoColor;
    if (oleColour == kNoColor)
        c = GetContainerBackColor();
    else if (!Translate(oleColour, c))
        return;
    m_renderer.Params().BackColorContainer = c;
    PropertyChanged(29);
    UpdateLayout(false);
}

namespace {

std::int16_t spotlight(std::int16_t v) { return v < -100 || v > 100 ? 0 : v; }

} // namespace

void CVorloCtrl::SetSpotlightOffsetX(std::int16_t v) {
    m_renderer.Params().SpotlightOffsetX = spotlight(v);
    PropertyChanged(141);
    UpdateLayout(false);
}

void CVorloCtrl::SetSpotlightOffsetY(std::int16_t v) {
    m_renderer.Params().SpotlightOffsetY = spotlight(v);
    PropertyChanged(142);
    UpdateLayout(false);
}

void CVorloCtrl::SetSpotlightResizeWidth(std::int16_t v) {
    m_renderer.Params().SpotlightResizeWidth = spotlight(v);
    PropertyChanged(143);
    UpdateLayout(false);
}

void CVorloCtrl::SetSpotlightResizeHeight(std::int16_t v) {
    m_renderer.Params().SpotlightResizeHeight = spotlight(v);
    PropertyChanged(144);
    UpdateLayout(false);
}

void CVorloCtrl::SetUseAntialias(bool v) {
    m_renderer.Params().UseAntialias = v ? 1 : 0;
    PropertyChanged(146);
    UpdateLayout(true);
}

void CVorloCtrl::SetTextCaptionAlignment(std::int16_t v) {
    if (v < 0 || v > 2) return;
    m_renderer.SetTextCaptionAlignment(v);
    PropertyChanged(140);
    OnAppearanceChanged();
}

// --- colours of the surfaces and the caption ---

void CVorloCtrl::SetSurfaceColour(CColor& colour, std::uint32_t oleColour, com::DispId id) {
    COLORREF c = kNoColor;
    if (!Translate(oleColour, c)) return;
    // The gradient settings of the surface stay as they are.
    colour.SetColor(c);
    PropertyChanged(id);
    UpdateLayout(false);
}

void CVorloCtrl::SetBackColor(std::uint32_t oleColour) {
    SetSurfaceColour(m_renderer.Params().colorBack, oleColour, 45);
}

void CVorloCtrl::SetBackColorDisabled(std::uint32_t oleColour) {
    SetSurfaceColour(m_renderer.Params().colorDisabled, oleColour, 80);
}

void CVorloCtrl::SetBackColorMouseOver(std::uint32_t oleColour) {
    SetSurfaceColour(m_renderer.Params().colorMO, oleColour, 81);
}

void CVorloCtrl::SetBackColorFocus(std::uint32_t oleColour) {
    SetSurfaceColour(m_renderer.Params().colorFocus, oleColour, 82);
}

void CVorloCtrl::SetBackColorInterior(std::uint32_t oleColour) {
    SetSurfaceColour(m_renderer.Params().colorIntern, oleColour, 83);
}

void CVorloCtrl::SetBackColorPressed(std::uint32_t oleColour) {
    SetSurfaceColour(m_renderer.Params().colorPressed, oleColour, 98);
}

void CVorloCtrl::SetForeColor(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_texts[0].ColorNormal)) return;
    PropertyChanged(46);
    OnAppearanceChanged();
}

void CVorloCtrl::SetForeColorMouseOver(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_texts[0].ColorMouseOver)) return;
    PropertyChanged(84);
    UpdateLayout(false);
}

void CVorloCtrl::SetForeColorPressed(std::uint32_t oleColour) {
    if (!Translate(oleColour, m_texts[0].ColorPressed)) return;
    PropertyChanged(97);
    UpdateLayout(false);
}

// --- stock properties and the check state ---

void CVorloCtrl::SetCaption(const QString& v) {
    m_texts[0].SetText(v);
    PropertyChanged(vorlo::DISPID_CAPTION);
    // The frame's region holds its texts. (The caption's accelerator joins the keyboard handling.)
    RedrawButton(m_style == STYLE_FRAME);
}

void CVorloCtrl::SetEnabled(bool v) {
    m_enabled = v;
    if (m_window) m_window->setEnabled(v);
    if (v)
        StartNormalAnimation();
    else
        StopAnimations();
    PropertyChanged(vorlo::DISPID_ENABLED);
    RedrawButton(false);
}

void CVorloCtrl::SetValue(std::int16_t v) {
    if (m_style == 0 || m_style == STYLE_FRAME) return;
    m_checked = m_mouseDown = v != 0;
    // The other radio buttons of a group are unchecked with the radio groups of the input handling.
    if (m_checked) {
        StartPressedAnimation();
    } else {
        StopAnimationTimer(SLOT_PRESSED);
        StartMouseOverAnimation();
    }
    PropertyChanged(105);
    RedrawButton(false);
}
