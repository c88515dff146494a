#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/events.h"
#include "platform/com/propertybag.h"
#include "platform/com/site.h"

#include <QRect>

#include <optional>
#include <vector>

class QWidget;

namespace com {

// Base of a control: an object with a dispatch interface, one outgoing event interface, a
// container site and, while it is in place active, a window of its own inside the container's
// window. The base keeps what every control shares (site, events, modified flag); the control
// itself makes its window and holds its properties.
class Control : public Dispatch, public ConnectionPointContainer {
public:
    // What a container asks for to place the object as a control.
    static const Guid& iid() { return IID_IOleObject; }
    void* QueryInterface(const Guid& iid) override;

    // The container; null detaches the control. The site must outlive the control or be cleared.
    void setClientSite(ContainerSite* site);
    ContainerSite* clientSite() const { return site_; }
    // The ambient user mode: run mode (true) without a site.
    bool userMode() const { return site_ ? site_->userMode() : true; }
    // The container tells that an ambient property changed (DISPID_AMBIENT_USERMODE, ...).
    virtual void onAmbientPropertyChange(DispId id);

    // Initialises a control that has no stored properties: every property takes its default.
    virtual void initNew() = 0;
    // Persistence: the control saves its properties into a stream of bytes or a property bag and
    // loads them from one. A load of damaged data fails and changes nothing of the control.
    virtual HRESULT loadStream(QByteArrayView) { return E_NOTIMPL; }
    virtual HRESULT saveStream(QByteArray&) { return E_NOTIMPL; }
    virtual HRESULT loadBag(const PropertyBag&) { return E_NOTIMPL; }
    virtual HRESULT saveBag(PropertyBag&) { return E_NOTIMPL; }
    // In-place activation: the control makes its window as a child of parent at rect (pixels).
    // The container may delete the window; the control notices and has no window from then on.
    virtual QWidget* createWindow(QWidget* parent, const QRect& rect) = 0;
    // The control's window, null while it has none.
    virtual QWidget* window() const = 0;
    // Removes the window (deactivation); the object lives on.
    virtual void destroyWindow() = 0;

    // The type information of the control's class: its members and its events, in table order.
    virtual std::span<const MemberInfo> memberInfo() const = 0;
    virtual std::span<const EventInfo> eventInfo() const = 0;

    // Per-property browsing in a design environment: the property page that edits a property,
    // the values a browser offers for it (text and cookie), the value a chosen cookie stands for,
    // and the text shown for its current value (nullopt: the browser shows the value itself).
    struct Predefined {
        QString text;
        std::int32_t cookie;
    };
    virtual std::optional<Guid> propertyPage(DispId) const { return std::nullopt; }
    virtual std::vector<Predefined> predefinedStrings(DispId) const { return {}; }
    virtual std::optional<Variant> predefinedValue(DispId, std::int32_t) const { return std::nullopt; }
    virtual std::optional<QString> displayString(DispId) { return std::nullopt; }
    // The property pages that edit the whole object, in the order a frame shows them.
    virtual std::vector<Guid> propertyPages() const { return {}; }

    // A verb of the object, run on the container's request; parent is the container's window.
    // OLEOBJ_S_INVALIDVERB for a verb the object does not know.
    static constexpr int OLEIVERB_PROPERTIES = -7;
    virtual HRESULT doVerb(int verb, QWidget* parent);

    HRESULT advise(const Guid& eventInterface, const Ptr<Dispatch>& sink, std::uint32_t* cookie) override;
    HRESULT unadvise(const Guid& eventInterface, std::uint32_t cookie) override;

    // Calls the event with that number on every advised sink.
    void fireEvent(DispId id, Args args = {}) const;
    // Tells the container that a bound property changed.
    void boundPropertyChanged(DispId id) const;
    // Asks the container whether a request-edit property may change; true without a site.
    bool boundPropertyRequestEdit(DispId id) const;
    void setModifiedFlag(bool modified = true) { modified_ = modified; }
    bool isModified() const { return modified_; }

protected:
    Control() = default;
    ~Control() override = default;
    // The id of the control's class, of its dispatch interface and of its event interface.
    virtual const Guid& classId() const = 0;
    virtual const Guid& dispatchInterface() const = 0;
    virtual const Guid& eventInterface() const = 0;

private:
    ContainerSite* site_ = nullptr;
    ConnectionPoint events_;
    bool modified_ = false;
};

} // namespace com
