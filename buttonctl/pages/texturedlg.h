#pragma once

#include "buttonctl/pages/pagemedia.h"
#include "buttonctl/pages/propsubdlg.h"

#include "platform/com/dispatch.h"

class CDIB;
class QPainter;
class QRect;

// The Textures page of the properties dialog: the texture picture of the buttons (from a file or an
// internet address), where it is applied, how much light it takes and which colour is mixed into
// it. Every change goes to every control; a texture chosen by file goes to the first control.
class CTextureDlg final : public CPropSubDlg {
public:
    // Mix colour, mode, light intensity and mix percentage from the first control.
    void LoadFromControl() override;
    void OnHelp() override;
    COLORREF MixColor() const { return m_mixColor; }

protected:
    void OnInitDialog() override;

private:
    // The end of a download: the texture's is the page's.
    void OnDownloadDone(const DownloadRequest& request);
    void OnModeChanged(int index);
    void OnPercentChanged(com::DispId dispid, const QString& text);
    void OnChangeColor();
    void OnUndefineColor();
    void OnBrowse();
    void OnInternet();
    void OnClear();
    void ApplyMixColor();

    bool m_filling = false;
    COLORREF m_mixColor = kNoColor;
    CMediaButtons m_media;
    CPageDownloads m_downloads{DownloadKind::Picture, [this](const DownloadRequest& r) { OnDownloadDone(r); }};
};
