#pragma once

#include "buttonctl/render/color.h"

#include <QFont>
#include <QRect>
#include <QRegion>
#include <QString>

#include <optional>

class CDIB;
class CText;

// One of the button's texts as the renderer needs it for measuring.
struct RenderText {
    QString text;
    QFont font; // family as the control holds it; the renderer maps the old bitmap fonts
    int offsetX = 0;
    int offsetY = 0;
    int effectFactor = 0;
    bool doubleSpace = false;
};

// What the face renderer reads from and hands to the control that owns it. The control object
// implements it; tests use a plain fake.
class CRenderHost {
public:
    virtual ~CRenderHost() = default;

    // (0, 0, width, height).
    virtual QRect ClientRect() const = 0;
    // The container's ambient user mode: true in run mode, false in design mode.
    virtual bool IsUserMode() const = 0;
    virtual float SlantFactor() const = 0;
    virtual void SetSlantFactor(float factor) = 0;
    // `Style`: 0 push button, 3 frame, 5 and 6 picture buttons, ...
    virtual int Style() const = 0;
    virtual bool IsMouseOver() const = 0;
    virtual bool IsFocused() const = 0;
    virtual bool IsClickable() const = 0;
    // The container's background, used when `BackColorContainer` is -1.
    virtual COLORREF AmbientBackColor() const = 0;

    virtual int PicturePosition() const = 0;
    virtual bool ButtonCustomFitPicture() const = 0;
    virtual int PictureTranspMode() const = 0;
    virtual COLORREF PictureTranspColor() const = 0;

    // The texture picture when a texture file is set, else null.
    virtual const CDIB* Texture() const = 0;

    // Texts of the frame style's window region: 0 the caption, 1..8 LT, CT, RT, LM, RM, LB, CB, RB.
    virtual std::optional<RenderText> Text(int position) const = 0;
    virtual int CaptionWordWrapPerc() const = 0;

    // Pictures of the states: 0 normal, 1 mouse over, 2 pressed, 3 disabled; null when not loaded.
    virtual const CDIB* Picture(int state) const = 0;
    // The frame the animation of a state shows now (0 normal, 1 mouse over, 2 pressed), or null.
    virtual const CDIB* AnimationFrame(int state) const = 0;
    // `Value`: a toggle button that stays pressed.
    virtual bool Value() const = 0;
    virtual bool MovePictureOnPress() const = 0;
    virtual int PictureXOffset() const = 0;
    virtual int PictureYOffset() const = 0;
    virtual bool PictureKeepRatio() const = 0;
    // The texts with their colours and effects (positions as for Text), null when not set.
    virtual const CText* TextBlob(int position) const = 0;
    virtual QFont TextFont(int position) const = 0;
    virtual COLORREF ForeColorDisabled() const = 0;

    // The control's window region; null removes it.
    virtual void SetWindowRegion(const QRegion* region) = 0;
    // The reflector window that some containers put around a control, and whether this control
    // is only a cached copy drawn for another.
    virtual bool ParentIsReflector() const = 0;
    virtual bool IsCachedCopy() const = 0;
    virtual void SetReflectorRegion(const QRegion* region) = 0;
};
