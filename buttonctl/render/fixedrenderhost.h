#pragma once

#include "buttonctl/render/dib.h"
#include "buttonctl/render/renderhost.h"

#include <QMap>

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
    bool reflectorParent = false;
    bool cachedCopy = false;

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
        if (!texts.contains(position)) return std::nullopt;
        return texts[position];
    }
    int CaptionWordWrapPerc() const override { return wordWrapPerc; }
    void SetWindowRegion(const QRegion* region) override {
        ++windowRegionSets;
        windowRegion = region ? std::optional<QRegion>(*region) : std::nullopt;
    }
    bool ParentIsReflector() const override { return reflectorParent; }
    bool IsCachedCopy() const override { return cachedCopy; }
    void SetReflectorRegion(const QRegion* region) override {
        reflectorRegion = region ? std::optional<QRegion>(*region) : std::nullopt;
    }
};
