// The effects of `Style`: the check box and radio button styles take the flat look of a standard
// control with their built-in pictures, the others return to the raised button.
#include "buttonctl/control/vorloctrl.h"

void CVorloCtrl::SetStyle(std::int16_t v) {
    const int old = m_style;
    m_style = v >= 0 && v <= 7 ? v : 0;
    // Setting the style a button already has leaves the look the user designed for it alone.
    if (m_style != old) ApplyStyle(old);
    PropertyChanged(95);
    UpdateLayout(false);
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
        SetSurface(SURFACE_FLAT);
        SetButtonRaiseFactor(0);
        break;
    case 5:
    case 6:
        suspendDrawing();
        SetShape(SHAPE_RECTANGLE);
        SetSurface(SURFACE_FLAT);
        SetButtonRaiseFactor(0);
        if (userMode()) SetMovePictureOnPress(false);
        SetPictureXOffset(8);
        SetPicturePosition(4);
        SetSpecialEffectFactor(2);
        LoadInternalPicture();
        resumeDrawing();
        break;
    default:
        if (old < 3 || old > 6) break;
        suspendDrawing();
        SetSurface(SURFACE_HARD);
        SetButtonRaiseFactor(1);
        SetPictureXOffset(0);
        ClearInternalPictures();
        SetPicturePosition(0);
        if (userMode()) SetMovePictureOnPress(true);
        resumeDrawing();
        break;
    }
}
