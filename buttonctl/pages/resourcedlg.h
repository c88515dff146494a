#pragma once

#include "buttonctl/pages/pagemedia.h"
#include "buttonctl/pages/propsubdlg.h"

#include "platform/com/unknown.h"

#include <QPixmap>

class QButtonGroup;
class QPushButton;

// The Resources page of the properties dialog: the four sounds and the cursor of the button, from
// a file or (sounds) an internet address, and the sounds played and stopped. Every change is
// written to every control at once.
class CResourceDlg final : public CPropSubDlg {
public:
    CResourceDlg();
    ~CResourceDlg() override;
    // Buttons and preview for the selected item; also the page's reading from the control.
    void RefreshPreview();
    void LoadFromControl() override { RefreshPreview(); }
    void OnHelp() override;

protected:
    void OnInitDialog() override;

private:
    // Items 0..3 are the sounds down, up, mouse over and mouse out, 4 the cursor.
    static constexpr int kCursorItem = 4;

    void OnItemClicked(int item);
    void OnBrowse();
    void OnInternet();
    void OnClear();
    void OnPlay();
    void OnStop();
    // The end of a sound download: a failed one empties that sound on every control.
    void OnDownloadDone(const DownloadRequest& request);

    // The property of the selected item, read from the first control.
    QString ItemValue() const;
    // Every control takes the value as the property of the item.
    void SetItemValue(int item, const QString& value);

    int m_item = 0;
    QButtonGroup* m_items = nullptr;
    QPushButton* m_preview = nullptr;
    QPushButton* m_play = nullptr;
    QPushButton* m_stop = nullptr;
    CMediaButtons m_media;
    // The control told to notify this page of its sound downloads forgets the page when the page
    // goes, even when the general page walks other controls by then.
    CPageDownloads m_downloads{DownloadKind::Sound, [this](const DownloadRequest& r) { OnDownloadDone(r); }};
};
