#pragma once

#include "platform/com/dispatch.h"

#include <QObject>

#include <cstdint>
#include <vector>

namespace com {

// The outgoing events of one object: sinks are dispatch objects that a container advises; an
// event is a method call on every sink, by the event's number.
class ConnectionPoint {
public:
    // The cookie names the connection for unadvise; CONNECT_E_CANNOTCONNECT for a null sink.
    HRESULT advise(const Ptr<Dispatch>& sink, std::uint32_t* cookie);
    // CONNECT_E_NOCONNECTION for a cookie that names no connection.
    HRESULT unadvise(std::uint32_t cookie);
    // Calls every sink advised when the event began; a sink may unadvise itself or others meanwhile.
    void fire(DispId id, Args args = {}) const;
    bool empty() const { return sinks_.empty(); }

private:
    struct Connection {
        std::uint32_t cookie;
        Ptr<Dispatch> sink;
    };
    std::vector<Connection> sinks_;
    std::uint32_t next_ = 1;
};

// Objects with outgoing interfaces: the connection for an event interface by its id.
class ConnectionPointContainer : public virtual Unknown {
public:
    static const Guid& iid() { return IID_IConnectionPointContainer; }
    virtual HRESULT advise(const Guid& eventInterface, const Ptr<Dispatch>& sink, std::uint32_t* cookie) = 0;
    virtual HRESULT unadvise(const Guid& eventInterface, std::uint32_t cookie) = 0;
};

// A sink for C++ hosts: every event it receives comes out as the Qt signal `fired`, with its
// number and arguments (an argument passed by reference can be changed by a handler).
class EventSink : public QObject, public Dispatch {
    Q_OBJECT
public:
    EventSink() = default;
    void* QueryInterface(const Guid& iid) override;
    HRESULT invoke(DispId id, Invoke kind, Args& args, Variant* result) override;
    HRESULT idOfName(const QString&, DispId*) override { return DISP_E_UNKNOWNNAME; }

Q_SIGNALS:
    void fired(int dispid, com::Args& args);
};

} // namespace com
