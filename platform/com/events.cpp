/*
 * Passes an object's events to its advised sinks as method calls, and on the receiving side turns
 * such a call into a Qt signal.
 */
#include "platform/com/events.h"

namespace com {

HRESULT ConnectionPoint::advise(const Ptr<Dispatch>& sink, std::uint32_t* cookie) {
    if (!sink) return CONNECT_E_CANNOTCONNECT;
    // Cookies count up from 1 and belong to the connection: a sink advised twice gets two and is
    // called twice per event.
    const std::uint32_t c = next_++;
    sinks_.push_back({c, sink});
    if (cookie) *cookie = c;
    return S_OK;
}

HRESULT ConnectionPoint::unadvise(std::uint32_t cookie) {
    for (auto it = sinks_.begin(); it != sinks_.end(); ++it) {
        if (it->cookie == cookie) {
            sinks_.erase(it);
            return S_OK;
        }
    }
    return CONNECT_E_NOCONNECTION;
}

void ConnectionPoint::fire(DispId id, Args args) const {
    if (sinks_.empty()) return;
    // The sinks hold references of their own while the event runs: a handler may unadvise.
    const std::vector<Connection> now = sinks_;
    // The sinks share one argument list, so a later one sees what an earlier one replaced; their
    // results are ignored.
    for (const Connection& c : now) c.sink->invoke(id, Invoke::Method, args, nullptr);
}

void* EventSink::QueryInterface(const Guid& iid) {
    if (iid == IID_IDispatch) {
        AddRef();
        return static_cast<Dispatch*>(this);
    }
    return Dispatch::QueryInterface(iid);
}

HRESULT EventSink::invoke(DispId id, Invoke, Args& args, Variant*) {
    Q_EMIT fired(id, args);
    return S_OK;
}

} // namespace com
