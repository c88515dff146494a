/*
 * Decides whether an already rendered button face can be reused, and keeps the list of faces to
 * share. Store and StoreImages record what a face was made from; IsSame later compares a candidate
 * with that record. The list owns its entries jointly with whoever else holds the shared pointers,
 * so Clear leaves a held snapshot alive and Trim removes one only when the list is its last owner.
 * The list and g_base are process-wide and have no lock.
 */
#include "buttonctl/render/btnmorpho.h"

#include <algorithm>
#include <cstring>

namespace {

bool sameColor(const CColor& a, const CColor& b) {
    return a.GetColor() == b.GetColor() && a.GetRender3DType() == b.GetRender3DType() &&
           a.GetGradientFactor() == b.GetGradientFactor() && a.GetGradientType() == b.GetGradientType();
}

// A scalar that shapes the face has to take part here, or a button could pick up a face drawn with
// another value; extend this together with BtnParams.
bool sameScalars(const BtnParams& a, const BtnParams& b) {
    return a.clientWidth == b.clientWidth && a.clientHeight == b.clientHeight && a.Shape == b.Shape &&
           a.cornerPercent == b.cornerPercent && a.Slant == b.Slant && a.Surface == b.Surface &&
           a.FlatPillowFactor == b.FlatPillowFactor && a.ShadowMode == b.ShadowMode &&
           a.ButtonCustomRaised == b.ButtonCustomRaised && a.ButtonRaiseFactor == b.ButtonRaiseFactor &&
           a.SmoothEdges == b.SmoothEdges && a.FocusMode == b.FocusMode && a.SpecialEffect == b.SpecialEffect &&
           a.SpecialEffectFactor == b.SpecialEffectFactor && a.TextureMode == b.TextureMode &&
           a.TextureLightIntensity == b.TextureLightIntensity && a.TextureColorMixPerc == b.TextureColorMixPerc &&
           a.TextureBevelFactor == b.TextureBevelFactor && a.HighlightColor == b.HighlightColor &&
           a.ShadowColor == b.ShadowColor && a.TextureColorMix == b.TextureColorMix &&
           a.BackColorContainer == b.BackColorContainer && a.Orientation == b.Orientation &&
           a.FrameEffect == b.FrameEffect && a.SpotlightOffsetX == b.SpotlightOffsetX &&
           a.SpotlightOffsetY == b.SpotlightOffsetY && a.SpotlightResizeWidth == b.SpotlightResizeWidth &&
           a.SpotlightResizeHeight == b.SpotlightResizeHeight && a.UseAntialias == b.UseAntialias;
}

bool sameImage(const CDIB& stored, const CDIB* current) {
    const bool has = current && current->IsValid();
    // Two absent pictures are equal; one present and one absent are not.
    if (!stored.IsValid() || !has) return stored.IsValid() == has;
    const QByteArray& a = stored.Packed();
    const QByteArray& b = current->Packed();
    // The first 32 bytes are compared ahead of the full arrays, which needs packed data at least
    // that long.
    return stored.ImageSize() == current->ImageSize() && a.size() == b.size() &&
           std::memcmp(a.constData(), b.constData(), 32) == 0 && a == b;
}

std::uint64_t g_base = 0;

} // namespace

void CBtnMorpho::Store(const BtnParams& params, const MorphoKey& key) {
    m_params = params;
    m_key = key;
}

void CBtnMorpho::StoreImages(const CDIB* a, const CDIB* b) {
    // Freed first, so that an absent source stays invalid and sameImage matches it with an absent
    // one.
    sourceA.Free();
    sourceB.Free();
    if (a && a->IsValid()) sourceA.Copy(*a);
    if (b && b->IsValid()) sourceB.Copy(*b);
}

bool CBtnMorpho::IsSame(const BtnParams& params, const MorphoKey& key, const CDIB* a, const CDIB* b) const {
    if (!sameScalars(m_params, params) || !(m_key == key)) return false;
    const CColor* mine[] = {&m_params.colorBack,  &m_params.colorIntern,   &m_params.colorMO,
                            &m_params.colorFocus, &m_params.colorDisabled, &m_params.colorPressed};
    const CColor* theirs[] = {&params.colorBack,  &params.colorIntern,   &params.colorMO,
                              &params.colorFocus, &params.colorDisabled, &params.colorPressed};
    for (int i = 0; i < 6; ++i)
        if (!sameColor(*mine[i], *theirs[i])) return false;
    return sameImage(sourceA, a) && sameImage(sourceB, b);
}

std::vector<CRenderCache::Entry>& CRenderCache::List() {
    static std::vector<Entry> list;
    return list;
}

std::uint64_t CRenderCache::Base() { return g_base; }

void CRenderCache::Clear() {
    List().clear();
    // After the first clear the base is 10000, so an index of 3 from before it is recognisably
    // old.
    g_base += 10000;
}

void CRenderCache::Trim() {
    auto& list = List();
    list.erase(std::remove_if(list.begin(), list.end(), [](const Entry& e) { return e.use_count() == 1; }), list.end());
}
