/*
 * Lets the user give the edited buttons four sounds and a cursor, one item at a time. The checked
 * radio button picks the item, RefreshPreview stores its number in m_item, and the browse,
 * internet and clear handlers write that item's property to every control and then refresh the
 * preview. What is shown, played and stopped comes from the first control. A failed sound download
 * arrives in OnDownloadDone, which empties the property again.
 */
#include "buttonctl/pages/resourcedlg.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/render/cursor.h"

#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"

#include <QBitmap>
#include <QButtonGroup>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int IDC_PREVIEW = 227;
constexpr int IDC_PLAY = 5378;
constexpr int IDC_STOP = 5386;
constexpr int IDC_INTERNET = 5387;

// The property of each item.
constexpr com::DispId kItemProperty[] = {vorlo::DISPID_SOUNDDOWN, vorlo::DISPID_SOUNDUP, vorlo::DISPID_SOUNDMOUSEOVER,
                                         vorlo::DISPID_SOUNDMOUSEOUT, vorlo::DISPID_CURSOR};

QIcon PageIcon(int id) { return QIcon(WithGreyShowingThrough(PageBitmap(id))); }

} // namespace

CResourceDlg::CResourceDlg() = default;

CResourceDlg::~CResourceDlg() = default;

void CResourceDlg::OnInitDialog() {
    pages::DialogBuilder b(this);
    b.Group(0, QStringLiteral("Select the item to change"), 7, 7, 286, 86);
    // The ids of this group index kItemProperty, so the radio buttons have to be made in the order
    // of that table. The item numbers do not follow it: 348 comes before 347.
    m_items = b.RadioGroup();
    b.Radio(344, QStringLiteral("Sound played when the button is pressed"), 15, 20, 270, 10);
    b.Radio(345, QStringLiteral("Sound played when the button is released"), 15, 34, 270, 10);
    b.Radio(346, QStringLiteral("Sound played when the mouse enters the button area"), 15, 48, 270, 10);
    b.Radio(348, QStringLiteral("Sound played when the mouse leaves the button area"), 15, 62, 270, 10);
    b.Radio(347, QStringLiteral("Cursor (Mouse pointer)"), 15, 76, 270, 10);

    m_preview = b.Button(IDC_PREVIEW, QString(), 7, 101, 40, 40);
    m_preview->setIconSize(QSize(32, 32));
    m_play = b.Button(IDC_PLAY, QString(), 56, 113, 24, 16);
    m_play->setIcon(PageIcon(203));
    m_play->setToolTip(QStringLiteral("Play"));
    m_stop = b.Button(IDC_STOP, QString(), 84, 113, 24, 16);
    m_stop->setIcon(PageIcon(204));
    m_stop->setToolTip(QStringLiteral("Stop"));

    m_media.Create(b, this, QRect(179, 113, 34, 16), QPoint(40, 0));

    connect(m_items, &QButtonGroup::idClicked, this, &CResourceDlg::OnItemClicked);
    connect(m_media.Browse(), &QPushButton::clicked, this, &CResourceDlg::OnBrowse);
    connect(m_media.Internet(), &QPushButton::clicked, this, &CResourceDlg::OnInternet);
    connect(m_media.Clear(), &QPushButton::clicked, this, &CResourceDlg::OnClear);
    connect(m_play, &QPushButton::clicked, this, &CResourceDlg::OnPlay);
    connect(m_stop, &QPushButton::clicked, this, &CResourceDlg::OnStop);

    // setChecked does not emit idClicked, so the first preview has to be asked for.
    m_items->button(0)->setChecked(true);
    RefreshPreview();
}

void CResourceDlg::RefreshPreview() {
    // checkedId is -1 when nothing is checked; 0 is used then, which keeps m_item a valid index
    // into kItemProperty. It is set first because ItemValue below reads it.
    m_item = std::max(m_items->checkedId(), 0);
    // A cursor is neither played nor fetched from the internet.
    for (int id : {IDC_PLAY, IDC_STOP, IDC_INTERNET}) pages::EnableItem(this, id, m_item != kCursorItem);
    const QString value = ItemValue();
    if (m_item == kCursorItem) {
        const CVorloCtrl* c = GetControl();
        const std::optional<QCursor> cursor = c && !value.isEmpty() ? c->CurrentCursor() : std::nullopt;
        m_preview->setIcon(cursor ? QIcon(cursor->pixmap()) : QIcon());
    } else if (m_item == 0) {
        // The pressed sound has pictures of its own with a down arrow, 207 when empty and 206 when
        // set; the three other sounds share 208 and 205.
        m_preview->setIcon(PageIcon(value.isEmpty() ? 207 : 206));
    } else {
        m_preview->setIcon(PageIcon(value.isEmpty() ? 208 : 205));
    }
}

void CResourceDlg::OnItemClicked(int) { RefreshPreview(); }

QString CResourceDlg::ItemValue() const {
    CVorloCtrl* c = GetControl();
    return c ? c->GetProperty(kItemProperty[m_item]).toString().value_or(QString()) : QString();
}

// The item is a parameter because a download may end for a sound that is not the selected one.
void CResourceDlg::SetItemValue(int item, const QString& value) { SetOnEveryControl(kItemProperty[item], value); }

void CResourceDlg::OnBrowse() {
    const bool cursor = m_item == kCursorItem;
    const std::optional<QString> chosen =
        AskFileToOpen(cursor ? 103 : 101, cursor ? 102 : 100, this, forms::OFN_HIDEREADONLY);
    if (!chosen) return;
    QString value = *chosen;
    if (cursor) {
        // A file that makes no cursor is not handed to the controls.
        CCursor test;
        if (!test.LoadFromFile(value) || !test.IsLoaded()) {
            forms::MsgBox(VorloString(vorlo::IDS_ERROR_OPENING).arg(value), forms::vbOKOnly);
            // The emptied value still goes to SetItemValue, so after the message the cursor
            // property is set to empty on every control.
            value.clear();
        }
    }
    SetItemValue(m_item, value);
    RefreshPreview();
}

void CResourceDlg::OnInternet() {
    if (m_item == kCursorItem) return;
    const std::optional<QString> address = AskInternetAddress(ItemValue(), this);
    if (!address) return;
    // The watch comes before the address, so that it is in place for a download that setting the
    // address starts. It is given the first control, while the address goes to all.
    m_downloads.Watch(GetControl());
    SetItemValue(m_item, *address);
    RefreshPreview();
}

void CResourceDlg::OnDownloadDone(const DownloadRequest& request) {
    if (request.kind != DownloadKind::Sound) return;
    // The slot counts like the radio buttons, 0 to 3 for the sounds: a failure in slot 2 empties
    // the mouse enter sound. The range test also keeps other slots from indexing outside
    // kItemProperty.
    if (!request.success && request.slot >= 0 && request.slot < kCursorItem) SetItemValue(request.slot, QString());
    RefreshPreview();
}

void CResourceDlg::OnClear() {
    SetItemValue(m_item, QString());
    RefreshPreview();
}

void CResourceDlg::OnPlay() {
    CVorloCtrl* c = GetControl();
    if (!c || m_item == kCursorItem) return;
    const MediaAddress address = MediaAddressOf(ItemValue());
    // An http or ftp sound is played only when this flag is set on the first control; a property
    // that holds no flag counts as false. Other addresses skip the message and go on to the sound
    // itself.
    if (!pages::Flag(c->GetProperty(vorlo::DISPID_ENABLEINTERNETLOADATDT)) &&
        (address == MediaAddress::Http || address == MediaAddress::Ftp)) {
        forms::MsgBox(VorloString(vorlo::IDS_SOUND_AT_DESIGN_TIME), forms::vbOKOnly);
        return;
    }
    const CSound& sound = c->Sound(m_item);
    if (sound.HasData()) sound.Play(false);
}

void CResourceDlg::OnStop() {
    if (const CVorloCtrl* c = GetControl(); c && m_item != kCursorItem) c->Sound(m_item).Stop();
}

void CResourceDlg::OnHelp() { ShowPageHelp(7, 157); }
