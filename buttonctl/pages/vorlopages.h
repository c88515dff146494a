#pragma once

#include "platform/com/guid.h"
#include "platform/com/result.h"

// The dialogs of the library as the library serves them: the class factories of the general page
// (and of the page base class, which makes nothing), and the about box of the control.
class CVorloPages {
public:
    // The factory of a page class, for the library's DllGetClassObject; CLASS_E_CLASSNOTAVAILABLE
    // for any other class.
    static com::HRESULT GetClassObject(const com::Guid& clsid, const com::Guid& iid, void** object);
    // The general page is served to the frames of this process too, and the control shows the
    // about box; until Uninstall.
    static void Install();
    static void Uninstall();
};
