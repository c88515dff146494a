#include "buttonctl/pages/propertiesdlg.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/pagemedia.h"
#include "buttonctl/pages/vorloproppage.h"

#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace {

int lastTab = 0;

// The template members by number: loading and saving, plain and extended.
constexpr com::DispId kLoadTemplate = 89;
constexpr com::DispId kSaveTemplate = 90;
constexpr com::DispId kLoadTemplateEx = 91;
constexpr com::DispId kSaveTemplateEx = 92;

// The help context of a tab position.
constexpr unsigned kTabHelp[] = {10, 22, 13, 14, 16, 15, 23};

// Runs a template member with the file name; its I2 answer, 0 when it failed.
int RunTemplate(CVorloCtrl& c, com::DispId id, const QString& file) {
    com::Args args{com::Variant(file)};
    com::Variant result;
    if (com::FAILED(c.invoke(id, com::Invoke::Method, args, &result))) return 0;
    return pages::I2(result);
}

} // namespace

int CPropertiesDlg::LastTab() { return lastTab; }

void CPropertiesDlg::SetLastTab(int tab) { lastTab = tab; }

CPropertiesDlg::CPropertiesDlg(CVorloPropPage* owner, QWidget* parent)
    : QDialog(parent), m_owner(owner), m_shape(new CShapeDlg), m_text(new CTextSettingsDlg), m_color(new CColorDlg),
      m_pict(new CPictDlg), m_texture(new CTextureDlg), m_hyperlink(new CHyperlinkDlg), m_resource(new CResourceDlg) {
    // Pages that the style leaves out stay hidden children of the dialog and go with it.
    for (CPropSubDlg* page : Pages()) {
        page->setParent(this);
        page->hide();
    }
    setWindowTitle(QStringLiteral("Properties"));
    setFont(pages::DialogFont());
    // A dialog in the face colour of buttons, as its tabs and pages are.
    QPalette face = palette();
    face.setColor(QPalette::Window, ToQColor(SysColorBtnFace()));
    face.setColor(QPalette::Button, ToQColor(SysColorBtnFace()));
    SetWindowTextColor(face, SysColorWindowText());
    setPalette(face);
    pages::DialogBuilder b(this);
    m_tabs = b.Place(389, new CPageTabCtrl(this), 7, 7, 314, 179);
    QPushButton* close = b.Button(1, QStringLiteral("&Close"), 327, 7, 52, 14);
    QPushButton* refresh = b.Button(415, QStringLiteral("&Refresh"), 327, 25, 52, 14);
    QPushButton* load = b.Button(413, QStringLiteral("&Load template"), 327, 52, 52, 14);
    QPushButton* save = b.Button(414, QStringLiteral("&Save template"), 327, 70, 52, 14);
    QPushButton* helpButton = b.Button(391, QStringLiteral("&Help..."), 327, 172, 52, 14);
    close->setDefault(true);
    close->setAutoDefault(true);
    connect(close, &QPushButton::clicked, this, [this] { OnClose(); });
    connect(refresh, &QPushButton::clicked, this, [this] { OnRefresh(); });
    connect(load, &QPushButton::clicked, this, [this] { OnLoadTemplate(); });
    connect(save, &QPushButton::clicked, this, [this] { OnSaveTemplate(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { OnHelp(); });
    setFixedSize(b.Units().size(386, 193));

    // The tab control in the dialog's colour, painted by itself in every shade.
    m_tabs->SetBkColor(int(SysColorBtnFace()));
    m_tabs->SetLook(2);
    SetTabDrawFlags(true, TDF_OWNCOLOR | TDF_OWNSHADES | TDF_LIGHTSELECTED | TDF_GRADIENT | TDF_RAISED);

    const int style = m_owner ? m_owner->Style() : -1;
    AddPage(m_shape, QStringLiteral("Shape"));
    AddPage(m_text, QStringLiteral("Text"));
    AddPage(m_color, QStringLiteral("Color"));
    if (style != 3 && style != 7) AddPage(m_pict, QStringLiteral("Pictures and Animations"));
    if (style != 5 && style != 6) AddPage(m_texture, QStringLiteral("Textures"));
    if (style != 3 && style != 4 && style != 7) {
        AddPage(m_resource, QStringLiteral("Resources"));
        AddPage(m_hyperlink, QStringLiteral("Others"));
    }
    // A page whose texts need more room than the template gives it (a wide desktop font) widens the
    // tab control and the dialog, and the buttons beside the tabs move along.
    int wider = 0;
    for (CPropSubDlg* page : Pages())
        if (page->parentWidget() == m_tabs) wider = std::max(wider, page->minimumWidth() - m_tabs->PageRect().width());
    if (wider > 0) {
        m_tabs->resize(m_tabs->width() + wider, m_tabs->height());
        for (QPushButton* button : {close, refresh, load, save, helpButton})
            button->move(button->x() + wider, button->y());
        setFixedSize(width() + wider, height());
    }
    m_tabs->SelectPage(lastTab);
    m_tabs->update();
}

CPropertiesDlg::~CPropertiesDlg() {
    // The pages' windows go before the dialog's members they may still ask for.
    delete m_tabs;
}

void CPropertiesDlg::AddPage(CPropSubDlg* page, const QString& caption) {
    page->SetOwner(m_owner);
    page->Create(m_tabs, 300, 160);
    m_tabs->AddPage(caption, m_tabs->GetItemCount(), page);
}

void CPropertiesDlg::OnClose() {
    lastTab = m_tabs->GetCurSel();
    accept();
}

void CPropertiesDlg::OnRefresh() {
    if (m_owner) m_owner->OnRefresh();
}

void CPropertiesDlg::OnLoadTemplate() {
    if (!m_owner) return;
    const std::optional<QString> path = AskFileToOpen(110, 109, this, forms::OFN_HIDEREADONLY);
    if (!path) return;
    bool failed = false;
    for (CVorloCtrl* c = m_owner->GetFirstControl(); c; c = m_owner->GetNextControl())
        failed |= RunTemplate(*c, c->EditingTplMode() != 0 ? kLoadTemplateEx : kLoadTemplate, *path) == 0;
    if (failed) forms::MsgBox(VorloString(vorlo::IDS_ERROR_OPENING).arg(*path));
    for (CPropSubDlg* page : Pages()) {
        // Only the pages the dialog shows have their items.
        if (page->parentWidget() == m_tabs) page->LoadFromControl();
    }
}

void CPropertiesDlg::OnSaveTemplate() {
    CVorloCtrl* c = m_owner ? m_owner->GetControl() : nullptr;
    if (!c) return;
    forms::FileDialogRequest request;
    request.save = true;
    request.owner = this;
    request.title = VorloString(111);
    request.filter = VorloString(109);
    request.flags = forms::OFN_OVERWRITEPROMPT | forms::OFN_PATHMUSTEXIST | forms::OFN_HIDEREADONLY;
    const std::optional<QString> chosen = forms::FileDialog(request);
    if (!chosen) return;
    QString path = *chosen;
    if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".vlt");
    if (RunTemplate(*c, c->EditingTplMode() != 0 ? kSaveTemplateEx : kSaveTemplate, path) == 0)
        forms::MsgBox(VorloString(vorlo::IDS_ERROR_OPENING).arg(path));
}

void CPropertiesDlg::OnHelp() {
    const int tab = m_tabs->GetCurSel();
    std::optional<unsigned> context;
    if (tab >= 0 && tab < int(std::size(kTabHelp))) context = kTabHelp[tab];
    ShowHelpLinkOrContext(this, 1, context);
}

void CPropertiesDlg::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F1 && event->modifiers() == Qt::NoModifier) {
        OnHelp();
        return;
    }
    QDialog::keyPressEvent(event);
}
