#pragma once

// What the pages that take media share: the Browse, Internet and Clear buttons, the question for
// an internet address, and the notice of the end of a download the page started.

#include "buttonctl/control/vorlo_download.h"

#include "platform/com/unknown.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class CColorBtn;
class CPropSubDlg;
class CVorloCtrl;
class QWidget;
namespace pages {
class DialogBuilder;
}

// Browse (5385), Internet (5387) and Clear (5388) of a page: coloured buttons in the page's
// editing colours showing the bitmaps 234, 235 and 236, their text as the tooltip. The images the
// buttons had before are given back when this goes.
class CMediaButtons {
public:
    CMediaButtons() = default;
    ~CMediaButtons();
    CMediaButtons(const CMediaButtons&) = delete;
    CMediaButtons& operator=(const CMediaButtons&) = delete;

    // Makes the three buttons: the first at first (dialog units), each next one step further.
    void Create(pages::DialogBuilder& builder, CPropSubDlg* page, QRect first, QPoint step);
    CColorBtn* Browse() const { return m_buttons[0]; }
    CColorBtn* Internet() const { return m_buttons[1]; }
    CColorBtn* Clear() const { return m_buttons[2]; }

private:
    std::array<CColorBtn*, 3> m_buttons{};
    std::array<QPixmap, 3> m_previous;
};

// Asks for a file to open (it and its folder must exist) in the open-file dialog with the title
// and filter of those string numbers and any further dialog flags. Nothing on Cancel.
std::optional<QString> AskFileToOpen(int titleString, int filterString, QWidget* parent, int moreFlags = 0);

// Asks for an internet address in the address dialog: it starts from the current one, or from
// "http://" when there is none. Nothing on Cancel.
std::optional<QString> AskInternetAddress(const QString& current, QWidget* parent);

// The end of the downloads a page starts. A control tells one listener once; the page listens on
// the control it started a download on (one at a time) until the handler takes a notice as its
// own, and forgets the control when it goes.
class CPageDownloads final : private CDownloadListener {
public:
    // True when the notice was the page's; false keeps it listening.
    using Handler = std::function<bool(const DownloadRequest&)>;
    CPageDownloads(DownloadKind kind, Handler handler);
    ~CPageDownloads() override;
    CPageDownloads(const CPageDownloads&) = delete;
    CPageDownloads& operator=(const CPageDownloads&) = delete;

    // From now on the control's notices reach the handler.
    void Watch(CVorloCtrl* control);

private:
    void OnDownloadDone(const DownloadRequest& request) override;
    void Forget();

    DownloadKind m_kind;
    Handler m_handler;
    com::Ptr<CVorloCtrl> m_control;
};
