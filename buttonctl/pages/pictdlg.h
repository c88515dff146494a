#pragma once

#include "buttonctl/control/vorlo_download.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/pagemedia.h"
#include "buttonctl/pages/propsubdlg.h"
#include "buttonctl/render/color.h"

#include "platform/com/dispatch.h"

class CDIB;
class CVorloCtrl;
class QButtonGroup;
class QTimerEvent;

// The rules of the Picture page that need no window: the items and their properties, what a
// chosen file is taken for, which item a finished download names, and the pace of the preview
// animation.
namespace pictpage {

// The picture items in dialog order: normal, pressed, mouse over, disabled.
inline constexpr int kItems = 4;
inline constexpr int kItemDisabled = 3;
// The property of an item; the items count as the control's picture slots do.
com::DispId ItemProperty(int item);

// What a file of that extension (lower case) is tried as.
enum class FileKind { Picture, Icon, Animation, Invalid };
FileKind KindOfExtension(const QString& extension);

// The item a finished download names: the picture slots count normal, pressed, mouse over,
// custom shape, texture, disabled; the animation slots normal, pressed, mouse over. -1 for a
// download of no item of the page.
int ItemOfDownload(DownloadKind kind, int slot);

// The animation of the preview: the timer period and the frame counter. Each tick shows the
// frame the counter names (back to 0 at the frame count), then the counter moves on.
class PreviewAnimation {
public:
    // From frame 0 at the animation's own pace (milliseconds per frame, at least 1).
    void Start(int frameDelay);
    void Stop();
    bool Running() const { return m_period > 0; }
    int Period() const { return m_period; }
    // The frame to show at this tick, for an animation of frameCount frames.
    int Tick(int frameCount);
    // The frame on show: 0 until the first tick.
    int Shown() const { return m_shown; }

private:
    int m_period = 0;
    int m_counter = 0;
    int m_shown = 0;
};

} // namespace pictpage

// The Picture page of the properties dialog: the picture or animation of each state of the
// button with its preview (an animation plays there at its own pace), its position and offsets,
// the transparent colour and the picture options. Every change goes to every control; a picture
// chosen by file goes to the first control.
class CPictDlg final : public CPropSubDlg {
public:
    CPictDlg();
    ~CPictDlg() override;

    // Fills the position, offsets, transparency and options from the first control; the preview
    // follows the control's pictures (also after a template load).
    void LoadFromControl() override;
    // Shows the selected item's picture; starts the preview animation for an animation, else
    // stops it.
    void RefreshPreview();
    void OnHelp() override;

    // What the preview and the swatches draw.
    // The still picture of the selected item on the first control, or null.
    const CDIB* PreviewPicture() const;
    // The frame of the preview animation on show, or null when the item shows no animation.
    const CDIB* PreviewFrame() const;
    COLORREF TranspColor() const { return m_transpColor; }
    // The left-top pixel of the picture on show, -1 when there is none.
    int LeftTopColor() const { return m_leftTopColor; }

protected:
    void OnInitDialog() override;
    void timerEvent(QTimerEvent* event) override;

private:
    void OnItemClicked(int item);
    void OnPositionClicked(int position);
    void OnSizeToContent();
    void OnOffsetChanged(const pages::NumberItem& item, const QString& text);
    void OnTranspModeClicked(int mode);
    void OnTranspColor();
    void OnMoveOnPress(bool checked);
    void OnKeepRatio(bool checked);
    void OnBrowse();
    void OnInternet();
    void OnClear();
    // The end of a download: a failed one of an item empties it on every control.
    void OnDownloadDone(const DownloadRequest& request);

    void StopPreviewTimer();
    void ShowPosition(int position);

    bool m_filling = false;
    int m_item = 0;
    COLORREF m_transpColor = 0;
    int m_leftTopColor = -1;
    pictpage::PreviewAnimation m_animation;
    int m_timerId = 0;
    QButtonGroup* m_items = nullptr;
    QButtonGroup* m_positions = nullptr;
    QButtonGroup* m_transpModes = nullptr;
    CMediaButtons m_media;
    CPageDownloads m_downloads{DownloadKind::Picture, [this](const DownloadRequest& r) { OnDownloadDone(r); }};
};
