/*
 * Keeps the process-wide counts that decide whether the library may be unloaded, and describes the
 * library for registration. Controls count themselves through CGdiPlusInit and locks go through
 * LockServer; CanUnloadNow looks at both. Registering and unregistering start from the same Info,
 * so they cover the same classes and categories. InitInstance and ExitInstance frame the life of
 * the shared render cache.
 */
#include "buttonctl/control/vorlomodule.h"

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/render/btnmorpho.h"
#include "platform/forms/installed.h"
#include "platform/shell/help.h"
#include "platform/shell/opendocument.h"

#include <QFileInfo>

#include <atomic>
#include <tuple>

namespace {

std::atomic<int> gdiUsers{0};
std::atomic<bool> gdiStarted{false};
std::atomic<int> serverLocks{0};

} // namespace

void CGdiPlusInit::AddUser() {
    // The old value is tested here and the new one in RemoveUser, so only the steps 0 to 1 and 1
    // to 0 switch the mark. Each AddUser needs exactly one RemoveUser.
    if (gdiUsers++ == 0) gdiStarted = true;
}

void CGdiPlusInit::RemoveUser() {
    if (--gdiUsers == 0) gdiStarted = false;
}

int CGdiPlusInit::Users() { return gdiUsers; }
bool CGdiPlusInit::Started() { return gdiStarted; }

// The address of a function of this code finds the file it was loaded from, which need not be the
// host program.
QString CVorloModule::ModulePath() { return com::modulePathOf(reinterpret_cast<const void*>(&CVorloModule::Info)); }

QString CVorloModule::HelpPath() {
    const QString module = ModulePath();
    // Keeps the slash: "/opt/b/x.so" gives "/opt/b/bevelio.chm". Without a slash the index is -1,
    // so nothing is kept and the bare file name remains.
    return module.left(module.lastIndexOf(u'/') + 1) + QStringLiteral("bevelio.chm");
}

com::ModuleInfo CVorloModule::Info() {
    com::ModuleInfo m;
    m.path = ModulePath();
    m.typeLib.libid = LIBID_VORLOLib4;
    m.typeLib.name = QStringLiteral("VORLOLib4");
    m.typeLib.major = 7;
    m.typeLib.minor = 12;
    m.typeLib.helpDir = QFileInfo(m.path).absolutePath();
    com::ClassInfo c;
    c.clsid = CLSID_Vorlo;
    c.className = QStringLiteral("Vorlo");
    c.typeName = QStringLiteral("Vorlo Control");
    c.progId = QStringLiteral("VORLO.VorloCtrl.4");
    c.control = true;
    // recompose on resize, can't link inside, inside-out, activate when visible, set client site first
    c.miscStatus = 0x20191;
    c.toolboxBitmap = m.path + QStringLiteral(", 1");
    c.categories = {CATID_SafeForScripting, CATID_SafeForInitializing};
    m.classes.push_back(c);
    // The general page, and the base class of the pages, which makes nothing.
    for (const auto& [clsid, name, progId] :
         {std::tuple{CLSID_VorloPropPage, "VorloPropPage", "VORLO.VorloPropPage.4"},
          std::tuple{CLSID_COlePropertyPageEnh, "COlePropertyPageEnh", "Vorlo.COlePropertyPageEnh"}}) {
        // These classes are registered here but refused by GetClassObject below; DllGetClassObject
        // asks CVorloPages first and comes here only for a class the pages do not know.
        com::ClassInfo page;
        page.clsid = clsid;
        page.typeName = QString::fromLatin1(name);
        page.progId = QString::fromLatin1(progId);
        page.control = false;
        m.classes.push_back(page);
    }
    m.categories = {{CATID_SafeForScripting, QStringLiteral("Controls that are safely scriptable")},
                    {CATID_SafeForInitializing, QStringLiteral("Controls safely initializable from persistent data")}};
    return m;
}

com::HRESULT CVorloModule::RegisterServer() { return com::registerModule(Info()); }
com::HRESULT CVorloModule::UnregisterServer() { return com::unregisterModule(Info()); }

com::HRESULT CVorloModule::GetClassObject(const com::Guid& clsid, const com::Guid& iid, void** object) {
    if (!object) return com::E_POINTER;
    *object = nullptr;
    // The result is already null at this point, so a caller that ignores the error code finds no
    // stale pointer.
    if (clsid != CLSID_Vorlo) return com::CLASS_E_CLASSNOTAVAILABLE;
    // The factory gets LockServer as its template argument, so its locks land in the same count
    // that CanUnloadNow reads.
    auto factory = com::make<com::ObjectFactory<CVorloCtrl, &CVorloModule::LockServer>>();
    *object = factory->QueryInterface(iid);
    return *object ? com::S_OK : com::E_NOINTERFACE;
}

// Calls must come in pairs. An unlock without a lock takes the count to -1, and CanUnloadNow,
// which tests for exactly 0, then answers S_FALSE.
void CVorloModule::LockServer(bool lock) { serverLocks += lock ? 1 : -1; }

com::HRESULT CVorloModule::CanUnloadNow() {
    return CGdiPlusInit::Users() == 0 && serverLocks == 0 ? com::S_OK : com::S_FALSE;
}

void CVorloModule::InitInstance() {
    // The shared cache exists before the library's start is over, so that it still exists when the
    // library's end empties it: statics end in the reverse order of their making.
    CRenderCache::List();
}

// Called from the destructor of the static object in exports.cpp, after the pages are uninstalled.
void CVorloModule::ExitInstance() { CRenderCache::Clear(); }

void CVorloModule::ShowHelp(QWidget*, unsigned context) { shell::showHelp(HelpPath(), context); }

bool CVorloModule::OpenDocument(QWidget*, const QString& path) { return shell::openDocument(path); }

void CVorloModule::SetAboutBox(CAboutBoxHook* hook) { forms::Installed<CAboutBoxHook>::set(hook); }

CAboutBoxHook* CVorloModule::AboutBox() { return forms::Installed<CAboutBoxHook>::get(); }
