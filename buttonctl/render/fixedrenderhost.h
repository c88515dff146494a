/*
 * Answers the renderer's questions about a control straight from public fields, whose defaults
 * describe an enabled-looking 100 x 40 area without pictures or texts. A caller fills in the
 * fields, hands the object to the renderer as a CRenderHost and can then read back what was set on
 * it. Three setters write to the object: the slant factor, which later queries return, and the two
 * regions. Pictures and textures are only pointed to, so they must outlive their use here.
 */
#pragma once

#include "buttonctl/render/dib.h"
#include "buttonctl/render/renderhost.h"
#include "buttonctl/render/text.h"

#include <QMap>

#include <array>

// A control as the renderer sees it, with plain fields the caller sets: for drawing faces without
// a control (tests, the gallery, benchmarks). It records the regions it is given.
class CFixedRenderHost : public CRenderHost {
public:
    QRect client{0, 0, 100, 40};
    bool userMode = true;
    float slant = 2.66f;
    int style = 0;
    bool mouseOver = false;
    bool focused = false;
    bool clickable = true;
    COLORREF ambientBack = RGB(212, 208, 200);
    int picturePosition = 0;
    bool customFit = false;
    int transpMode = 1;
    COLORREF transpColor = RGB(255, 0, 255);
    const CDIB* texture = nullptr;
    QMap<int, RenderText> texts;
    int wordWrapPerc = 100;
    // Null by default, which is what the renderer gets for a state without a picture.
    std::array<const CDIB*, 4> pictures{};
    std::array<const CDIB*, 3> animationFrames{};
    bool value = false;
    bool movePictureOnPress = true;
    int pictureXOffset = 0;
    int pictureYOffset = 0;
    bool keepRatio = false;
    std::array<CText, 9> textBlobs;
    std::array<QFont, 9> fonts;
    COLORREF foreColorDisabled = 0x808080;
    bool reflectorParent = false;
    bool cachedCopy = false;

    // Empty both before the first call and after a call with null; windowRegionSets tells these
    // two apart.
    std::optional<QRegion> windowRegion;
    std::optional<QRegion> reflectorRegion;
    int windowRegionSets = 0;

    QRect ClientRect() const override { return client; }
    bool IsUserMode() const override { return userMode; }
    float SlantFactor() const override { return slant; }
    void SetSlantFactor(float factor) override { slant = factor; }
    int Style() const override { return style; }
    bool IsMouseOver() const override { return mouseOver; }
    bool IsFocused() const override { return focused; }
    bool IsClickable() const override { return clickable; }
    COLORREF AmbientBackColor() const override { return ambientBack; }
    int PicturePosition() const override { return picturePosition; }
    bool ButtonCustomFitPicture() const override { return customFit; }
    int PictureTranspMode() const override { return transpMode; }
    COLORREF PictureTranspColor() const override { return transpColor; }
    const CDIB* Texture() const override { return texture; }
    std::optional<RenderText> Text(int position) const override {
        // Indexing a const QMap with a missing key gives a default value, so the test is needed to
        // tell an absent text from an empty one.
        if (!texts.contains(position)) return std::nullopt;
        return texts[position];
    }
    int CaptionWordWrapPerc() const override { return wordWrapPerc; }
    // The state is not range-checked: it must be 0 to 3 here, and 0 to 2 for AnimationFrame.
    const CDIB* Picture(int state) const override { return pictures[static_cast<size_t>(state)]; }
    const CDIB* AnimationFrame(int state) const override { return animationFrames[static_cast<size_t>(state)]; }
    bool Value() const override { return value; }
    bool MovePictureOnPress() const override { return movePictureOnPress; }
    int PictureXOffset() const override { return pictureXOffset; }
    int PictureYOffset() const override { return pictureYOffset; }
    bool PictureKeepRatio() const override { return keepRatio; }
    // An empty text is reported as null. Otherwise the pointer leads into this object's own array,
    // so it is valid only while the host lives. Positions run from 0 to 8, as for TextFont.
    const CText* TextBlob(int position) const override {
        const CText& t = textBlobs[static_cast<size_t>(position)];
        return t.GetText().isEmpty() ? nullptr : &t;
    }
    QFont TextFont(int position) const override { return fonts[static_cast<size_t>(position)]; }
    COLORREF ForeColorDisabled() const override { return foreColorDisabled; }
    void SetWindowRegion(const QRegion* region) override {
        // Calls with null count too, so a reset of the region is also visible in the number.
        ++windowRegionSets;
        windowRegion = region ? std::optional<QRegion>(*region) : std::nullopt;
    }
    bool ParentIsReflector() const override { return reflectorParent; }
    bool IsCachedCopy() const override { return cachedCopy; }
    void SetReflectorRegion(const QRegion* region) override {
        // The region is copied, so the caller's object may go away after the call.
        reflectorRegion = region ? std::optional<QRegion>(*region) : std::nullopt;
    }
};
