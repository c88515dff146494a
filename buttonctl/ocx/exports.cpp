// The four exports of the control library, and its start and end.

#include "buttonctl/control/vorlomodule.h"
#include "buttonctl/pages/vorlopages.h"
#include "platform/forms/qt/qt_dialogs.h"
#include "platform/shell/qt/qt_shell.h"

namespace {

// The desktop services of the controls and their pages, for hosts of any kind: the library has its
// own copy of each service, which no host installs.
forms::QtMessageBoxes messageBoxes;
forms::QtFileDialogs fileDialogs;
forms::QtColorDialogs colorDialogs;
shell::QtDocumentOpener documentOpener;
shell::QtHelpViewer helpViewer;

struct Lebenszeit {
    Lebenszeit() {
        if (!forms::messageBoxService()) forms::setMessageBoxService(&messageBoxes);
        forms::setFileDialogService(&fileDialogs);
        forms::setColorDialogService(&colorDialogs);
        shell::setDocumentOpener(&documentOpener);
        shell::setHelpViewer(&helpViewer);
        CVorloModule::InitInstance();
        CVorloPages::Install();
    }
    ~Lebenszeit() {
        CVorloPages::Uninstall();
        CVorloModule::ExitInstance();
        shell::setHelpViewer(nullptr);
        shell::setDocumentOpener(nullptr);
        forms::setColorDialogService(nullptr);
        forms::setFileDialogService(nullptr);
        if (forms::messageBoxService() == &messageBoxes) forms::setMessageBoxService(nullptr);
    }
} lebenszeit;

} // namespace

COM_EXPORT com::HRESULT DllRegisterServer() { return CVorloModule::RegisterServer(); }
COM_EXPORT com::HRESULT DllUnregisterServer() { return CVorloModule::UnregisterServer(); }
COM_EXPORT com::HRESULT DllGetClassObject(const com::Guid* clsid, const com::Guid* iid, void** object) {
    if (!clsid || !iid) return com::E_POINTER;
    const com::HRESULT page = CVorloPages::GetClassObject(*clsid, *iid, object);
    if (page != com::CLASS_E_CLASSNOTAVAILABLE) return page;
    return CVorloModule::GetClassObject(*clsid, *iid, object);
}
COM_EXPORT com::HRESULT DllCanUnloadNow() { return CVorloModule::CanUnloadNow(); }
