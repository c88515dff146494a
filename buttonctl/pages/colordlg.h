#pragma once

#include "buttonctl/pages/propsubdlg.h"

class CColor;
class QButtonGroup;

// The Colour page of the properties dialog: the six surface colours of the buttons (colour,
// 3-D rendering, gradient type and factor) and the three plain colours (background highlight and
// shadow, container background). The user selects an item, then changes it; every change goes to
// every control at once.
class CColorDlg final : public CPropSubDlg {
public:
    // The items by kind: 0..5 the surface colours (normal, mouse over, interior, focus, disabled,
    // pressed), 6 the background highlight, 7 the background shadow, 8 the container background.
    static constexpr int kKinds = 9;
    static constexpr int kFirstPlainKind = 6;

    CColorDlg() = default;

    // Fills the page from the first control with the normal state selected.
    void LoadFromControl() override;
    void OnHelp() override;
    // The selected kind and the colour the swatch shows (-1: undefined).
    int Kind() const { return m_kind; }
    COLORREF SwatchColor() const { return m_swatch; }

protected:
    void OnInitDialog() override;

private:
    // Shows the kind's settings of the first control.
    void LoadKind(int kind);
    // The handlers of the items.
    void OnItemClicked(int kind);
    void OnRenderClicked(int render);
    void OnFactorChanged(const QString& text);
    void OnGradientTypeChanged(int index);
    void OnChange();
    void OnUndefine();
    // The swatch colour goes to the selected item of every control.
    void ApplySwatch();
    // Runs change on the selected surface colour of every control, then renews its layout; a
    // plain kind takes nothing.
    template <class F> void ChangeSurface(F&& change);

    QButtonGroup* m_items = nullptr;
    QButtonGroup* m_render = nullptr;
    int m_kind = -1;
    COLORREF m_swatch = kNoColor;
    // Set once the items show the kind; the edit's change while they are filled writes nothing.
    bool m_filled = false;
};
