#pragma once

#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/pagemedia.h"
#include "buttonctl/pages/propsubdlg.h"

#include "platform/com/dispatch.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

#include <span>

class CDIB;
class CVorloCtrl;
class QLabel;
class QPainter;
class QRect;

// The Shape page of the properties dialog: outline and relief of the buttons (shape, surface,
// effects, shadow, smoothing, orientation, corner and raise factor, the spotlight of the glossy
// surfaces) and the mask picture of the custom shape. Every change goes to every control; a mask
// picture chosen by file or address goes to the first control.
class CShapeDlg final : public CPropSubDlg {
public:
    CShapeDlg();
    ~CShapeDlg() override;

    // Fills every item from the first control and applies the enabling rules.
    void LoadFromControl() override;
    void OnHelp() override;
    // The custom shape group, its buttons and the mask preview.
    void EnableCustomShape(bool enable);
    // The spotlight offset and resize items of the glossy surfaces.
    void EnableSpotlight(bool enable);
    // The first control's mask picture while the custom shape settings are enabled, else null.
    const CDIB* MaskPicture() const;
    // True while the custom shape settings are enabled (the preview shows the mask then).
    bool CustomShapeEnabled() const { return m_customShapeEnabled; }

protected:
    void OnInitDialog() override;

private:
    // The end of a download: the mask's is the page's.
    void OnDownloadDone(const DownloadRequest& request);

    // The handlers of the items.
    void OnShapeChanged(int index);
    void OnSurfaceChanged(int index);
    void OnEffectChanged(int index);
    void OnListChanged(com::DispId dispid, int index);
    void OnNumberChanged(const pages::NumberItem& item, const QString& text);
    void OnCustomRaisedClicked(bool checked);
    void OnBrowse();
    void OnInternet();
    void OnClear();

    // Enables the items that depend on the shape and the surface.
    void EnableByShape(int shape);
    void EnableSurfaceItems(int surface);
    void FillEffectList(bool frame);
    // Lays the page out across by the room its captions and list entries take in its font, which
    // differs from font to font more than the dialog units do: the captions as wide as the widest
    // of them, the lists as wide as their widest entry needs (at least as the template has them),
    // the spotlight and custom shape items moved right as far as the lists need. The page asks for
    // the width it then takes as its minimum; the properties dialog widens to give it that.
    void FitColumns(const pages::DialogUnits& du, std::span<QLabel* const> captions);

    bool m_filling = false;
    bool m_customShapeEnabled = false;
    // The effect list holds the frame effects (style 3) instead of the special effects.
    bool m_frameEffects = false;
    CMediaButtons m_media;
    CPageDownloads m_downloads{DownloadKind::Picture, [this](const DownloadRequest& r) { OnDownloadDone(r); }};
};
