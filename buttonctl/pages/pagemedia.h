#pragma once

// What the pages that take media share: the Browse, Internet and Clear buttons, the question for
// an internet address, and the notice of the end of a download the page started.

#include "buttonctl/control/vorlo_download.h"

#include "platform/com/unknown.h"

#include <QFrame>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class CColorBtn;
class CDIB;
class CPropSubDlg;
class QPainter;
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

// Draws a picture into a preview rectangle: at its own size when it fits, else scaled down with its
// aspect ratio kept; centred either way.
void DrawFittedPicture(QPainter& painter, const QRect& area, const CDIB& picture);

// The preview of a page: a sunken frame with the picture its source gives (none for null or an
// invalid one), fitted inside the frame.
class CPicturePreview final : public QFrame {
public:
    CPicturePreview(std::function<const CDIB*()> source, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::function<const CDIB*()> m_source;
};

// Asks for a file to open (it and its folder must exist) in the open-file dialog with the title
// and filter of those string numbers and any further dialog flags. Nothing on Cancel.
std::optional<QString> AskFileToOpen(int titleString, int filterString, QWidget* parent, int moreFlags = 0);

// Asks for an internet address in the address dialog: it starts from the current one, or from
// "http://" when there is none. Nothing on Cancel.
std::optional<QString> AskInternetAddress(const QString& current, QWidget* parent);

// The end of the downloads a page starts. A control tells one listener of each kind, once; here
// one relay per control and kind listens for every page that watches the control, again after
// every notice, and posts each notice to all of them: the control tells while it is still handling
// the download, possibly while the page walks the controls, and the page answers on its own turn of
// the event loop, as to a posted message. A page listens from its first download on until it goes;
// its handler picks the notices of its own slots.
class CPageDownloads final {
public:
    using Handler = std::function<void(const DownloadRequest&)>;
    CPageDownloads(DownloadKind kind, Handler handler);
    ~CPageDownloads();
    CPageDownloads(const CPageDownloads&) = delete;
    CPageDownloads& operator=(const CPageDownloads&) = delete;

    // From now on the control's notices reach the handler.
    void Watch(CVorloCtrl* control);
    // Posts the notice to the handler.
    void Notify(const DownloadRequest& request);

private:
    void Forget();

    DownloadKind m_kind;
    Handler m_handler;
    CVorloCtrl* m_control = nullptr;
    // Notices posted to a page that went are dropped with it.
    QObject m_mailbox;
};
