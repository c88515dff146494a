/*
 * Builds the picture page of a properties dialog and keeps its widgets, its preview and the button
 * controls in step. OnInitDialog creates and connects the items, then LoadFromControl fills them
 * under m_filling, so that handlers checking the flag do not write the values straight back.
 * Handlers pass changes on through SetOnEveryControl, except for a browsed file, which is set on
 * the one control GetControl returns. Picture changes end in RefreshPreview, which settles m_item,
 * the left-top colour and the animation timer. The preview and the swatches fetch their content
 * through callbacks when they are repainted.
 */
#include "buttonctl/pages/pictdlg.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/render/anim.h"
#include "buttonctl/render/dib.h"

#include "platform/forms/colordialog.h"
#include "platform/forms/msgbox.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTimerEvent>

#include <algorithm>
#include <functional>

namespace {

constexpr int IDC_PREVIEW = 246;
constexpr int IDC_SWATCH_TRANSP = 265;
constexpr int IDC_SWATCH_LEFTTOP = 266;
constexpr int IDC_SIZE_TO_CONTENT = 448;
constexpr int IDC_OPTIONS = 426;
// Size to content: the picture style takes the size of its picture.
constexpr int kPositionSizeToContent = 11;

// The picture items in the order of their values.
struct PictureItem {
    int id;
    const char* caption;
};
// The index in this table is the item number used throughout the page (m_item, ItemProperty, the
// radio group), so the order must stay normal, pressed, mouse over, disabled. The ids do not run
// in that order: pressed is 332 and mouse over is 331.
constexpr std::array<PictureItem, pictpage::kItems> kPictureItems{{
    {330, "Picture/animation for button in normal state"},
    {332, "Picture/animation for pressed button"},
    {331, "Picture/animation for button with mouse over"},
    {333, "Picture for disabled button"},
}};

// The positions of the grid, by value: item, column, row.
struct GridPosition {
    int id;
    int column, row;
    const char* name;
};
// The index of an entry is the value written to the position property, so entries must not be
// sorted by place: Center comes first as 0 and Right Bottom last as 8. Column and row only place
// the radio button; Right Bottom (2, 2) lands at x = 14 + 28 = 42, y = 71 + 24 = 95.
constexpr GridPosition kGrid[] = {
    {252, 1, 1, "Center"},      {253, 0, 0, "Left Top"},      {254, 1, 0, "Center Top"},
    {255, 2, 0, "Right Top"},   {256, 0, 1, "Left Middle"},   {257, 2, 1, "Right Middle"},
    {258, 0, 2, "Left Bottom"}, {259, 1, 2, "Center Bottom"}, {260, 2, 2, "Right Bottom"},
};

// The offset edits.
constexpr pages::NumberItem kOffsets[] = {
    {267, 269, vorlo::DISPID_PICTUREXOFFSET, -99, 99},
    {268, 270, vorlo::DISPID_PICTUREYOFFSET, -99, 99},
};

using pages::I2;

// The colour of the pixel in the first column of the top row.
int LeftTopPixel(const CDIB& picture) {
    const QImage image = picture.CreateBitmap();
    // -1 cannot collide with a real colour, because RGB leaves the top byte 0 and the largest
    // value is 0x00FFFFFF.
    if (image.isNull()) return -1;
    const QRgb pixel = image.pixel(0, 0);
    return static_cast<int>(RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)));
}

} // namespace

// --- the rules without a window ---

namespace pictpage {

com::DispId ItemProperty(int item) {
    static constexpr com::DispId properties[kItems] = {vorlo::DISPID_PICTURE, vorlo::DISPID_PICTUREPRESSED,
                                                       vorlo::DISPID_PICTUREMOUSEOVER, vorlo::DISPID_PICTUREDISABLED};
    // Clamping keeps the array access in range: a negative item gives the normal picture's
    // property, one above 3 the disabled picture's.
    return properties[std::clamp(item, 0, kItems - 1)];
}

FileKind KindOfExtension(const QString& extension) {
    // The comparison is exact, so the caller has to pass lower case without the dot. An empty
    // extension falls through to Invalid.
    for (const char* picture : {"bmp", "png", "gif", "tif", "jpg"})
        if (extension == QLatin1String(picture)) return FileKind::Picture;
    if (extension == QLatin1String("ico")) return FileKind::Icon;
    if (extension == QLatin1String("avi")) return FileKind::Animation;
    return FileKind::Invalid;
}

int ItemOfDownload(DownloadKind kind, int slot) {
    switch (kind) {
    case DownloadKind::Picture:
        // Slots 3 and 4 are the custom shape and the texture.
        if (slot >= 0 && slot <= 2) return slot;
        // The disabled picture is slot 5 among the downloads but item 3 on the page, so this slot
        // needs translating while 0 to 2 pass through unchanged.
        return slot == 5 ? kItemDisabled : -1;
    case DownloadKind::Anim: return slot >= 0 && slot <= 2 ? slot : -1;
    case DownloadKind::Sound: return -1;
    }
    return -1;
}

void PreviewAnimation::Start(int frameDelay) {
    // A period of 0 means stopped, so a delay of 0 or less is raised to 1; otherwise Running()
    // would stay false after Start.
    m_period = std::max(1, frameDelay);
    m_counter = 0;
    m_shown = 0;
}

void PreviewAnimation::Stop() {
    m_period = 0;
    m_counter = 0;
    m_shown = 0;
}

int PreviewAnimation::Tick(int frameCount) {
    if (!Running() || frameCount <= 0) return m_shown = 0;
    // The wrap is tested before the frame is taken, so a frame count that shrank since the last
    // tick still yields a valid index. With 3 frames the ticks return 0, 1, 2, 0; as frame 0 is
    // already on show after Start, it stays up for two periods the first time round.
    if (m_counter >= frameCount) m_counter = 0;
    m_shown = m_counter++;
    return m_shown;
}

} // namespace pictpage

// --- the page ---

CPictDlg::CPictDlg() = default;

CPictDlg::~CPictDlg() { StopPreviewTimer(); }

void CPictDlg::OnInitDialog() {
    pages::DialogBuilder b(this);
    CVorloCtrl* control = GetControl();

    // The items, top left.
    b.Group(0, QStringLiteral("Select the item to change"), 4, 2, 194, 56);
    // The handlers use the group's button ids as item numbers, starting at 0, so the radio buttons
    // have to be created in the order of kPictureItems.
    m_items = b.RadioGroup();
    for (int i = 0; i < pictpage::kItems; ++i)
        b.Radio(kPictureItems[static_cast<size_t>(i)].id,
                QString::fromUtf8(kPictureItems[static_cast<size_t>(i)].caption), 10, 13 + 11 * i, 184, 10);

    // The position: the grid of nine places, tile and stretch, and Size to content.
    b.Group(0, QStringLiteral("Position"), 4, 60, 194, 50);
    // The group's ids go into the position property as they are. The nine grid places therefore
    // come first (0 to 8), then Tile (9) and Stretch (10). Size to content (11) is a push button
    // outside the group.
    m_positions = b.RadioGroup();
    for (const GridPosition& g : kGrid) {
        QRadioButton* radio = b.Radio(g.id, QString(), 14 + 14 * g.column, 71 + 12 * g.row, 11, 10);
        radio->setToolTip(QString::fromUtf8(g.name));
    }
    b.Radio(423, QStringLiteral("Tile"), 66, 72, 50, 10);
    b.Radio(424, QStringLiteral("Stretch"), 66, 86, 50, 10);
    QPushButton* sizeToContent = b.Button(IDC_SIZE_TO_CONTENT, QStringLiteral("Size to content"), 120, 80, 70, 14);

    // The transparent colour.
    b.Group(0, QStringLiteral("Color to render as transparent"), 4, 112, 194, 46);
    m_transpModes = b.RadioGroup();
    b.Radio(234, QStringLiteral("Predefined color:"), 10, 124, 118, 10);
    b.Radio(235, QStringLiteral("Picture Left Top pixel color"), 10, 141, 118, 10);
    // The swatches read their colour through a callback, so after a change of m_transpColor or
    // m_leftTopColor a repaint of the item is enough.
    b.Place(IDC_SWATCH_TRANSP, new CColorSwatch([this] { return TranspColor(); }, {}, this), 132, 123, 40, 12);
    QPushButton* transpColour = b.Button(339, QStringLiteral("..."), 176, 123, 16, 12);
    b.Place(IDC_SWATCH_LEFTTOP, new CColorSwatch([this] { return static_cast<COLORREF>(LeftTopColor()); }, {}, this),
            132, 140, 40, 12);

    // The preview and its buttons, top right.
    b.Place(IDC_PREVIEW,
            new CPicturePreview(
                [this] {
                    // A still picture wins over an animation frame. Both can be null, when the
                    // item has neither.
                    const CDIB* picture = PreviewPicture();
                    return picture ? picture : PreviewFrame();
                },
                this),
            204, 6, 92, 62);
    m_media.Create(b, this, QRect(206, 72, 26, 16), QPoint(31, 0));

    // Offsets and options, bottom right.
    b.Group(0, QStringLiteral("Offsets"), 204, 92, 92, 28);
    b.Label(0, QStringLiteral("X :"), 209, 105, 10, 9);
    b.Edit(kOffsets[0].edit, 220, 103, 28, 12);
    b.Label(0, QStringLiteral("Y :"), 252, 105, 10, 9);
    b.Edit(kOffsets[1].edit, 263, 103, 28, 12);
    b.Group(IDC_OPTIONS, QStringLiteral("Options"), 204, 122, 92, 36);
    auto* moveOnPress = b.Check(274, QStringLiteral("Move picture on press"), 209, 133, 85, 10);
    auto* keepRatio = b.Check(275, QStringLiteral("Keep aspect ratio"), 209, 145, 85, 10);

    for (const pages::NumberItem& o : kOffsets) {
        auto* edit = pages::ItemAs<QLineEdit>(this, o.edit);
        b.Spin(o.spin, edit, o.lo, o.hi);
        // Capturing o by reference is sound although the loop variable ends: the reference names
        // an element of the static table kOffsets, not a local copy.
        connect(edit, &QLineEdit::textChanged, this, [this, &o](const QString& text) { OnOffsetChanged(o, text); });
    }

    // idClicked and clicked are emitted for the user's clicks but not for setChecked, whereas
    // textChanged also follows changes made by code. The offset edits therefore depend on
    // m_filling the most.
    connect(m_items, &QButtonGroup::idClicked, this, &CPictDlg::OnItemClicked);
    connect(m_positions, &QButtonGroup::idClicked, this, &CPictDlg::OnPositionClicked);
    connect(sizeToContent, &QPushButton::clicked, this, &CPictDlg::OnSizeToContent);
    connect(m_transpModes, &QButtonGroup::idClicked, this, &CPictDlg::OnTranspModeClicked);
    connect(transpColour, &QPushButton::clicked, this, &CPictDlg::OnTranspColor);
    connect(moveOnPress, &QCheckBox::clicked, this, &CPictDlg::OnMoveOnPress);
    connect(keepRatio, &QCheckBox::clicked, this, &CPictDlg::OnKeepRatio);
    connect(m_media.Browse(), &QPushButton::clicked, this, &CPictDlg::OnBrowse);
    connect(m_media.Internet(), &QPushButton::clicked, this, &CPictDlg::OnInternet);
    connect(m_media.Clear(), &QPushButton::clicked, this, &CPictDlg::OnClear);

    // Checking the button does not emit idClicked, so no preview is made here. It must happen
    // before LoadFromControl, whose RefreshPreview reads the checked id.
    m_items->button(0)->setChecked(true);

    // The picture style has the normal picture only, and may take its size; the standard check
    // box and radio button draw no options of their own.
    const bool pictureStyle = control && control->Style() == 4;
    for (int id : {331, 332, 333}) pages::ShowItem(this, id, !pictureStyle);
    pages::ShowItem(this, IDC_SIZE_TO_CONTENT, pictureStyle);
    const int ownerStyle = OwnerStyle();
    // This runs after the loop for the picture style because that loop shows item 331 again for
    // other styles; in the opposite order the mouse-over item would reappear.
    if (ownerStyle == 5 || ownerStyle == 6)
        for (int id : {331, IDC_OPTIONS, 274, 275, 423, 424}) pages::ShowItem(this, id, false);

    LoadFromControl();
}

void CPictDlg::LoadFromControl() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    // The previous value is kept and put back instead of plain false, so a load nested in another
    // fill does not lift the outer guard too early.
    const bool filling = std::exchange(m_filling, true);
    m_transpColor = static_cast<COLORREF>(control->GetProperty(vorlo::DISPID_PICTURETRANSPCOLOR).toI4().value_or(0));
    const int mode = I2(control->GetProperty(vorlo::DISPID_PICTURETRANSPMODE));
    // A mode without a radio button gives null, and the selection then stays as it was.
    if (QAbstractButton* radio = m_transpModes->button(mode)) radio->setChecked(true);
    ShowPosition(I2(control->GetProperty(vorlo::DISPID_PICTUREPOSITION)));
    for (const pages::NumberItem& o : kOffsets)
        pages::ItemAs<pages::SpinCtrl>(this, o.spin)->SetPos(I2(control->GetProperty(o.dispid)));
    pages::ItemAs<QCheckBox>(this, 274)->setChecked(
        pages::Flag(control->GetProperty(vorlo::DISPID_MOVEPICTUREONPRESS)));
    pages::ItemAs<QCheckBox>(this, 275)->setChecked(pages::Flag(control->GetProperty(vorlo::DISPID_PICTUREKEEPRATIO)));
    pages::RepaintItem(this, IDC_SWATCH_TRANSP);
    m_filling = filling;
    RefreshPreview();
}

void CPictDlg::ShowPosition(int position) { pages::CheckInGroup(m_positions, position); }

const CDIB* CPictDlg::PreviewPicture() const {
    const CVorloCtrl* control = GetControl();
    if (!control) return nullptr;
    // The control counts the states normal, mouse over, pressed, disabled.
    static constexpr int states[pictpage::kItems] = {0, 2, 1, 3};
    // Stills need the translation while Animation() takes the item number directly: pressed is
    // item 1 but state 2, mouse over is item 2 but state 1.
    return control->Picture(states[m_item]);
}

const CDIB* CPictDlg::PreviewFrame() const {
    const CVorloCtrl* control = GetControl();
    // Animations exist for items 0 to 2 only, so the disabled item is turned away before it is
    // used as an animation index.
    if (!control || !m_animation.Running() || m_item >= pictpage::kItemDisabled) return nullptr;
    return control->Animation(m_item).GetFrameDib(m_animation.Shown());
}

void CPictDlg::RefreshPreview() {
    // checkedId is -1 when no button is checked; the clamp turns that into the normal item, so
    // m_item is always a valid index for the lookups below.
    m_item = std::clamp(m_items->checkedId(), 0, pictpage::kItems - 1);
    // The old timer has to go before a new one starts: m_timerId holds a single id, and
    // overwriting it would leave the earlier timer running with nothing to kill it. This also
    // resets the frame to 0, so each refresh restarts the animation.
    StopPreviewTimer();
    m_leftTopColor = -1;
    if (const CVorloCtrl* control = GetControl()) {
        if (const CDIB* picture = PreviewPicture()) {
            m_leftTopColor = LeftTopPixel(*picture);
        } else if (m_item < pictpage::kItemDisabled) {
            const CAnim& anim = control->Animation(m_item);
            if (anim.IsLoaded() && anim.FrameCount() > 0) {
                m_animation.Start(anim.FrameDelay());
                // Start has to come first, because it sets the period the timer is started with.
                m_timerId = startTimer(m_animation.Period());
                if (const CDIB* first = anim.GetFrameDib(0)) m_leftTopColor = LeftTopPixel(*first);
            }
        }
    }
    pages::RepaintItem(this, IDC_PREVIEW);
    pages::RepaintItem(this, IDC_SWATCH_LEFTTOP);
}

void CPictDlg::StopPreviewTimer() {
    if (m_timerId != 0) killTimer(m_timerId);
    // 0 marks that no timer runs, which makes a repeated call harmless.
    m_timerId = 0;
    m_animation.Stop();
}

void CPictDlg::timerEvent(QTimerEvent* event) {
    // Timers other than the preview's belong to the base class and are passed on.
    if (m_timerId == 0 || event->timerId() != m_timerId) return CPropSubDlg::timerEvent(event);
    const CVorloCtrl* control = GetControl();
    const CAnim* anim = control && m_item < pictpage::kItemDisabled ? &control->Animation(m_item) : nullptr;
    if (!anim || !anim->IsLoaded() || anim->FrameCount() == 0) {
        // The animation went meanwhile.
        StopPreviewTimer();
    } else {
        m_animation.Tick(anim->FrameCount());
    }
    // The repaint is needed in both cases: after a tick to show the new frame, after a stop to
    // take the last one off the preview.
    pages::RepaintItem(this, IDC_PREVIEW);
}

void CPictDlg::OnItemClicked(int) { RefreshPreview(); }

void CPictDlg::OnPositionClicked(int position) {
    if (m_filling) return;
    SetOnEveryControl(vorlo::DISPID_PICTUREPOSITION, static_cast<std::int16_t>(position));
}

void CPictDlg::OnSizeToContent() {
    // The value is sent as a 16-bit integer, as for the radio positions, although no radio button
    // stands for 11. That is why the position is read back afterwards and shown from the control.
    SetOnEveryControl(vorlo::DISPID_PICTUREPOSITION, static_cast<std::int16_t>(kPositionSizeToContent));
    // The control keeps the place its size led to.
    if (CVorloCtrl* control = GetControl()) ShowPosition(I2(control->GetProperty(vorlo::DISPID_PICTUREPOSITION)));
}

void CPictDlg::OnOffsetChanged(const pages::NumberItem& item, const QString& text) {
    if (!m_filling) SetNumberOnEveryControl(item.dispid, text, item.lo, item.hi);
}

void CPictDlg::OnTranspModeClicked(int mode) {
    if (m_filling) return;
    SetOnEveryControl(vorlo::DISPID_PICTURETRANSPMODE, static_cast<std::int16_t>(mode));
}

void CPictDlg::OnTranspColor() {
    const std::optional<std::int32_t> chosen = forms::ColorDialog(this, static_cast<std::int32_t>(m_transpColor));
    if (!chosen) return;
    // The member is set before the repaint, since the swatch's callback reads it. A cancelled
    // dialog has returned above and changes neither the swatch nor the controls.
    m_transpColor = static_cast<COLORREF>(*chosen);
    pages::RepaintItem(this, IDC_SWATCH_TRANSP);
    SetOnEveryControl(vorlo::DISPID_PICTURETRANSPCOLOR, m_transpColor);
}

void CPictDlg::OnMoveOnPress(bool checked) {
    if (!m_filling) SetOnEveryControl(vorlo::DISPID_MOVEPICTUREONPRESS, checked);
}

void CPictDlg::OnKeepRatio(bool checked) {
    if (!m_filling) SetOnEveryControl(vorlo::DISPID_PICTUREKEEPRATIO, checked);
}

void CPictDlg::OnBrowse() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const std::optional<QString> path = AskFileToOpen(105, 106, this);
    if (!path) return;
    const QString ext = QFileInfo(*path).suffix().toLower();
    const pictpage::FileKind kind = pictpage::KindOfExtension(ext);
    // The disabled picture is never an animation; the control refuses a GIF there as well.
    const bool animationForDisabled =
        m_item == pictpage::kItemDisabled && (kind == pictpage::FileKind::Animation || ext == QLatin1String("gif"));
    if (kind == pictpage::FileKind::Invalid || animationForDisabled) {
        forms::MsgBox(VorloString(vorlo::IDS_INVALID_EXTENSION).arg(ext));
        return;
    }
    bool loaded = false;
    switch (kind) {
    // The file is loaded into a temporary object just to see whether it can be read, and the
    // result is dropped. The control is given the path, not the loaded picture, and after a failed
    // load its property stays untouched.
    case pictpage::FileKind::Picture: loaded = CDIB().LoadWithGdiplus(*path); break;
    case pictpage::FileKind::Icon: loaded = CDIB().LoadIcon(*path); break;
    case pictpage::FileKind::Animation: {
        // Read whole into memory; only an AVI file counts.
        CAnim anim;
        loaded = anim.LoadFileBytes(*path) && anim.Kind() == CAnim::KIND_AVI;
        break;
    }
    case pictpage::FileKind::Invalid: break;
    }
    if (!loaded) {
        forms::MsgBox(VorloString(vorlo::IDS_INVALID_PICTURE));
        return;
    }
    control->SetProperty(pictpage::ItemProperty(m_item), *path);
    RefreshPreview();
}

void CPictDlg::OnInternet() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const com::DispId dispid = pictpage::ItemProperty(m_item);
    // The dialog is offered the item's current property text, or an empty string when the property
    // does not convert to text.
    const std::optional<QString> address =
        AskInternetAddress(control->GetProperty(dispid).toString().value_or(QString()), this);
    if (!address) return;
    // Watching starts before the address is set, so that a download started by the new address is
    // already being followed.
    m_downloads.Watch(control);
    SetOnEveryControl(dispid, *address);
    RefreshPreview();
}

void CPictDlg::OnClear() {
    SetOnEveryControl(pictpage::ItemProperty(m_item), QString());
    RefreshPreview();
}

void CPictDlg::OnDownloadDone(const DownloadRequest& request) {
    // The item comes from the request, not from m_item, because the user may have selected another
    // item since. A failed download in slot 5 thus empties the disabled picture even while the
    // normal one is on show.
    const int item = pictpage::ItemOfDownload(request.kind, request.slot);
    if (item < 0) return;
    if (!request.success) SetOnEveryControl(pictpage::ItemProperty(item), QString());
    // The refresh also runs when the download belongs to an item not on show; a preview animation
    // then starts again from frame 0.
    RefreshPreview();
}

void CPictDlg::OnHelp() { ShowPageHelp(1, 154); }
