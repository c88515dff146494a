/*
 * Supplies the class factories of the property pages and connects the general page and the about
 * box to the running process. GetClassObject makes a fresh factory for each request, while Install
 * registers one of its own and Uninstall undoes both steps of Install.
 */
#include "buttonctl/pages/vorlopages.h"

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorlomodule.h"
#include "buttonctl/pages/aboutdlg.h"
#include "buttonctl/pages/vorloproppage.h"

#include "platform/com/creation.h"
#include "platform/com/factory.h"

namespace {

using PageFactory = com::ObjectFactory<CVorloPropPage, &CVorloModule::LockServer>;

// The base class of the pages is registered, but it makes nothing.
class BaseFactory final : public com::LibraryFactory<&CVorloModule::LockServer> {
public:
    com::HRESULT createInstance(const com::Guid&, void** object) override {
        if (object) *object = nullptr;
        return com::E_FAIL;
    }
};

class AboutBox final : public CAboutBoxHook {
public:
    void ShowAboutBox(QWidget* parent) override { CAboutDlg(parent).exec(); }
} aboutBox;

} // namespace

com::HRESULT CVorloPages::GetClassObject(const com::Guid& clsid, const com::Guid& iid, void** object) {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    if (clsid != CLSID_VorloPropPage && clsid != CLSID_COlePropertyPageEnh) return com::CLASS_E_CLASSNOTAVAILABLE;
    // The local pointer holds the factory only for this call; the caller's reference comes from
    // QueryInterface. For an unknown interface the factory is therefore released on return and
    // *object stays null.
    const com::Ptr<com::ClassFactory> factory = clsid == CLSID_VorloPropPage
                                                    ? com::Ptr<com::ClassFactory>(com::make<PageFactory>())
                                                    : com::Ptr<com::ClassFactory>(com::make<BaseFactory>());
    *object = factory->QueryInterface(iid);
    return *object ? com::S_OK : com::E_NOINTERFACE;
}

void CVorloPages::Install() {
    com::registerClassObject(CLSID_VorloPropPage, com::make<PageFactory>());
    CVorloModule::SetAboutBox(&aboutBox);
}

void CVorloPages::Uninstall() {
    // The hook is cleared only while it is still this one, so an about box set by someone else
    // after Install survives.
    if (CVorloModule::AboutBox() == &aboutBox) CVorloModule::SetAboutBox(nullptr);
    com::registerClassObject(CLSID_VorloPropPage, nullptr);
}
