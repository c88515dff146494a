#include "buttonctl/pages/colordlg.h"

#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/render/color.h"

#include "platform/forms/colordialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>

#include <array>

namespace {

// The item of each kind and its caption.
struct KindItem {
    int id;
    const char* caption;
};
constexpr std::array<KindItem, CColorDlg::kKinds> kItems{{
    {319, "Normal state (Up)"},
    {320, "Mouse over state"},
    {321, "Normal state with special effects"},
    {322, "Focus state"},
    {324, "Disabled state"},
    {325, "Pressed state (Down)"},
    {326, "Background highlight"},
    {327, "Background shadow"},
    {323, "Container background"},
}};

// The items of the gradient settings of a surface colour.
constexpr int kGradientItems[] = {300, 301, 280, 302, 303, 328, 445, 410, 377};

using pages::ColourOf;

} // namespace

void CColorDlg::OnInitDialog() {
    pages::DialogBuilder b(this);
    CVorloCtrl* control = GetControl();

    // The items, by kind: the radio group's values are the kinds.
    b.Group(0, QStringLiteral("Select the item and then change its color below"), 4, 2, 292, 84);
    b.Group(0, QStringLiteral("Items using a Gradient 3D rendering"), 10, 11, 280, 46);
    b.Group(0, QStringLiteral("Items using a simple color"), 10, 59, 280, 23);
    // The surface colours in two columns of three rows (a style with fewer items moves "Disabled
    // state" up), the plain colours in one row.
    constexpr std::array<std::array<int, 3>, kKinds> places{{
        {16, 22, 80},   // normal
        {16, 33, 80},   // mouse over
        {100, 22, 150}, // interior
        {100, 33, 150}, // focus
        {16, 44, 80},   // disabled
        {100, 44, 150}, // pressed
        {16, 69, 90},   // highlight
        {108, 69, 90},  // shadow
        {200, 69, 88},  // container
    }};
    m_items = b.RadioGroup();
    for (int kind = 0; kind < kKinds; ++kind) {
        const auto [x, y, w] = places[static_cast<size_t>(kind)];
        b.Radio(kItems[static_cast<size_t>(kind)].id, QString::fromUtf8(kItems[static_cast<size_t>(kind)].caption), x,
                y, w, 10);
    }
    pages::ShowItem(this, 322, false);

    // The swatch and its buttons.
    b.Place(265, new CColorSwatch([this] { return SwatchColor(); }, {4, 6, 7}, this), 8, 91, 58, 32);
    b.Button(304, QStringLiteral("Change..."), 8, 127, 58, 14);
    b.Button(305, QStringLiteral("Undefine"), 8, 143, 58, 14);

    // The gradient settings of a surface colour.
    b.Group(328, QStringLiteral("Gradient 3D rendering"), 72, 88, 224, 70);
    m_render = b.RadioGroup();
    b.Radio(300, QStringLiteral("Best color match"), 80, 101, 90, 10);
    b.Radio(301, QStringLiteral("Best 3D rendering"), 80, 114, 90, 10);
    b.Label(280, QStringLiteral("Gradient factor:"), 178, 102, 62, 9);
    QLineEdit* factor = b.Edit(302, 242, 100, 36, 12);
    b.Spin(303, factor, 1, 6);
    b.Label(410, QStringLiteral("(1 = soft ... 6 = strong)"), 178, 115, 112, 9);
    b.Label(445, QStringLiteral("Gradient type:"), 80, 139, 58, 9);
    QComboBox* type = b.DropList(377, 140, 137, 148, 12);
    for (int i = 0; i < 4; ++i) type->addItem(ValueListEntry(control, 10001, i));

    connect(m_items, &QButtonGroup::idClicked, this, &CColorDlg::OnItemClicked);
    connect(m_render, &QButtonGroup::idClicked, this, &CColorDlg::OnRenderClicked);
    connect(factor, &QLineEdit::textChanged, this, &CColorDlg::OnFactorChanged);
    connect(type, &QComboBox::currentIndexChanged, this, &CColorDlg::OnGradientTypeChanged);
    connect(pages::ItemAs<QPushButton>(this, 304), &QPushButton::clicked, this, &CColorDlg::OnChange);
    connect(pages::ItemAs<QPushButton>(this, 305), &QPushButton::clicked, this, &CColorDlg::OnUndefine);

    LoadFromControl();

    // What the style has of the items: the standard check box and radio button have no interior
    // surface, the label neither pressed, disabled nor focus state; the frame and the picture show
    // the normal and the disabled state only.
    const int ownerStyle = OwnerStyle();
    if (ownerStyle == 5 || ownerStyle == 6) pages::ShowItem(this, 321, false);
    if (ownerStyle == 7)
        for (int id : {325, 324, 322}) pages::ShowItem(this, id, false);
    const int style = control ? control->Style() : ownerStyle;
    if (style == 3 || style == 4) {
        auto* normal = pages::ItemAs<QRadioButton>(this, 319);
        const qsizetype up = normal->text().indexOf(QLatin1String(" (Up)"));
        if (up >= 0) normal->setText(normal->text().left(up));
        for (int id : {321, 320, 325, 322}) pages::ShowItem(this, id, false);
        pages::Item(this, 324)->setGeometry(pages::Item(this, style == 3 ? 321 : 320)->geometry());
    } else if (style != 7) {
        pages::ShowItem(this, 322, true);
    }
    pages::ShowItem(this, 305, false);
}

void CColorDlg::LoadFromControl() {
    LoadKind(0);
    if (QAbstractButton* normal = m_items ? m_items->button(0) : nullptr) normal->setChecked(true);
    // The spin shows a factor beyond its range at its bound; that is no change of the colour.
    m_filled = false;
    if (CVorloCtrl* control = GetControl())
        if (const CColor* c = control->SurfaceColorAt(0))
            pages::ItemAs<pages::SpinCtrl>(this, 303)->SetPos(c->GetGradientFactor());
    m_filled = true;
}

void CColorDlg::LoadKind(int kind) {
    m_kind = kind;
    m_filled = false;
    CVorloCtrl* control = GetControl();
    const CColor* surface = control ? control->SurfaceColorAt(kind) : nullptr;
    if (surface) {
        const bool best3D = surface->GetRender3DType() != COLOR_RENDER_BEST_MATCH;
        m_render->button(best3D ? 1 : 0)->setChecked(true);
        pages::ItemAs<QComboBox>(this, 377)->setCurrentIndex(surface->GetGradientType());
        pages::ItemAs<QLineEdit>(this, 302)->setText(QString::number(surface->GetGradientFactor()));
        for (int id : kGradientItems) pages::EnableItem(this, id, true);
        for (int id : {280, 302, 303}) pages::EnableItem(this, id, best3D);
        m_swatch = surface->GetColor();
        pages::ShowItem(this, 305, kind != 0);
    } else {
        for (int id : kGradientItems) pages::EnableItem(this, id, false);
        m_swatch = kNoColor;
        if (control) {
            const com::DispId dispid = kind == 6   ? vorlo::DISPID_HIGHLIGHTCOLOR
                                       : kind == 7 ? vorlo::DISPID_SHADOWCOLOR
                                                   : vorlo::DISPID_BACKCOLORCONTAINER;
            m_swatch = ColourOf(control->GetProperty(dispid));
        }
        pages::ShowItem(this, 305, true);
    }
    m_filled = true;
    pages::RepaintItem(this, 265);
}

template <class F> void CColorDlg::ChangeSurface(F&& change) {
    if (m_kind < 0 || m_kind >= kFirstPlainKind) return;
    ForEachControl([&](CVorloCtrl& c) {
        if (CColor* colour = c.SurfaceColorAt(m_kind)) change(*colour);
        c.UpdateLayout(false);
    });
}

void CColorDlg::OnItemClicked(int kind) {
    if (kind >= 0 && kind < kKinds) LoadKind(kind);
}

void CColorDlg::OnRenderClicked(int render) {
    for (int id : {280, 302, 303}) pages::EnableItem(this, id, render == COLOR_RENDER_BEST_3D);
    ChangeSurface([render](CColor& c) { c.SetRender3DType(static_cast<std::int16_t>(render)); });
}

void CColorDlg::OnFactorChanged(const QString& text) {
    if (!m_filled) return;
    // The factor is 1 to 6; any other text writes nothing.
    const std::optional<int> factor = pages::NumberIn(text, 1, 6);
    if (!factor) return;
    ChangeSurface([f = *factor](CColor& c) { c.SetGradientFactor(static_cast<std::int16_t>(f)); });
}

void CColorDlg::OnGradientTypeChanged(int index) {
    if (!m_filled || index < 0) return;
    ChangeSurface([index](CColor& c) { c.SetGradientType(static_cast<std::int16_t>(index)); });
}

void CColorDlg::OnChange() {
    const std::optional<std::int32_t> chosen = forms::ColorDialog(this, static_cast<std::int32_t>(m_swatch));
    if (!chosen) return;
    m_swatch = static_cast<COLORREF>(*chosen);
    ApplySwatch();
}

void CColorDlg::OnUndefine() {
    m_swatch = kNoColor;
    ApplySwatch();
}

void CColorDlg::ApplySwatch() {
    const COLORREF colour = m_swatch;
    switch (m_kind) {
    case 6:
    case 7:
        ForEachControl([&](CVorloCtrl& c) {
            if (m_kind == 6)
                c.StoreHighlightColor(colour);
            else
                c.StoreShadowColor(colour);
            c.UpdateLayout(false);
        });
        break;
    case 8:
        // The container's colour goes through the control's own setter: "undefined" stores the
        // container's colour of now, which the swatch then shows.
        ForEachControl([&](CVorloCtrl& c) {
            c.ApplyContainerBackColor(colour);
            c.UpdateLayout(false);
        });
        if (CVorloCtrl* control = GetControl())
            m_swatch = ColourOf(control->GetProperty(vorlo::DISPID_BACKCOLORCONTAINER));
        break;
    default: ChangeSurface([colour](CColor& c) { c.SetColor(colour); }); break;
    }
    pages::RepaintItem(this, 265);
}

void CColorDlg::OnHelp() { ShowPageHelp(1, 153); }
