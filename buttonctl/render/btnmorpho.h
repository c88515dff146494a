#pragma once

#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/dib.h"
#include "buttonctl/render/gdi.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The state images of a face, in the order of the snapshot.
enum MorphoImage {
    MORPHO_NORMAL = 0,
    MORPHO_MOUSEOVER,
    MORPHO_PRESSED_FOCUS,
    MORPHO_PRESSED_MOUSEOVER,
    MORPHO_FOCUS,
    MORPHO_PRESSED,
    MORPHO_DISABLED,
    MORPHO_COUNT
};

// What else changes a face besides the parameter block: the style, whether the button can be
// pressed, the container colour as resolved at paint time and the settings that pick the
// transparent colour of a custom shape's picture.
struct MorphoKey {
    int style = 0;
    bool clickable = true;
    COLORREF containerColor = 0;
    int transpMode = 0;
    COLORREF transpColor = 0;
    bool operator==(const MorphoKey&) const = default;
};

// The rendered state images of a face with every parameter they were made from, so that buttons
// that look alike can share them.
class CBtnMorpho {
public:
    std::array<CDIB, MORPHO_COUNT> images;
    // The state images as the painter draws them, made at their first paint.
    std::array<QImage, MORPHO_COUNT> bitmaps;
    CDIB sourceA;
    CDIB sourceB;
    gdi::Rect frameRect;

    // Copies every parameter that shapes the face (the colours with their shades).
    void Store(const BtnParams& params, const MorphoKey& key);
    // Copies each source picture that holds an image.
    void StoreImages(const CDIB* a, const CDIB* b);
    // True when the parameters, the key and both source pictures equal the stored ones. Colours
    // compare by value and gradient settings, not by whether they were set. Scalars first, the
    // pictures last.
    bool IsSame(const BtnParams& params, const MorphoKey& key, const CDIB* a, const CDIB* b) const;

private:
    BtnParams m_params;
    MorphoKey m_key;
};

// The snapshots that all run-mode buttons of the process share. Paint-thread only.
class CRenderCache {
public:
    using Entry = std::shared_ptr<CBtnMorpho>;

    static std::vector<Entry>& List();
    // Grows by 10000 at every clear; a button whose cache index lies below it holds a snapshot
    // from before the clear.
    static std::uint64_t Base();
    // Drops every snapshot and moves the base on.
    static void Clear();
    // Drops the snapshots that no button holds any more.
    static void Trim();
};
