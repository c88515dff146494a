// The four exports of the control library, and its start and end.

#include "buttonctl/control/vorlomodule.h"
#include "platform/forms/qt/qt_dialogs.h"

namespace {

// The message boxes of the controls, for hosts of any kind: the library has its own copy of the
// message box service, which no host installs.
forms::QtMessageBoxes messageBoxes;

struct Lebenszeit {
    Lebenszeit() {
        if (!forms::messageBoxService()) forms::setMessageBoxService(&messageBoxes);
        CVorloModule::InitInstance();
    }
    ~Lebenszeit() {
        CVorloModule::ExitInstance();
        if (forms::messageBoxService() == &messageBoxes) forms::setMessageBoxService(nullptr);
    }
} lebenszeit;

} // namespace

COM_EXPORT com::HRESULT DllRegisterServer() { return CVorloModule::RegisterServer(); }
COM_EXPORT com::HRESULT DllUnregisterServer() { return CVorloModule::UnregisterServer(); }
COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid* clsid, const com::Guid* iid, void** object) {
    if (!clsid || !iid) return com::E_POINTER;
    return CVorloModule::GetClassObject(*clsid, *iid, object);
}
COM_EXPORT com::HRESULT DllCanUnloadNow() { return CVorloModule::CanUnloadNow(); }
