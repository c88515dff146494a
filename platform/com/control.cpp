/*
 * Answers interface queries for a control and links it to its container: sinks join through advise
 * and receive what fireEvent sends, while property notices go to the site, if one is set.
 */
#include "platform/com/control.h"

namespace com {

void* Control::QueryInterface(const Guid& iid) {
    if (iid == IID_IDispatch || iid == dispatchInterface()) {
        AddRef();
        // Each branch returns the pointer type its caller casts the void pointer back to; base
        // subobjects can lie at different addresses, so the casts matter.
        return static_cast<Dispatch*>(this);
    }
    if (iid == IID_IOleObject) {
        AddRef();
        return this;
    }
    if (iid == IID_IConnectionPointContainer) {
        AddRef();
        return static_cast<ConnectionPointContainer*>(this);
    }
    return Unknown::QueryInterface(iid);
}

void Control::setClientSite(ContainerSite* site) { site_ = site; }

void Control::onAmbientPropertyChange(DispId) {}

HRESULT Control::doVerb(int, QWidget*) { return OLEOBJ_S_INVALIDVERB; }

HRESULT Control::advise(const Guid& which, const Ptr<Dispatch>& sink, std::uint32_t* cookie) {
    // The generic dispatch id is accepted as well as the control's own event interface.
    if (which != eventInterface() && which != IID_IDispatch) return CONNECT_E_CANNOTCONNECT;
    return events_.advise(sink, cookie);
}

HRESULT Control::unadvise(const Guid& which, std::uint32_t cookie) {
    if (which != eventInterface() && which != IID_IDispatch) return CONNECT_E_NOCONNECTION;
    return events_.unadvise(cookie);
}

void Control::fireEvent(DispId id, Args args) const { events_.fire(id, std::move(args)); }

void Control::boundPropertyChanged(DispId id) const {
    if (site_) site_->onChanged(id);
}

bool Control::boundPropertyRequestEdit(DispId id) const { return site_ ? site_->onRequestEdit(id) : true; }

} // namespace com
