#pragma once

#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/propsubdlg.h"

#include "buttonctl/control/vorlo_subobjects.h"

#include "platform/com/dispatch.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

#include <QPixmap>

#include <array>

class CFontCombo;
class CVorloCtrl;

// The Text page of the properties dialog: one of the nine texts of the buttons at a time (the
// caption, or the texts at the corners and edges), with its text, colours, offsets, effect, angle,
// transparency, background and font; the caption's alignment and word wrap belong to the whole
// button. Every change goes to every control.
class CTextSettingsDlg final : public CPropSubDlg {
public:
    // The colours of the page, each with its swatch.
    enum Colour {
        Normal,
        MouseOver,
        Pressed,
        SolidBack,
        Border,
        Disabled,
        BackShadow,
        Highlight,
        Shadow,
        Halo,
        kColours
    };

    CTextSettingsDlg() = default;

    // Fills the page for the shown position from the first control.
    void LoadFromControl() override;
    void OnHelp() override;
    // The control's descriptor of its text of the shown position (null while it has none); its
    // sets change the control.
    com::Ptr<CTextDescriptor> Descriptor(CVorloCtrl& control) const;
    // The colour's "..." button (the colour dialog) or, with undefine, the double click on its
    // swatch (-1, the renderer's own colour): the colour goes to every control.
    void EditColor(int colour, bool undefine);

    // The shown position: 0 the caption, 1..8 the texts left top .. right bottom.
    int Position() const { return m_position; }
    // A colour as the swatch shows it (-1: undefined).
    COLORREF ColorOf(int colour) const { return m_colours[static_cast<size_t>(colour)]; }
    // The bitmaps of the style buttons (264 bold, 265 italic, 266 underline, 267 strikethrough) and
    // of the alignment buttons (261 left, 262 right, 263 centre); light grey 0xC0C0C0 shows through.
    static QPixmap TextBitmap(int id);

protected:
    void OnInitDialog() override;

private:
    // The handlers of the items.
    void OnPositionClicked(int position);
    void OnTextChanged();
    void OnEffectChanged(int index);
    void OnNumberChanged(const pages::NumberItem& item, const QString& text);
    void OnCheckClicked(int id, bool checked);
    void OnAlignmentClicked(int alignment);
    void OnFontChanged(int index);
    void OnSizeChanged(const QString& text);
    void OnStyleClicked(int id, bool checked);

    // The factor items by the effect: 3 takes 1..5, 4..7 take 1..4 (a higher factor is cut to
    // 4), the others have none.
    void ApplyEffectRange(int effect);
    // The background colour items by the checks and the angle.
    void EnableBackItems();
    void ShowAlignment(int alignment);
    void RepaintSwatches();
    // Every control's text of the shown position takes the value; its face is renewed.
    void SetOnEveryDescriptor(com::DispId dispid, const com::Variant& value);
    // Every control's font of the shown position takes the value of the font property.
    void SetOnEveryFont(com::DispId dispid, const com::Variant& value);

    int m_position = 0;
    std::array<COLORREF, kColours> m_colours{};
    // Set once the page is filled: before and while it fills, the handlers write nothing.
    bool m_loaded = false;
    CFontCombo* m_fontList = nullptr;
};
