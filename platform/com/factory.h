#pragma once

#include "platform/com/result.h"
#include "platform/com/unknown.h"

namespace com {

// Makes the objects of one class; a library hands one out per class from DllGetClassObject.
class ClassFactory : public virtual Unknown {
public:
    static const Guid& iid() { return IID_IClassFactory; }
    // A new object's interface iid, with one reference for the caller, into *object.
    virtual HRESULT createInstance(const Guid& iid, void** object) = 0;
    // Keeps the library loaded while locked.
    virtual HRESULT lockServer(bool lock) = 0;
};

// The factory of a library's class: it answers for the factory interface and counts its locks in
// the library's count (Lock); objects of Object are made by createInstance.
template <void (*Lock)(bool)> class LibraryFactory : public ClassFactory {
public:
    void* QueryInterface(const Guid& iid) override {
        if (iid == IID_IClassFactory) {
            AddRef();
            return static_cast<ClassFactory*>(this);
        }
        return Unknown::QueryInterface(iid);
    }
    HRESULT lockServer(bool lock) override {
        Lock(lock);
        return S_OK;
    }
};

template <class Object, void (*Lock)(bool)> class ObjectFactory final : public LibraryFactory<Lock> {
public:
    HRESULT createInstance(const Guid& iid, void** object) override {
        if (!object) return E_POINTER;
        Ptr<Object> made = make<Object>();
        *object = made->QueryInterface(iid);
        return *object ? S_OK : E_NOINTERFACE;
    }
};

// The four exports of a control library, with C linkage and these names.
extern "C" {
using DllGetClassObjectFn = HRESULT (*)(const Guid* clsid, const Guid* iid, void** object);
using DllCanUnloadNowFn = HRESULT (*)();
using DllRegisterServerFn = HRESULT (*)();
using DllUnregisterServerFn = HRESULT (*)();
}
inline constexpr char kDllGetClassObject[] = "DllGetClassObject";
inline constexpr char kDllCanUnloadNow[] = "DllCanUnloadNow";
inline constexpr char kDllRegisterServer[] = "DllRegisterServer";
inline constexpr char kDllUnregisterServer[] = "DllUnregisterServer";

// Marks a function as exported from a library built with hidden symbols.
#define COM_EXPORT extern "C" __attribute__((visibility("default")))

} // namespace com
