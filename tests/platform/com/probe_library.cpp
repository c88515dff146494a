// probe.ocx: a control library of one class, as small as the object layer allows. Its class holds
// a number (Value) and adds to it (Add).
#include "platform/com/dispatch.h"
#include "platform/com/factory.h"
#include "platform/com/registration.h"
#include "platform/registry/registry.h"
#include "tests/platform/com/probe_ids.h"

#include <array>
#include <atomic>

namespace {

using namespace com;

// Objects and factories alive, and locks of the server: the library may go when all are 0.
std::atomic<int> alive{0};
std::atomic<int> locks{0};

class Probe : public Dispatch {
public:
    // Counting in constructor and destructor ties the number to the object's life, whichever
    // reference is the last to go.
    Probe() { ++alive; }
    ~Probe() override { --alive; }

    void* QueryInterface(const Guid& iid) override {
        if (iid == IID_IDispatch) {
            AddRef();
            return static_cast<Dispatch*>(this);
        }
        return Dispatch::QueryInterface(iid);
    }
    HRESULT invoke(DispId id, Invoke kind, Args& args, Variant* result) override {
        // The table is shared by all probes, so the object has to go along with each call.
        return table().invoke(*this, id, kind, args, result);
    }
    HRESULT idOfName(const QString& name, DispId* id) override { return table().idOfName(name, id); }

    std::int32_t Value() const { return value_; }
    void SetValue(std::int32_t v) { value_ = v; }

private:
    static HRESULT add(Probe& p, Args& args, Variant& result) {
        std::int32_t amount = 0;
        HRESULT error = S_OK;
        // Leaves before value_ is touched, so an amount that cannot be converted changes nothing.
        if (!argument(args, 0, amount, error)) return error;
        p.value_ += amount;
        // Answers the new total, not the amount: with Value at 5, Add(3) returns 8.
        result = Variant(p.value_);
        return S_OK;
    }
    static const MemberTable<Probe>& table() {
        static constexpr std::array<Param, 1> addParams{{{"amount", VType::I4}}};
        static const std::array<Member<Probe>, 2> rows{{
            {probe::kValue,
             "Value",
             MemberKind::Property,
             VType::I4,
             0,
             {},
             getterOf<Probe, &Probe::Value>,
             setterOf<Probe, &Probe::SetValue>},
            {probe::kAdd, "Add", MemberKind::Method, VType::I4, 0, addParams, nullptr, nullptr, &Probe::add},
        }};
        static const MemberTable<Probe> t(rows);
        return t;
    }

    std::int32_t value_ = 0;
};

class Factory : public ClassFactory {
public:
    Factory() { ++alive; }
    ~Factory() override { --alive; }

    void* QueryInterface(const Guid& iid) override {
        if (iid == IID_IClassFactory) {
            AddRef();
            return static_cast<ClassFactory*>(this);
        }
        return ClassFactory::QueryInterface(iid);
    }
    HRESULT createInstance(const Guid& iid, void** object) override {
        // p holds the new object only for this call, while QueryInterface gives the caller a
        // reference of its own. If the interface is refused, p is the last holder and the probe is
        // destroyed on return.
        const Ptr<Probe> p = make<Probe>();
        *object = p->QueryInterface(iid);
        return *object ? S_OK : E_NOINTERFACE;
    }
    HRESULT lockServer(bool lock) override {
        // Callers must pair every lock with an unlock, since the library may be unloaded only at
        // exactly 0.
        locks += lock ? 1 : -1;
        return S_OK;
    }
};

ModuleInfo module() {
    ModuleInfo m;
    // The address of a variable in this library leads to the library's own file; one from the host
    // program would register the program instead.
    m.path = modulePathOf(&alive);
    m.typeLib = {Guid::of(probe::kLibId), QString::fromLatin1(probe::kLibName), 1, 0, QStringLiteral("/tmp")};
    ClassInfo c;
    c.clsid = Guid::of(probe::kClsid);
    c.className = QString::fromLatin1(probe::kClassName);
    c.typeName = QStringLiteral("Probe Control");
    c.progId = QString::fromLatin1(probe::kProgId);
    c.miscStatus = 0x20191;
    c.toolboxBitmap = m.path + QStringLiteral(", 1");
    // The class names its category only by GUID; the description is given once for the module
    // below.
    c.categories = {Guid::of(probe::kCategory)};
    m.classes = {c};
    m.categories = {{Guid::of(probe::kCategory), QStringLiteral("Probe controls")}};
    return m;
}

} // namespace

COM_EXPORT HRESULT DllGetClassObject(const Guid* clsid, const Guid* iid, void** object) {
    // Checked first because the next step already writes through object, so that a caller finds
    // null after any later failure.
    if (!clsid || !iid || !object) return E_POINTER;
    *object = nullptr;
    if (*clsid != Guid::of(probe::kClsid)) return CLASS_E_CLASSNOTAVAILABLE;
    // f lets go of the factory at the end; it lives on only through the reference that
    // QueryInterface handed out.
    const Ptr<Factory> f = make<Factory>();
    *object = f->QueryInterface(*iid);
    return *object ? S_OK : E_NOINTERFACE;
}

COM_EXPORT HRESULT DllCanUnloadNow() { return alive == 0 && locks == 0 ? S_OK : S_FALSE; }

// This library holds a registry of its own (its copy of the static libraries), which keeps the
// file it first used; the tests give every case a configuration folder of its own.
COM_EXPORT HRESULT DllRegisterServer() {
    // Has to come before the registration, or the entries could go to the file of an earlier test
    // case.
    registry::useFile();
    return registerModule(module());
}

COM_EXPORT HRESULT DllUnregisterServer() {
    // Needed here as well, because unregistering may be the first call under a new configuration
    // folder.
    registry::useFile();
    return unregisterModule(module());
}
