/*
 * Builds the texture page, fills it from the first control and writes the user's changes back as
 * control properties. OnInitDialog creates and connects the items, then LoadFromControl puts the
 * values in; while m_filling is set, the mode and percentage handlers write nothing, so values
 * just read are not sent back. The swatch and the preview get their colour and picture through
 * callbacks, which is why changes end in a RepaintItem. A finished texture download comes back
 * through OnDownloadDone.
 */
#include "buttonctl/pages/texturedlg.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/render/dib.h"

#include "platform/forms/colordialog.h"
#include "platform/forms/msgbox.h"

#include <QComboBox>
#include <QFileInfo>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>

#include <utility>

namespace {

// The download slot of the texture.
constexpr int kTextureSlot = 4;

using pages::I2;

} // namespace

void CTextureDlg::OnInitDialog() {
    pages::DialogBuilder b(this);
    CVorloCtrl* control = GetControl();

    b.Label(0, QStringLiteral("Mode"), 8, 6, 120, 9);
    auto* mode = b.DropList(336, 8, 16, 120, 12);
    b.Label(0, QStringLiteral("Light intensity percentage"), 8, 36, 120, 9);
    auto* light = b.Edit(337, 8, 46, 36, 12);
    b.Label(0, QStringLiteral("Mix percentage"), 8, 66, 120, 9);
    auto* mix = b.Edit(341, 8, 76, 36, 12);
    b.Spin(342, light, 0, 100);
    b.Spin(343, mix, 0, 100);

    b.Group(0, QStringLiteral("Mix with Color:"), 8, 96, 120, 58);
    b.Place(265, new CColorSwatch([this] { return m_mixColor; }, {4, 6, 7}, this), 14, 110, 54, 36);
    QPushButton* change = b.Button(304, QStringLiteral("Change ..."), 74, 110, 48, 14);
    QPushButton* undefine = b.Button(305, QStringLiteral("Undefine"), 74, 132, 48, 14);

    b.Label(0, QStringLiteral("Texture preview"), 150, 6, 140, 9);
    b.Place(246,
            new CPicturePreview(
                [this]() -> const CDIB* {
                    // Asked for anew on each call, because the control's picture can be replaced
                    // while the page is open; null when there is no control.
                    const CVorloCtrl* first = GetControl();
                    return first ? first->Texture() : nullptr;
                },
                this),
            150, 16, 140, 112);
    m_media.Create(b, this, QRect(150, 136, 40, 16), QPoint(50, 0));

    // "0 - No texture" ...; a frame has no inside and outside.
    const int modes = control && control->Style() == STYLE_FRAME ? 2 : 4;
    m_filling = true;
    for (int i = 0; i < modes; ++i) mode->addItem(ValueListEntry(control, vorlo::DISPID_TEXTUREMODE, i));
    m_filling = false;

    // Connected only after the list is filled: the first addItem moves an empty combo box from
    // index -1 to 0, which would otherwise count as a choice of mode 0.
    connect(mode, &QComboBox::currentIndexChanged, this, &CTextureDlg::OnModeChanged);
    connect(light, &QLineEdit::textChanged, this,
            [this](const QString& text) { OnPercentChanged(vorlo::DISPID_TEXTURELIGHTINTENSITY, text); });
    connect(mix, &QLineEdit::textChanged, this,
            [this](const QString& text) { OnPercentChanged(vorlo::DISPID_TEXTURECOLORMIXPERC, text); });
    connect(change, &QPushButton::clicked, this, &CTextureDlg::OnChangeColor);
    connect(undefine, &QPushButton::clicked, this, &CTextureDlg::OnUndefineColor);
    connect(m_media.Browse(), &QPushButton::clicked, this, &CTextureDlg::OnBrowse);
    connect(m_media.Internet(), &QPushButton::clicked, this, &CTextureDlg::OnInternet);
    connect(m_media.Clear(), &QPushButton::clicked, this, &CTextureDlg::OnClear);

    LoadFromControl();
}

void CTextureDlg::LoadFromControl() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    // The old flag is put back at the end instead of false, so a load that runs inside another
    // fill does not open the handlers too early.
    const bool filling = std::exchange(m_filling, true);
    m_mixColor = pages::ColourOf(control->GetProperty(vorlo::DISPID_TEXTURECOLORMIX));
    pages::ItemAs<QComboBox>(this, 336)->setCurrentIndex(I2(control->GetProperty(vorlo::DISPID_TEXTUREMODE)));
    pages::ItemAs<pages::SpinCtrl>(this, 342)->SetPos(I2(control->GetProperty(vorlo::DISPID_TEXTURELIGHTINTENSITY)));
    pages::ItemAs<pages::SpinCtrl>(this, 343)->SetPos(I2(control->GetProperty(vorlo::DISPID_TEXTURECOLORMIXPERC)));
    m_filling = filling;
    pages::RepaintItem(this, 265);
    pages::RepaintItem(this, 246);
}

// The entries were added in the order of their mode numbers, so the index is the property value. A
// combo box with nothing selected reports -1, which is not written.
void CTextureDlg::OnModeChanged(int index) {
    if (m_filling || index < 0) return;
    SetOnEveryControl(vorlo::DISPID_TEXTUREMODE, static_cast<std::int16_t>(index));
}

void CTextureDlg::OnPercentChanged(com::DispId dispid, const QString& text) {
    // Only a whole percentage is taken; anything else is refused before it reaches a control.
    if (!m_filling) SetNumberOnEveryControl(dispid, text, 0, 100);
}

void CTextureDlg::OnChangeColor() {
    const std::optional<std::int32_t> chosen = forms::ColorDialog(this, static_cast<std::int32_t>(m_mixColor));
    if (!chosen) return;
    m_mixColor = static_cast<COLORREF>(*chosen);
    ApplyMixColor();
}

void CTextureDlg::OnUndefineColor() {
    m_mixColor = kNoColor;
    ApplyMixColor();
}

// The callers set m_mixColor first, since both the swatch and the controls take it from there. The
// property is signed while COLORREF is not: 0xFFFFFFFF goes out as -1.
void CTextureDlg::ApplyMixColor() {
    pages::RepaintItem(this, 265);
    const auto value = static_cast<std::int32_t>(m_mixColor);
    SetOnEveryControl(vorlo::DISPID_TEXTURECOLORMIX, value);
}

void CTextureDlg::OnBrowse() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const std::optional<QString> path = AskFileToOpen(105, 107, this);
    if (!path) return;
    // Only the last suffix counts, in any case: "Wood.PNG" passes, while "wood.bmp.txt" and
    // "wood.jpeg" are refused.
    const QString ext = QFileInfo(*path).suffix().toLower();
    if (ext != QLatin1String("bmp") && ext != QLatin1String("png") && ext != QLatin1String("jpg")) {
        forms::MsgBox(VorloString(vorlo::IDS_INVALID_TEXTURE));
        return;
    }
    // A trial load into a local bitmap, dropped on return. A file with the right suffix but
    // unreadable content stops here, and the control keeps the texture it had.
    CDIB test;
    if (!test.LoadWithGdiplus(*path)) {
        forms::MsgBox(VorloString(vorlo::IDS_INVALID_PICTURE));
        return;
    }
    control->SetProperty(vorlo::DISPID_TEXTURE, *path);
    pages::RepaintItem(this, 246);
}

void CTextureDlg::OnInternet() {
    CVorloCtrl* control = GetControl();
    if (!control) return;
    const std::optional<QString> address =
        AskInternetAddress(control->GetProperty(vorlo::DISPID_TEXTURE).toString().value_or(QString()), this);
    if (!address) return;
    // Watching starts before the address is written, because the write may start the download and
    // its end must find the page listening. Only the first control is watched, though all of them
    // get the address.
    m_downloads.Watch(control);
    SetOnEveryControl(vorlo::DISPID_TEXTURE, *address);
    pages::RepaintItem(this, 246);
}

void CTextureDlg::OnClear() {
    SetOnEveryControl(vorlo::DISPID_TEXTURE, QString());
    pages::RepaintItem(this, 246);
}

// Other kinds and slots are passed over. A failed download takes the address out of every control
// again; the preview is repainted either way, as the picture may have changed.
void CTextureDlg::OnDownloadDone(const DownloadRequest& request) {
    if (request.kind != DownloadKind::Picture || request.slot != kTextureSlot) return;
    if (!request.success) SetOnEveryControl(vorlo::DISPID_TEXTURE, QString());
    pages::RepaintItem(this, 246);
}

void CTextureDlg::OnHelp() { ShowPageHelp(1, 156); }
