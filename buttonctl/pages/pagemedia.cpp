#include "buttonctl/pages/pagemedia.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/internetpathdlg.h"
#include "buttonctl/pages/propsubdlg.h"

#include "platform/forms/filedialog.h"

#include <utility>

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
        const QRect place = first.translated(step * static_cast<int>(i));
        builder.Place(kButtons[i].first, button, place.x(), place.y(), place.width(), place.height());
        button->SetColors(page->TextColor(), page->BackColor());
        m_previous[i] = button->SetBitmap(PageBitmap(234 + static_cast<int>(i)));
        m_buttons[i] = button;
    }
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

CPageDownloads::CPageDownloads(DownloadKind kind, Handler handler) : m_kind(kind), m_handler(std::move(handler)) {}

CPageDownloads::~CPageDownloads() { Forget(); }

void CPageDownloads::Watch(CVorloCtrl* control) {
    if (!control) return;
    if (m_control.get() != control) Forget();
    m_control = com::Ptr<CVorloCtrl>(control);
    control->RegisterDownloadListener(m_kind, this);
}

void CPageDownloads::Forget() {
    if (m_control) m_control->UnregisterDownloadListener(this);
    m_control = {};
}

void CPageDownloads::OnDownloadDone(const DownloadRequest& request) {
    // The control let go of this listener when it told it.
    if (!m_handler(request)) {
        if (m_control) m_control->RegisterDownloadListener(m_kind, this);
        return;
    }
    Forget();
}
