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
