#include "buttonctl/pages/vorlopages.h"

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorlomodule.h"
#include "buttonctl/pages/aboutdlg.h"
#include "buttonctl/pages/vorloproppage.h"

#include "platform/com/creation.h"
#include "platform/com/factory.h"
#include "platform/com/registration.h"

namespace {

// Makes general pages, or (made for the base class) nothing at all.
class PageFactory final : public com::ClassFactory {
public:
    explicit PageFactory(bool creatable) : creatable_(creatable) {}
    void* QueryInterface(const com::Guid& iid) override {
        if (iid == com::IID_IClassFactory) {
            AddRef();
            return static_cast<com::ClassFactory*>(this);
        }
        return Unknown::QueryInterface(iid);
    }
    com::HRESULT createInstance(const com::Guid& iid, void** object) override {
        if (!object) return com::E_POINTER;
        *object = nullptr;
        if (!creatable_) return com::E_FAIL;
        com::Ptr<CVorloPropPage> page = com::make<CVorloPropPage>();
        *object = page->QueryInterface(iid);
        return *object ? com::S_OK : com::E_NOINTERFACE;
    }
    com::HRESULT lockServer(bool lock) override {
        CVorloModule::LockServer(lock);
        return com::S_OK;
    }

private:
    bool creatable_;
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
    com::Ptr<PageFactory> factory = com::make<PageFactory>(clsid == CLSID_VorloPropPage);
    *object = factory->QueryInterface(iid);
    return *object ? com::S_OK : com::E_NOINTERFACE;
}

void CVorloPages::Install() {
    com::registerClassObject(CLSID_VorloPropPage, com::make<PageFactory>(true));
    CVorloModule::SetAboutBox(&aboutBox);
}

void CVorloPages::Uninstall() {
    if (CVorloModule::AboutBox() == &aboutBox) CVorloModule::SetAboutBox(nullptr);
    com::registerClassObject(CLSID_VorloPropPage, nullptr);
}

com::HRESULT RegisterCategory(const com::Guid& catid, const QString& description) {
    return com::registerCategory(catid, description);
}

com::HRESULT RegisterClassInCategory(const com::Guid& clsid, const com::Guid& catid) {
    return com::registerClassInCategory(clsid, catid);
}
