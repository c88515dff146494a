/*
 * Ties each hosted control to a record of its site, its event sink and the cookie of that
 * connection. place builds the record and release takes it apart, both in a fixed order; add,
 * remove and the destructor go through these two. Controls read the ambient values through their
 * Site, and their notices and events leave as signals carrying the control's name.
 */
#include "platform/com/qt/container.h"

#include "platform/com/creation.h"
#include "platform/com/olecolor.h"

#include <QPalette>

namespace com {

// The site of one control: answers for the container and names the control in its notices.
class ControlContainer::Site final : public ContainerSite {
public:
    Site(ControlContainer& container, const QString& name) : container_(container), name_(name) {}

    bool userMode() const override { return container_.userMode_; }
    std::uint32_t ambientBackColor() const override { return container_.backColor_; }
    void onChanged(DispId id) override { Q_EMIT container_.propertyChanged(name_, id); }
    // The container vetoes no change of a property.
    bool onRequestEdit(DispId) override { return true; }
    void onPosRectChange(const QRect& rect) override {
        // Looked up by name at each call: while place is still running the record is not yet in
        // placed_, and a request made then changes nothing.
        if (Ptr<Control> c = container_.control(name_); c && c->window()) c->window()->setGeometry(rect);
    }
    void onControlInfoChanged() override {}

private:
    ControlContainer& container_;
    QString name_;
};

namespace {

QColor oleToColor(std::uint32_t ole) {
    // A colour that cannot be translated falls back to 0x00C8D0D4; with red in the low byte that
    // is 212, 208, 200, the button face.
    const std::uint32_t c = TranslateOleColor(ole).value_or(0x00C8D0D4u);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

} // namespace

ControlContainer::ControlContainer(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    // Brings the default colour into the palette; no control is placed yet, so none is told.
    setAmbientBackColor(backColor_);
}

ControlContainer::~ControlContainer() {
    // Done here because ~QWidget deletes the child windows only after placed_ is gone.
    for (auto& p : placed_) release(*p);
}

Ptr<Control> ControlContainer::add(const QString& className, const QString& name, const QRect& rect, QString* message) {
    Ptr<Unknown> object;
    const HRESULT r = createInstance(className, Control::iid(), &object, message);
    if (FAILED(r) || !object) return {};
    Ptr<Control> control = query<Control>(object.get());
    if (!control) return {};
    place(control, name, rect);
    return control;
}

void ControlContainer::place(const Ptr<Control>& control, const QString& name, const QRect& rect) {
    // A name stands for one control, so an earlier holder is released first.
    remove(name);
    auto p = std::make_unique<Placed>();
    p->name = name;
    p->control = control;
    p->site = std::make_unique<Site>(*this, name);
    // The site comes before initNew and createWindow, so that the control can already ask for the
    // ambient values in both.
    control->setClientSite(p->site.get());
    control->initNew();
    p->sink = make<EventSink>();
    connect(p->sink.get(), &EventSink::fired, this,
            [this, name](int dispid, Args& args) { Q_EMIT controlEvent(name, dispid, args); });
    control->advise(IID_IDispatch, Ptr<Dispatch>(p->sink.get()), &p->cookie);
    if (QWidget* w = control->createWindow(this, rect)) {
        w->setObjectName(name);
        w->show();
    }
    placed_.push_back(std::move(p));
}

bool ControlContainer::remove(const QString& name) {
    for (auto it = placed_.begin(); it != placed_.end(); ++it) {
        if ((*it)->name == name) {
            // Released before the erase, which destroys the site the control still points to.
            release(**it);
            placed_.erase(it);
            return true;
        }
    }
    return false;
}

// Unadvised first, so that events raised during the teardown no longer reach controlEvent. The
// site is taken away last because the control may live on in a caller's Ptr.
void ControlContainer::release(Placed& p) {
    p.control->unadvise(IID_IDispatch, p.cookie);
    p.control->destroyWindow();
    p.control->setClientSite(nullptr);
    p.control.reset();
}

Ptr<Control> ControlContainer::control(const QString& name) const {
    for (const auto& p : placed_)
        if (p->name == name) return p->control;
    return {};
}

QStringList ControlContainer::names() const {
    QStringList r;
    for (const auto& p : placed_) r << p->name;
    return r;
}

void ControlContainer::setUserMode(bool userMode) {
    if (userMode_ == userMode) return;
    userMode_ = userMode;
    tellAll(DISPID_AMBIENT_USERMODE);
}

void ControlContainer::setAmbientBackColor(std::uint32_t oleColor) {
    // No early return for an equal value as in setUserMode: the constructor passes backColor_
    // itself and relies on the palette being set.
    backColor_ = oleColor;
    QPalette pal = palette();
    pal.setColor(QPalette::Window, oleToColor(oleColor));
    setPalette(pal);
    tellAll(DISPID_AMBIENT_BACKCOLOR);
}

// Passes only the id, so the new value must be stored beforehand. A control must not add or remove
// controls in answer, as that would upset the loop.
void ControlContainer::tellAll(DispId ambient) {
    for (const auto& p : placed_) p->control->onAmbientPropertyChange(ambient);
}

} // namespace com
