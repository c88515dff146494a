// The effects of `Style`: the check box and radio button styles take the flat look of a standard
// control with their built-in pictures, the others return to the raised button.
#include "buttonctl/control/vorloctrl.h"

bool CVorloCtrl::PutStyle(std::int16_t v) {
    const int old = m_style;
    m_style = v;
    // Setting the style a button already has leaves the look the user designed for it alone.
    if (m_style != old) ApplyStyle(old);
    return true;
}

void CVorloCtrl::ApplyStyle(int old) {
    if (m_style == 3 || m_style == 4 || m_style == 7) m_clickable = false;
    // In run mode the changes below draw once, at the end.
    const bool suspend = userMode() && m_automaticRefresh;
    auto suspendDrawing = [&] {
        if (suspend) SetAutomaticRefresh(false);
    };
    auto resumeDrawing = [&] {
        if (suspend) SetAutomaticRefresh(true);
    };
    const bool fromPictureStyle = old == 5 || old == 6;
    switch (m_style) {
    case 4:
        if (fromPictureStyle) ClearInternalPictures();
        SetProperty(vorlo::DISPID_SURFACE, std::int16_t(SURFACE_FLAT));
        SetProperty(vorlo::DISPID_BUTTONRAISEFACTOR, std::int16_t(0));
        break;
    case 5:
    case 6:
        suspendDrawing();
        SetProperty(vorlo::DISPID_SHAPE, std::int16_t(SHAPE_RECTANGLE));
        SetProperty(vorlo::DISPID_SURFACE, std::int16_t(SURFACE_FLAT));
        SetProperty(vorlo::DISPID_BUTTONRAISEFACTOR, std::int16_t(0));
        if (userMode()) SetProperty(vorlo::DISPID_MOVEPICTUREONPRESS, false);
        // The picture beside the text is the new style's start; a button of this style keeps its own.
        if (old != m_style) {
            SetProperty(vorlo::DISPID_PICTUREXOFFSET, std::int16_t(8));
            SetProperty(vorlo::DISPID_PICTUREPOSITION, std::int16_t(4));
            SetProperty(vorlo::DISPID_SPECIALEFFECTFACTOR, std::int16_t(2));
        }
        LoadInternalPicture();
        resumeDrawing();
        break;
    default:
        if (old < 3 || old > 6) break;
        suspendDrawing();
        SetProperty(vorlo::DISPID_SURFACE, std::int16_t(SURFACE_HARD));
        SetProperty(vorlo::DISPID_BUTTONRAISEFACTOR, std::int16_t(1));
        SetProperty(vorlo::DISPID_PICTUREXOFFSET, std::int16_t(0));
        ClearInternalPictures();
        SetProperty(vorlo::DISPID_PICTUREPOSITION, std::int16_t(0));
        if (userMode()) SetProperty(vorlo::DISPID_MOVEPICTUREONPRESS, true);
        resumeDrawing();
        break;
    }
}
