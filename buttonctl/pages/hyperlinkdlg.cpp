/*
 * Fills a property page from one control and writes each edit back to every control. OnInitDialog
 * builds the items, connects their signals and then calls LoadFromControl, which can also be
 * called again later to refill the same items. User changes go from the signal to one of the On...
 * handlers and on to SetOnEveryControl. The kChecks table ties a check box to its property for
 * loading, connecting and writing alike, so a new check box needs a row there besides its line in
 * OnInitDialog.
 */
#include "buttonctl/pages/hyperlinkdlg.h"

#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/pages/dlgitems.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>

#include <algorithm>

namespace {

constexpr int IDC_HYPERLINK = 291;
constexpr int IDC_HYPERLINK_LABEL = 427;
constexpr int IDC_CLICKABLE = 353;
constexpr int IDC_OPTION_GROUP_DELIMITER = 416;
constexpr int IDC_USE_ANTIALIAS = 447;

// The check boxes and the property each stands for.
struct CheckItem {
    int id;
    com::DispId dispid;
};
constexpr CheckItem kChecks[] = {
    {IDC_CLICKABLE, vorlo::DISPID_CLICKABLE},
    {IDC_OPTION_GROUP_DELIMITER, vorlo::DISPID_OPTIONGROUPDELIMITER},
    {IDC_USE_ANTIALIAS, vorlo::DISPID_USEANTIALIAS},
};

// The items the styles can hide.
constexpr int kHideable[] = {IDC_CLICKABLE, IDC_OPTION_GROUP_DELIMITER, IDC_HYPERLINK_LABEL, IDC_HYPERLINK};

} // namespace

// The arrays are static, so the returned span stays valid after the call. Styles 1 and 5 share a
// list, as do 2 and 6; style 4 and unlisted numbers hide nothing. Style 3, for example, hides
// items 353 and 416 and keeps the hyperlink edit and its label.
std::span<const int> CHyperlinkDlg::HiddenItems(int style) {
    static constexpr int pushButton[] = {IDC_OPTION_GROUP_DELIMITER};
    static constexpr int checkBox[] = {IDC_CLICKABLE, IDC_OPTION_GROUP_DELIMITER, IDC_HYPERLINK_LABEL, IDC_HYPERLINK};
    static constexpr int radioButton[] = {IDC_CLICKABLE, IDC_HYPERLINK_LABEL, IDC_HYPERLINK};
    static constexpr int frame[] = {IDC_CLICKABLE, IDC_OPTION_GROUP_DELIMITER};
    switch (style) {
    case 0: return pushButton;
    case 1:
    case 5: return checkBox;
    case 2:
    case 6: return radioButton;
    case 3: return frame;
    default: return {};
    }
}

void CHyperlinkDlg::OnInitDialog() {
    pages::DialogBuilder b(this);
    b.Label(IDC_HYPERLINK_LABEL, QStringLiteral("Hyperlink (activated when the button is pressed):"), 7, 7, 286, 9);
    m_hyperlink = b.Edit(IDC_HYPERLINK, 7, 18, 286, 13);
    b.Group(0, QStringLiteral("Focus mode"), 7, 40, 130, 62);
    m_focusModes = b.RadioGroup();
    b.Radio(386, QStringLiteral("None"), 15, 53, 115, 10);
    b.Radio(387, QStringLiteral("Text border"), 15, 67, 115, 10);
    b.Radio(388, QStringLiteral("Predefined color"), 15, 81, 115, 10);
    b.Check(IDC_CLICKABLE, QStringLiteral("Clickable"), 150, 48, 143, 10);
    b.Check(IDC_OPTION_GROUP_DELIMITER, QStringLiteral("Option group delimiter"), 150, 64, 143, 10);
    b.Check(IDC_USE_ANTIALIAS, QStringLiteral("Use Antialiasing"), 150, 80, 143, 10);

    connect(m_hyperlink, &QLineEdit::textChanged, this, &CHyperlinkDlg::OnHyperlinkChanged);
    connect(m_focusModes, &QButtonGroup::idClicked, this, &CHyperlinkDlg::OnFocusModeClicked);
    // clicked comes from the user and not from setChecked, so loading the boxes writes nothing
    // back. The edit's textChanged does fire on setText, which is why only its handler looks at
    // m_loading.
    for (const CheckItem& check : kChecks) {
        QCheckBox* box = pages::ItemAs<QCheckBox>(this, check.id);
        connect(box, &QCheckBox::clicked, this, [this, id = check.id](bool on) { OnCheckClicked(id, on); });
    }
    LoadFromControl();
}

void CHyperlinkDlg::LoadFromControl() {
    CVorloCtrl* c = GetControl();
    if (!c) return;
    // Without this flag, setText below would write the first control's hyperlink to every control.
    m_loading = true;
    m_hyperlink->setText(c->GetProperty(vorlo::DISPID_HYPERLINK).toString().value_or(QString()));
    m_hyperlink->setFocus();
    m_hyperlink->selectAll();

    const std::span<const int> hidden = HiddenItems(c->Style());
    // Every hideable item is set, shown or hidden, so one hidden for an earlier style comes back
    // on a reload.
    for (int id : kHideable) pages::ShowItem(this, id, std::find(hidden.begin(), hidden.end(), id) == hidden.end());

    for (const CheckItem& check : kChecks)
        pages::ItemAs<QCheckBox>(this, check.id)->setChecked(pages::Flag(c->GetProperty(check.dispid)));
    // A mode out of range leaves every mode unchecked.
    pages::CheckInGroup(m_focusModes, c->GetProperty(vorlo::DISPID_FOCUSMODE).toI2().value_or(-1));
    m_loading = false;
}

void CHyperlinkDlg::OnHyperlinkChanged(const QString& text) {
    if (m_loading) return;
    SetOnEveryControl(vorlo::DISPID_HYPERLINK, text);
}

// The mode goes out as a 16-bit integer, the type LoadFromControl reads it back as.
void CHyperlinkDlg::OnFocusModeClicked(int mode) {
    SetOnEveryControl(vorlo::DISPID_FOCUSMODE, static_cast<std::int16_t>(mode));
}

void CHyperlinkDlg::OnCheckClicked(int id, bool checked) {
    for (const CheckItem& check : kChecks)
        if (check.id == id) SetOnEveryControl(check.dispid, checked);
}

void CHyperlinkDlg::OnHelp() { ShowPageHelp(8, 158); }
