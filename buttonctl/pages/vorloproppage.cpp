/*
 * Leads from the COM objects a property frame hands over to the controls behind them, and runs the
 * general page on top of that. setObjects stores the objects, and GetFirstControl and
 * GetNextControl walk them with the shared m_cursor. GeneralPageWindow only passes clicks, F1 and
 * hiding on to CVorloPropPage, which shows the style of the first control but writes a new one to
 * all of them.
 */
#include "buttonctl/pages/vorloproppage.h"

#include "buttonctl/control/vorlo_strings.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/control/vorlomodule.h"
#include "buttonctl/pages/dlgitems.h"
#include "buttonctl/pages/propertiesdlg.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPushButton>
#include <QRadioButton>

// --- COlePropertyPageEnh ---

void COlePropertyPageEnh::setObjects(std::vector<com::Ptr<com::Dispatch>> objects) {
    m_objects = std::move(objects);
    // Reset before the hook runs, so that a walk begun there or later does not start in the middle
    // of the new list.
    m_cursor = 0;
    OnObjectsChanged();
}

// Tries the object itself first, then asks it for its control through invoke; a null object, a
// failed call or a foreign result gives null. The returned pointer carries no reference, since the
// local one is released on return, so the object must keep its control alive while the caller uses
// it.
CVorloCtrl* COlePropertyPageEnh::ControlOf(com::Dispatch* object) {
    if (!object) return nullptr;
    if (auto* own = dynamic_cast<CVorloCtrl*>(object)) return own;
    com::Args none;
    com::Variant result;
    if (com::FAILED(object->invoke(vorlo::DISPID_GETCONTROLPTR, com::Invoke::Method, none, &result))) return nullptr;
    const com::Ptr<com::Unknown> control = result.toObject();
    return dynamic_cast<CVorloCtrl*>(control.get());
}

// Looks at the front object alone and leaves the cursor untouched, so it may be called during a
// walk. With a foreign object in front and a control second, this gives null where GetFirstControl
// gives the second.
CVorloCtrl* COlePropertyPageEnh::GetControl() const {
    return m_objects.empty() ? nullptr : ControlOf(m_objects.front().get());
}

// There is one cursor for the page: starting a second walk inside the loop of a first one would
// move the first one too.
CVorloCtrl* COlePropertyPageEnh::GetFirstControl() {
    m_cursor = 0;
    return GetNextControl();
}

CVorloCtrl* COlePropertyPageEnh::GetNextControl() {
    // An object without a control behind it is passed over; the walk ends with the objects.
    while (m_cursor < m_objects.size()) {
        if (CVorloCtrl* c = ControlOf(m_objects[m_cursor++].get())) return c;
    }
    return nullptr;
}

// --- the general page's window ---

namespace {

// The order is that of the style numbers and of the captions below: index 3 is item 389,
// "Graphical Frame", placed at 20 + 3 * 13 = 59. A new style must take the same place in both
// lists.
constexpr int kStyleItems[] = {380, 381, 382, 389, 390, 383, 384, 437};

class GeneralPageWindow final : public QWidget {
public:
    GeneralPageWindow(CVorloPropPage* page, QWidget* parent) : QWidget(parent), page_(page) {
        setFont(pages::DialogFont());
        pages::DialogBuilder b(this);
        b.Group(0, QStringLiteral("Button style"), 7, 7, 150, 118);
        styles_ = b.RadioGroup();
        static const char* const captions[] = {"Graphical Command button",
                                               "Graphical Checkbox",
                                               "Graphical Radio button",
                                               "Graphical Frame",
                                               "Graphical Picture",
                                               "Enhanced Standard Checkbox",
                                               "Enhanced Standard Radio button",
                                               "Graphical Label"};
        for (int i = 0; i < 8; ++i) b.Radio(kStyleItems[i], QString::fromLatin1(captions[i]), 15, 20 + i * 13, 136, 10);
        // idClicked answers clicks but not setChecked, and its number is used directly as the
        // style.
        connect(styles_, &QButtonGroup::idClicked, this, [this](int style) { page_->OnStyleClicked(style); });
        QPushButton* edit = b.Button(385, QStringLiteral("Edit properties..."), 167, 11, 80, 14);
        QPushButton* refresh = b.Button(307, QStringLiteral("Refresh control"), 167, 30, 80, 14);
        connect(edit, &QPushButton::clicked, this, [this] { page_->OnEditProperties(); });
        connect(refresh, &QPushButton::clicked, this, [this] { page_->OnRefresh(); });
        resize(b.Units().size(256, 132));
    }

    void ShowStyle(int style) {
        pages::CheckInGroup(styles_, style);
        update();
    }

protected:
    void hideEvent(QHideEvent* event) override {
        QWidget::hideEvent(event);
        page_->OnHidden();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_F1) {
            page_->OnHelp();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    // Not owned; the page must outlive the window, whose hide event still calls it.
    CVorloPropPage* page_;
    QButtonGroup* styles_ = nullptr;
};

} // namespace

// --- CVorloPropPage ---

CVorloPropPage::CVorloPropPage() { CVorloModule::LockServer(true); }

// Pairs with the lock taken in the constructor, so the module counts as in use while a page
// exists.
CVorloPropPage::~CVorloPropPage() { CVorloModule::LockServer(false); }

void* CVorloPropPage::QueryInterface(const com::Guid& iid) {
    if (iid == com::IID_IPropertyPage) {
        AddRef();
        // The cast matters because the result is a void pointer: the caller will read it as a
        // PropertyPage, whose address within the object may differ from this.
        return static_cast<com::PropertyPage*>(this);
    }
    return Unknown::QueryInterface(iid);
}

QString CVorloPropPage::title() const { return VorloString(200); }

QWidget* CVorloPropPage::createWindow(QWidget* frame) {
    auto* window = new GeneralPageWindow(this, frame);
    m_window = window;
    // In the frame every change is written at once: OK closes, Cancel and Apply have no work.
    if (QWidget* top = frame ? frame->window() : nullptr) {
        if (auto* ok = pages::ItemAs<QPushButton>(top, 1)) ok->setText(QStringLiteral("Close"));
        pages::ShowItem(top, 2, false);
        pages::ShowItem(top, 12321, false);
    }
    // Must follow the assignment of m_window, through which ReadStyle finds the radio buttons.
    ReadStyle();
    return window;
}

void CVorloPropPage::ReadStyle() {
    const CVorloCtrl* c = GetControl();
    // Without a control the style is -1, which matches none of the eight buttons 0..7.
    m_nStyle = c ? c->Style() : -1;
    if (auto* window = dynamic_cast<GeneralPageWindow*>(m_window.data())) window->ShowStyle(m_nStyle);
}

void CVorloPropPage::OnObjectsChanged() {
    // Objects may arrive before the window exists; createWindow then reads the style itself.
    if (m_window) ReadStyle();
}

void CVorloPropPage::OnStyleClicked(int style) {
    m_nStyle = style;
    for (CVorloCtrl* c = GetFirstControl(); c; c = GetNextControl())
        c->SetProperty(vorlo::DISPID_STYLE, com::Variant(static_cast<std::int16_t>(style)));
}

void CVorloPropPage::OnEditProperties() {
    CPropertiesDlg dialog(this, m_window);
    dialog.exec();
}

void CVorloPropPage::OnRefresh() {
    for (CVorloCtrl* c = GetFirstControl(); c; c = GetNextControl()) c->UpdateLayout(false);
}

// Hiding the window lays out the controls again, just as the refresh button does.
void CVorloPropPage::OnHidden() { OnRefresh(); }

void CVorloPropPage::OnHelp() { ShowHelpLinkOrContext(m_window, 0, 8); }
