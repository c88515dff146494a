/*
 * Shows a button control's outline and relief properties in lists, number edits and a check box,
 * and writes each change back. OnInitDialog builds the items, fills the lists, fits the columns to
 * their texts, connects the handlers and last calls LoadFromControl, which reads the first
 * control. Two tables pair the item numbers with property ids, so that most lists and the number
 * edits share their code. m_filling is up while code and not the user changes the items, and the
 * handlers write nothing then. The mask picture of the custom shape takes its own path, by file or
 * download, and its preview is drawn from the control.
 */
#include "buttonctl/pages/shapedlg.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/render/btnrenderer.h"
#include "buttonctl/render/dib.h"

#include "platform/forms/msgbox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSet>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

namespace {

// The items the shape and the surface switch.
constexpr int kCustomShapeItems[] = {277, 275, 5385, 5387, 5388, 366};
constexpr int kSpotlightItems[] = {438, 294, 295, 440, 441, 439, 296, 297, 444, 445, 442, 443, 446, 447};

// The lists of the page: item, property, number of entries. The effect list (204) is filled by
// the style.
struct ListItem {
    // An entry's index in the list is the property's value: LoadFromControl selects the entry by
    // the value and the handlers write the index back. A count of 6 thus stands for the values 0
    // to 5.
    int id;
    com::DispId dispid;
    int count;
};
constexpr ListItem kLists[] = {
    {201, vorlo::DISPID_SHAPE, 6},
    {202, vorlo::DISPID_SURFACE, 13},
    {208, vorlo::DISPID_SPECIALEFFECTFACTOR, 5},
    {209, vorlo::DISPID_SMOOTHEDGES, 3},
    {211, vorlo::DISPID_FLATPILLOWFACTOR, 5},
    {212, vorlo::DISPID_SHADOWMODE, 4},
    {393, vorlo::DISPID_ORIENTATION, 9},
};

// The number edits.
constexpr pages::NumberItem kNumbers[] = {
    {378, 379, vorlo::DISPID_ROUNDNESS, 10, 100},
    {273, 271, vorlo::DISPID_BUTTONRAISEFACTOR, 0, 9},
    {440, 442, vorlo::DISPID_SPOTLIGHTOFFSETX, -100, 100},
    {441, 443, vorlo::DISPID_SPOTLIGHTOFFSETY, -100, 100},
    {444, 446, vorlo::DISPID_SPOTLIGHTRESIZEWIDTH, -100, 100},
    {445, 447, vorlo::DISPID_SPOTLIGHTRESIZEHEIGHT, -100, 100},
};

// The template's columns, in dialog units: the captions of the lists, the lists, and the
// spotlight and custom shape items right of them, on a page of kPageWidth.
constexpr int kLabelX = 4;
// The widths here are the least room in template units; FitColumns may widen both the lists and
// the shift of the right part.
constexpr int kCaptionWidth = 72;
constexpr int kListX = 76;
constexpr int kListWidth = 80;
constexpr int kRightX = 160;
constexpr int kPageWidth = 300;
// The lists, the effect list included; the number edits of the left column and their spins.
constexpr int kColumnLists[] = {201, 202, 204, 208, 209, 211, 212, 393};
// Each edit is paired with its spin, since the two must move by the same distance.
constexpr std::pair<int, int> kColumnEdits[] = {{378, 379}, {273, 271}};

// A range test on the surface values: both ends count, and it holds only as long as the spotlight
// surfaces stay next to each other in the enumeration.
bool SpotlightSurface(int surface) { return surface >= SURFACE_PLASTIC && surface <= SURFACE_GEL; }

using pages::I2;

} // namespace

CShapeDlg::CShapeDlg() = default;

CShapeDlg::~CShapeDlg() = default;

// The picture belongs to the control's renderer, and the caller only borrows the pointer. The
// preview is given a function that calls this, not the pointer itself, so that it follows a change
// of control or of the enabled flag.
const CDIB* CShapeDlg::MaskPicture() const {
    CVorloCtrl* control = GetControl();
    if (!m_customShapeEnabled || !control) return nullptr;
    return &control->Renderer().CustomPicture();
}

// The order matters: the spins need their edits, FitColumns needs the lists filled to measure
// their entries, and the list handlers are connected after the filling. LoadFromControl comes
// last, when each item it sets exists.
void CShapeDlg::OnInitDialog() {
    pages::DialogBuilder b(this);
    CVorloCtrl* control = GetControl();

    // The lists, one row each, on the left; FitColumns sets their width and the captions'.
    std::vector<QLabel*> captions;
    // Adds one row and returns its caption and list. The caption sits 2 units below the list's top
    // to line up with the entry's text, and is also kept in captions for FitColumns.
    auto list = [&](int labelId, const char* label, int id, int y) {
        captions.push_back(b.Label(labelId, QString::fromUtf8(label), kLabelX, y + 2, kCaptionWidth, 9));
        return std::pair{captions.back(), b.DropList(id, kListX, y, kListWidth, 12)};
    };
    QComboBox* shape = list(418, "Shape:", 201, 4).second;
    QComboBox* surface = list(417, "Surface type:", 202, 18).second;
    QComboBox* effect = list(0, "Special Effect:", 204, 32).second;
    QComboBox* effectFactor = list(0, "Special effect factor:", 208, 46).second;
    QComboBox* smoothing = list(422, "Smoothing factor:", 209, 60).second;
    // The one row whose caption is needed later: it has no item number, so a style without a flat
    // pillow factor must hide it through the pointer.
    auto [flatPillowLabel, flatPillow] = list(0, "Flat pillow factor:", 211, 74);
    QComboBox* shadow = list(0, "Shadow Mode:", 212, 88).second;
    QComboBox* orientation = list(392, "Orientation:", 393, 102).second;
    captions.push_back(b.Label(421, QStringLiteral("Corner factor:"), kLabelX, 120, kCaptionWidth, 9));
    b.Edit(378, kListX, 118, 36, 12);
    captions.push_back(b.Label(278, QStringLiteral("Raise factor:"), kLabelX, 136, kCaptionWidth, 9));
    b.Edit(273, kListX, 134, 26, 12);

    // The spotlight of the glossy surfaces, top right.
    b.Group(438, QStringLiteral("Spotlight offset"), 160, 0, 66, 44);
    b.Label(294, QStringLiteral("Horiz:"), 165, 14, 24, 9);
    b.Edit(440, 190, 12, 32, 12);
    b.Label(295, QStringLiteral("Vert:"), 165, 29, 24, 9);
    b.Edit(441, 190, 27, 32, 12);
    b.Group(439, QStringLiteral("Spotlight resize"), 230, 0, 66, 44);
    b.Label(296, QStringLiteral("Width:"), 235, 14, 24, 9);
    b.Edit(444, 260, 12, 32, 12);
    b.Label(297, QStringLiteral("Height:"), 235, 29, 24, 9);
    b.Edit(445, 260, 27, 32, 12);

    // The custom shape, bottom right.
    b.Group(277, QStringLiteral("Custom shape specific settings"), 160, 48, 136, 110);
    auto* raised = b.Check(275, QStringLiteral("Use raising effect when not pressed"), 165, 60, 130, 10);
    m_media.Create(b, this, QRect(166, 86, 22, 16), QPoint(0, 20));
    b.Label(366, QStringLiteral("Shape mask preview"), 194, 74, 96, 9);
    // The preview keeps its place in the template here; FitColumns moves it right together with
    // the group around it.
    b.Place(246, new CPicturePreview([this] { return MaskPicture(); }, this), 194, 84, 96, 68);

    // Spins, ranges, what the edits take.
    for (const pages::NumberItem& n : kNumbers) {
        auto* edit = pages::ItemAs<QLineEdit>(this, n.edit);
        b.Spin(n.spin, edit, n.lo, n.hi);
        // One character: the spin's range 0..9 takes one digit.
        if (n.dispid == vorlo::DISPID_BUTTONRAISEFACTOR) edit->setMaxLength(1);
        // Capturing n by reference is sound because it refers to an element of kNumbers, which
        // lives as long as the program. A copy of the table local to this method would leave the
        // handler with a dangling reference.
        connect(edit, &QLineEdit::textChanged, this, [this, &n](const QString& text) { OnNumberChanged(n, text); });
    }

    // The lists' entries.
    m_filling = true;
    // The count from the table decides how many entries are asked for, and they must be added in
    // the order of the values, because the index is what gets written.
    for (const ListItem& l : kLists) {
        auto* combo = pages::ItemAs<QComboBox>(this, l.id);
        for (int i = 0; i < l.count; ++i) combo->addItem(ValueListEntry(control, l.dispid, i));
    }
    // Without a control the list starts with the special effects, the four-entry variant.
    FillEffectList(control && control->Style() == STYLE_FRAME);
    m_filling = false;
    FitColumns(b.Units(), captions);

    connect(shape, &QComboBox::currentIndexChanged, this, &CShapeDlg::OnShapeChanged);
    connect(surface, &QComboBox::currentIndexChanged, this, &CShapeDlg::OnSurfaceChanged);
    connect(effect, &QComboBox::currentIndexChanged, this, &CShapeDlg::OnEffectChanged);
    // These lists switch no other item and each has one fixed property, so one handler serves them
    // with the property id captured. Shape, surface and effect need handlers of their own.
    for (auto [combo, dispid] :
         {std::pair{effectFactor, vorlo::DISPID_SPECIALEFFECTFACTOR}, std::pair{smoothing, vorlo::DISPID_SMOOTHEDGES},
          std::pair{flatPillow, vorlo::DISPID_FLATPILLOWFACTOR}, std::pair{shadow, vorlo::DISPID_SHADOWMODE},
          std::pair{orientation, vorlo::DISPID_ORIENTATION}})
        connect(combo, &QComboBox::currentIndexChanged, this,
                [this, dispid](int index) { OnListChanged(dispid, index); });
    connect(raised, &QCheckBox::clicked, this, &CShapeDlg::OnCustomRaisedClicked);
    connect(m_media.Browse(), &QPushButton::clicked, this, &CShapeDlg::OnBrowse);
    connect(m_media.Internet(), &QPushButton::clicked, this, &CShapeDlg::OnInternet);
    connect(m_media.Clear(), &QPushButton::clicked, this, &CShapeDlg::OnClear);

    // What the style leaves out: the picture has no surface, flat pillow or raise factor; the
    // standard check box and radio button have no outline of their own either.
    if (control && control->Style() == 4) {
        for (int id : {202, 417, 211, 273, 271, 278}) pages::ShowItem(this, id, false);
        flatPillowLabel->hide();
    }
    const int ownerStyle = OwnerStyle();
    if (ownerStyle == 5 || ownerStyle == 6)
        for (int id : {201, 418, 393, 392, 209, 422, 378, 379, 421, 277, 275, 5385, 5387, 5388, 366, 246})
            pages::ShowItem(this, id, false);

    // Runs after the handlers are connected, so it relies on raising m_filling itself to keep the
    // values it shows from being written to the controls.
    LoadFromControl();
}

// In template units, with captions 72 wide and lists 80: the lists start at 4 + 72 + 2 = 78 and
// end at 158, and with the gap of 4 they reach 162, so the right part moves by 162 - 160 = 2.
// Captions 60 wide would end the lists at 146, and nothing would move, since the shift is never
// negative.
void CShapeDlg::FitColumns(const pages::DialogUnits& du, std::span<QLabel* const> captions) {
    int captionWidth = 0;
    for (const QLabel* caption : captions) captionWidth = std::max(captionWidth, pages::TextRoom(caption));
    // A closed list shows its entry whole: as wide as its widest entry with the arrow beside it.
    int listWidth = du.x(kListWidth);
    for (int id : kColumnLists) listWidth = std::max(listWidth, pages::ItemAs<QComboBox>(this, id)->sizeHint().width());
    const int listX = du.x(kLabelX) + captionWidth + du.x(2);
    const int shift = std::max(0, listX + listWidth + du.x(4) - du.x(kRightX));

    // Remembers what has been placed in the left columns. The loop at the end moves the other
    // children by the shift, and a widget missing from this set would be moved a second time.
    QSet<QWidget*> left;
    const auto place = [&left](QWidget* w, int x, int width) {
        w->setGeometry(x, w->y(), width, w->height());
        left.insert(w);
    };
    // A caption on one line: one that wraps where the room is its text's width to the pixel would
    // lose its last word below the row.
    for (QLabel* caption : captions) {
        caption->setWordWrap(false);
        place(caption, du.x(kLabelX), captionWidth);
    }
    for (int id : kColumnLists) place(pages::Item(this, id), listX, listWidth);
    for (const auto& [editId, spinId] : kColumnEdits) {
        QWidget* edit = pages::Item(this, editId);
        QWidget* spin = pages::Item(this, spinId);
        // The spin goes as far as its edit, so their distance stays. The difference has to be
        // taken before the edit is placed, or it would be 0.
        const int moved = listX - edit->x();
        place(edit, listX, edit->width());
        place(spin, spin->x() + moved, spin->width());
    }
    // Direct children only: a widget inside another one already moves with its parent and would
    // otherwise be shifted twice.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!left.contains(w)) w->move(w->x() + shift, w->y());
    // The dialog that shows the page gives it this much room at least.
    setMinimumWidth(du.x(kPageWidth) + shift);
}

// The count is tested along with the flag because m_frameEffects starts as false: without it the
// first call for the special effects would find nothing to do and leave the list empty.
void CShapeDlg::FillEffectList(bool frame) {
    auto* effect = pages::ItemAs<QComboBox>(this, 204);
    if (!effect || (effect->count() > 0 && frame == m_frameEffects)) return;
    // The old value is put back at the end instead of false. LoadFromControl calls this with the
    // flag already up and still has items to set afterwards.
    const bool filling = std::exchange(m_filling, true);
    m_frameEffects = frame;
    // Clearing a combo box and adding its first entry both change the current index, which would
    // reach OnEffectChanged as a choice of the user if m_filling were down.
    effect->clear();
    const com::DispId dispid = frame ? vorlo::DISPID_FRAMEEFFECT : vorlo::DISPID_SPECIALEFFECT;
    // The frame has three effects, the other styles four. The entries' texts are asked for under
    // the same property the choice is later written to.
    for (int i = 0, n = frame ? 3 : 4; i < n; ++i) effect->addItem(ValueListEntry(GetControl(), dispid, i));
    m_filling = filling;
}

// Corner factor and orientation go with the rounded rectangle and the gem alone. The effect items
// need a shape within the known range, as the value may come from the control and not from the
// list.
void CShapeDlg::EnableByShape(int shape) {
    const bool corner = shape == SHAPE_ROUNDRECT || shape == SHAPE_GEM;
    const bool known = shape >= SHAPE_RECTANGLE && shape <= SHAPE_CUSTOM;
    for (int id : {378, 379, 393}) pages::EnableItem(this, id, corner);
    for (int id : {204, 208}) pages::EnableItem(this, id, known);
    EnableCustomShape(shape == SHAPE_CUSTOM);
}

// The flat pillow factor counts for one surface only, the spotlight for a range of them.
void CShapeDlg::EnableSurfaceItems(int surface) {
    pages::EnableItem(this, 211, surface == SURFACE_FLATPIL);
    EnableSpotlight(SpotlightSurface(surface));
}

void CShapeDlg::EnableCustomShape(bool enable) {
    // The flag must change before the repaint below, because MaskPicture reads it to decide
    // between the mask and nothing.
    m_customShapeEnabled = enable;
    for (int id : kCustomShapeItems) pages::EnableItem(this, id, enable);
    pages::EnableItem(this, 246, enable);
    pages::RepaintItem(this, 246);
}

void CShapeDlg::EnableSpotlight(bool enable) {
    for (int id : kSpotlightItems) pages::EnableItem(this, id, enable);
}

// With no control the items keep what they show. Otherwise the effect list is switched to the
// control's style first, since the index set further down has to refer to the right entries.
void CShapeDlg::LoadFromControl() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const bool filling = std::exchange(m_filling, true);
    const bool frame = control->Style() == STYLE_FRAME;
    FillEffectList(frame);

    const int shape = I2(control->GetProperty(vorlo::DISPID_SHAPE));
    const int surface = I2(control->GetProperty(vorlo::DISPID_SURFACE));
    // Called directly, because the handlers that would do it on a choice return at once while
    // m_filling is up.
    EnableByShape(shape);
    EnableSurfaceItems(surface);

    for (const ListItem& l : kLists)
        pages::ItemAs<QComboBox>(this, l.id)->setCurrentIndex(I2(control->GetProperty(l.dispid)));
    pages::ItemAs<QComboBox>(this, 204)->setCurrentIndex(
        I2(control->GetProperty(frame ? vorlo::DISPID_FRAMEEFFECT : vorlo::DISPID_SPECIALEFFECT)));
    pages::ItemAs<QCheckBox>(this, 275)->setChecked(
        pages::Flag(control->GetProperty(vorlo::DISPID_BUTTONCUSTOMRAISED)));
    for (const pages::NumberItem& n : kNumbers) {
        // The corner factor is the one behind Roundness.
        pages::ItemAs<pages::SpinCtrl>(this, n.spin)->SetPos(I2(control->GetProperty(n.dispid)));
    }
    // Puts back the value found on entry, so a load within another filling does not end that one
    // early.
    m_filling = filling;
}

// An index of -1 means that no entry is selected and is never written as a value.
void CShapeDlg::OnShapeChanged(int index) {
    if (m_filling || index < 0) return;
    EnableByShape(index);
    for (int id : {273, 271, 212}) pages::EnableItem(this, id, true);
    // The surface is taken from its list, so a change of shape leaves the flat pillow factor
    // enabled only under the surface that uses it.
    pages::EnableItem(this, 211, pages::ItemAs<QComboBox>(this, 202)->currentIndex() == SURFACE_FLATPIL);
    SetOnEveryControl(vorlo::DISPID_SHAPE, static_cast<std::int16_t>(index));
}

void CShapeDlg::OnSurfaceChanged(int index) {
    if (m_filling || index < 0) return;
    pages::EnableItem(this, 211, index == SURFACE_FLATPIL);
    SetOnEveryControl(vorlo::DISPID_SURFACE, static_cast<std::int16_t>(index));
    // Reading the page back also applies EnableSurfaceItems, which brings the spotlight items in
    // line with the new surface. The write must come first, or the load would put the old surface
    // back in the list.
    LoadFromControl();
}

void CShapeDlg::OnEffectChanged(int index) {
    if (m_filling || index < 0) return;
    const auto value = static_cast<std::int16_t>(index);
    // The property is chosen for each control by its own style: with a frame and a plain button
    // selected, index 1 becomes the frame effect of the one and the special effect of the other.
    ForEachControl([&](CVorloCtrl& c) {
        c.SetProperty(c.Style() == STYLE_FRAME ? vorlo::DISPID_FRAMEEFFECT : vorlo::DISPID_SPECIALEFFECT, value);
    });
}

void CShapeDlg::OnListChanged(com::DispId dispid, int index) {
    if (m_filling || index < 0) return;
    SetOnEveryControl(dispid, static_cast<std::int16_t>(index));
}

void CShapeDlg::OnNumberChanged(const pages::NumberItem& item, const QString& text) {
    // The spins share these bounds, so typing and spinning are held to the same range.
    if (!m_filling) SetNumberOnEveryControl(item.dispid, text, item.lo, item.hi);
}

void CShapeDlg::OnCustomRaisedClicked(bool checked) {
    if (m_filling) return;
    SetOnEveryControl(vorlo::DISPID_BUTTONCUSTOMRAISED, checked);
}

// A file has to pass three steps before the control sees it: it is chosen, its extension is one of
// three, and it loads as a picture. A failure at any of them leaves the property as it was.
void CShapeDlg::OnBrowse() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const std::optional<QString> path = AskFileToOpen(105, 108, this);
    if (!path) return;
    // Only the part after the last dot counts, in lower case: "Mask.PNG" gives "png" and passes, a
    // name without a dot gives an empty extension and is refused.
    const QString ext = QFileInfo(*path).suffix().toLower();
    if (ext != QLatin1String("bmp") && ext != QLatin1String("png") && ext != QLatin1String("gif")) {
        forms::MsgBox(VorloString(vorlo::IDS_INVALID_EXTENSION).arg(ext));
        return;
    }
    // Loaded only as a test and dropped at the end of the method. The control is given the path,
    // not this picture.
    CDIB test;
    if (!test.LoadWithGdiplus(*path)) {
        forms::MsgBox(VorloString(vorlo::IDS_INVALID_PICTURE));
        return;
    }
    control->SetProperty(vorlo::DISPID_PICTURECUSTOM, *path);
    pages::RepaintItem(this, 246);
}

void CShapeDlg::OnInternet() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const std::optional<QString> address =
        AskInternetAddress(control->GetProperty(vorlo::DISPID_PICTURECUSTOM).toString().value_or(QString()), this);
    if (!address) return;
    // Watching starts before the address is set, so that a download begun by the new address finds
    // this page already listening. A cancelled prompt returns earlier and leaves the watch alone.
    m_downloads.Watch(control);
    control->SetProperty(vorlo::DISPID_PICTURECUSTOM, *address);
    pages::RepaintItem(this, 246);
}

void CShapeDlg::OnClear() {
    SetOnEveryControl(vorlo::DISPID_PICTURECUSTOM, QString());
    pages::RepaintItem(this, 246);
}

void CShapeDlg::OnDownloadDone(const DownloadRequest& request) {
    // Other downloads can be reported here too; only a picture in slot 3 is the mask.
    if (request.kind != DownloadKind::Picture || request.slot != 3) return;
    if (!request.success) SetOnEveryControl(vorlo::DISPID_PICTURECUSTOM, QString());
    // Repaints after success as well as failure, since the mask has either arrived or been
    // emptied.
    pages::RepaintItem(this, 246);
}

void CShapeDlg::OnHelp() { ShowPageHelp(1, 10); }
