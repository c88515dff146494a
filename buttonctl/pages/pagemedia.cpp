/*
 * Supplies media pages with image buttons, a scaled picture preview, two prompts and download
 * notices. The notices take the longest path: CPageDownloads::Watch joins a page to the relay for
 * its control and kind, the relay hears the control and calls Notify on each watcher, and Notify
 * queues the page's handler. The relays live in one list shared by all pages; the first watcher
 * creates a relay and the last one to leave removes it.
 */
#include "buttonctl/pages/pagemedia.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/internetpathdlg.h"
#include "buttonctl/pages/propsubdlg.h"
#include "buttonctl/render/dib.h"

#include "platform/forms/filedialog.h"

#include <QPainter>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

// The buttons are held by plain pointers and must still exist here. An entry is null when Create
// never ran.
CMediaButtons::~CMediaButtons() {
    for (size_t i = 0; i < m_buttons.size(); ++i)
        if (m_buttons[i]) m_buttons[i]->SetBitmap(m_previous[i]);
}

void CMediaButtons::Create(pages::DialogBuilder& builder, CPropSubDlg* page, QRect first, QPoint step) {
    static constexpr std::array<std::pair<int, const char*>, 3> kButtons{
        {{5385, "&Browse..."}, {5387, "&Internet..."}, {5388, "&Clear"}}};
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        auto* button = new CColorBtn(page);
        button->setText(QString::fromUtf8(kButtons[i].second));
        // The button shows its image only; its text names it.
        button->setToolTip(button->text().remove(u'&'));
        // With a step of (0, 18) the buttons lie 0, 18 and 36 units below the first place.
        const QRect place = first.translated(step * static_cast<int>(i));
        builder.Place(kButtons[i].first, button, place.x(), place.y(), place.width(), place.height());
        button->SetColors(page->TextColor(), page->BackColor());
        // SetBitmap hands back the image it replaces, which the destructor needs.
        m_previous[i] = button->SetBitmap(PageBitmap(234 + static_cast<int>(i)));
        m_buttons[i] = button;
    }
}

// A null image or empty area draws nothing, which also keeps the divisions below from a zero
// height.
void DrawFittedPicture(QPainter& painter, const QRect& area, const CDIB& picture) {
    const QImage image = picture.CreateBitmap();
    if (image.isNull() || area.isEmpty()) return;
    const int w = image.width(), h = image.height();
    QRect target(0, 0, w, h);
    if (w > area.width() || h > area.height()) {
        // Ratios in thousandths: a relatively wider area takes the full height, else the full width.
        const long long pictureRatio = std::max(1LL, 1000LL * w / h);
        // A 400 x 100 picture in a 100 x 50 area gives ratios 4000 and 2000, so it takes the full
        // width and becomes 100 x 25, centred 12 rows down. The lower limit of 1 on the picture's
        // ratio prevents a division by zero for very tall, narrow pictures.
        const long long areaRatio = 1000LL * area.width() / area.height();
        if (areaRatio > pictureRatio)
            target.setSize(QSize(static_cast<int>(area.height() * pictureRatio / 1000), area.height()));
        else
            target.setSize(QSize(area.width(), static_cast<int>(area.width() * 1000LL / pictureRatio)));
    }
    target.moveTo(area.left() + (area.width() - target.width()) / 2,
                  area.top() + (area.height() - target.height()) / 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter.drawImage(target, image);
}

CPicturePreview::CPicturePreview(std::function<const CDIB*()> source, QWidget* parent)
    : QFrame(parent), m_source(std::move(source)) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

// The source is asked on every paint, so the preview keeps no picture of its own and a repaint is
// enough to show a new one.
void CPicturePreview::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    const CDIB* picture = m_source();
    if (!picture || !picture->IsValid()) return;
    // Twice the frame width leaves a gap between frame and picture as wide as the frame itself.
    const int border = 2 * frameWidth();
    QPainter p(this);
    DrawFittedPicture(p, rect().adjusted(border, border, -border, -border), *picture);
}

std::optional<QString> AskFileToOpen(int titleString, int filterString, QWidget* parent, int moreFlags) {
    forms::FileDialogRequest request;
    request.owner = parent;
    request.title = VorloString(titleString);
    request.filter = VorloString(filterString);
    request.flags = forms::OFN_FILEMUSTEXIST | forms::OFN_PATHMUSTEXIST | moreFlags;
    return forms::FileDialog(request);
}

std::optional<QString> AskInternetAddress(const QString& current, QWidget* parent) {
    CInternetPathDlg dialog(current.isEmpty() ? QStringLiteral("http://") : current, parent);
    if (!dialog.Run()) return std::nullopt;
    return dialog.m_address;
}

namespace {

// The one listener of a control for one kind of download, standing for every page watching it.
class DownloadRelay final : public CDownloadListener {
public:
    DownloadRelay(CVorloCtrl* control, DownloadKind kind) : control(control), kind(kind) {}
    void OnDownloadDone(const DownloadRequest& request) override;

    com::Ptr<CVorloCtrl> control;
    DownloadKind kind;
    std::vector<CPageDownloads*> watchers;
};

// Owns the relays; the control is given only a plain pointer to one, so a relay has to stay in
// this list while it is registered.
std::vector<std::shared_ptr<DownloadRelay>>& Relays() {
    static std::vector<std::shared_ptr<DownloadRelay>> relays;
    return relays;
}

std::shared_ptr<DownloadRelay> RelayOf(const CVorloCtrl* control, DownloadKind kind) {
    for (const auto& relay : Relays())
        if (relay->control.get() == control && relay->kind == kind) return relay;
    return nullptr;
}

void DownloadRelay::OnDownloadDone(const DownloadRequest& request) {
    // The control let go of its listener when it told it; the pages keep listening.
    control->RegisterDownloadListener(kind, this);
    // Notify only posts: no handler runs, and no page forgets the control, while this walks.
    for (CPageDownloads* page : watchers) page->Notify(request);
}

} // namespace

CPageDownloads::CPageDownloads(DownloadKind kind, Handler handler) : m_kind(kind), m_handler(std::move(handler)) {}

CPageDownloads::~CPageDownloads() { Forget(); }

// Watching the same control again does nothing, so a page is not listed twice and gets each notice
// once. Another control replaces the former one, as a page watches one at a time.
void CPageDownloads::Watch(CVorloCtrl* control) {
    if (!control || control == m_control) return;
    Forget();
    std::shared_ptr<DownloadRelay> relay = RelayOf(control, m_kind);
    if (!relay) {
        relay = std::make_shared<DownloadRelay>(control, m_kind);
        Relays().push_back(relay);
        control->RegisterDownloadListener(m_kind, relay.get());
    }
    relay->watchers.push_back(this);
    m_control = control;
}

// The request is captured by value because the queued call runs after the caller has returned.
void CPageDownloads::Notify(const DownloadRequest& request) {
    QMetaObject::invokeMethod(
        &m_mailbox, [this, request] { m_handler(request); }, Qt::QueuedConnection);
}

// The local shared pointer keeps the relay alive until the end of the block. The control is told
// to drop its listener before the list lets the relay go; the other way round it could be left
// with a dangling pointer.
void CPageDownloads::Forget() {
    if (!m_control) return;
    if (std::shared_ptr<DownloadRelay> relay = RelayOf(m_control, m_kind)) {
        std::erase(relay->watchers, this);
        if (relay->watchers.empty()) {
            relay->control->UnregisterDownloadListener(relay.get());
            std::erase(Relays(), relay);
        }
    }
    m_control = nullptr;
}
