#include "platform/com/creation.h"

#include "platform/com/factory.h"
#include "platform/com/registration.h"
#include "platform/registry/registry.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <unordered_map>

namespace com {

namespace {

using registry::Root;

constexpr Root kClasses = Root::ClassesRoot;

void say(QString* message, const QString& text) {
    if (message) *message = text;
}

// A library loaded by this process, with its four exports. It stays loaded until
// freeUnusedLibraries finds it unused; calls into it run outside the lock, and while one runs the
// library is pinned so that no other thread unloads it meanwhile.
struct Library {
    void* handle = nullptr;
    DllGetClassObjectFn getClassObject = nullptr;
    DllCanUnloadNowFn canUnloadNow = nullptr;
    DllRegisterServerFn registerServer = nullptr;
    DllUnregisterServerFn unregisterServer = nullptr;
    int pins = 0;
};

struct Libraries {
    std::mutex lock;
    std::map<QString, Library> loaded; // by the file's canonical path
};

Libraries& libraries() {
    static Libraries l;
    return l;
}

// Keeps a library loaded while a call into it runs.
class Pin {
public:
    Pin() = default;
    Pin(const Pin&) = delete;
    Pin& operator=(const Pin&) = delete;
    ~Pin() {
        if (!lib_) return;
        std::lock_guard<std::mutex> guard(libraries().lock);
        --lib_->pins;
    }
    void hold(Library* lib) {
        lib_ = lib;
        ++lib_->pins;
    }
    Library* operator->() const { return lib_; }

private:
    Library* lib_ = nullptr;
};

// Loads the library at path, or takes the one loaded before, and pins it.
HRESULT load(const QString& path, Pin& pin, QString* message) {
    const QFileInfo file(path);
    const QString key = file.exists() ? file.canonicalFilePath() : file.absoluteFilePath();
    Libraries& libs = libraries();
    std::lock_guard<std::mutex> guard(libs.lock);
    if (auto it = libs.loaded.find(key); it != libs.loaded.end()) {
        pin.hold(&it->second);
        return S_OK;
    }
    // An absolute name, so that the loader never searches its own folders for a bare file name.
    void* handle = dlopen(QFile::encodeName(file.absoluteFilePath()).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        say(message, QStringLiteral("Die Steuerelement-Bibliothek „%1“ lässt sich nicht laden: %2")
                         .arg(path, why ? QString::fromLocal8Bit(why) : QString()));
        return CO_E_DLLNOTFOUND;
    }
    Library lib;
    lib.handle = handle;
    lib.getClassObject = reinterpret_cast<DllGetClassObjectFn>(dlsym(handle, kDllGetClassObject));
    lib.canUnloadNow = reinterpret_cast<DllCanUnloadNowFn>(dlsym(handle, kDllCanUnloadNow));
    lib.registerServer = reinterpret_cast<DllRegisterServerFn>(dlsym(handle, kDllRegisterServer));
    lib.unregisterServer = reinterpret_cast<DllUnregisterServerFn>(dlsym(handle, kDllUnregisterServer));
    const char* missing = !lib.getClassObject     ? kDllGetClassObject
                          : !lib.canUnloadNow     ? kDllCanUnloadNow
                          : !lib.registerServer   ? kDllRegisterServer
                          : !lib.unregisterServer ? kDllUnregisterServer
                                                  : nullptr;
    if (missing) {
        dlclose(handle);
        say(message, QStringLiteral("Die Datei „%1“ ist keine Steuerelement-Bibliothek: ihr fehlt die Funktion „%2“.")
                         .arg(path, QLatin1String(missing)));
        return CO_E_ERRORINDLL;
    }
    pin.hold(&libs.loaded.emplace(key, lib).first->second);
    return S_OK;
}

std::optional<QString> defaultValue(const QString& path) {
    const std::optional<registry::Value> v = registry::queryValue(kClasses, path, {});
    if (!v || v->type != registry::Value::Type::String) return std::nullopt;
    return v->text;
}

// A name that can stand as one key directly under the root.
bool keyName(const QString& name) {
    return !name.isEmpty() && name.size() <= registry::kMaxKeyNameLength && !name.contains(QLatin1Char('\\'));
}

struct Version {
    int major = -1, minor = -1;
    auto operator<=>(const Version&) const = default;
};

std::optional<Version> versionOf(const QString& text) {
    const qsizetype dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0) return std::nullopt;
    bool ok1 = false, ok2 = false;
    Version v{text.left(dot).toInt(&ok1), text.mid(dot + 1).toInt(&ok2)};
    if (!ok1 || !ok2 || v.major < 0 || v.minor < 0) return std::nullopt;
    return v;
}

} // namespace

HRESULT clsidFromProgId(const QString& progId, Guid* clsid) {
    if (!keyName(progId)) return CO_E_CLASSSTRING;
    if (!registry::keyExists(kClasses, progId)) return REGDB_E_CLASSNOTREG;
    const std::optional<QString> text = defaultValue(progId + QStringLiteral("\\CLSID"));
    const std::optional<Guid> id = text ? Guid::parse(*text) : std::nullopt;
    if (!id || id->isNull()) return REGDB_E_CLASSNOTREG;
    if (clsid) *clsid = *id;
    return S_OK;
}

HRESULT clsidFromTypeName(const QString& typeName, Guid* clsid) {
    const qsizetype dot = typeName.indexOf(QLatin1Char('.'));
    if (dot <= 0 || dot == typeName.size() - 1 || typeName.indexOf(QLatin1Char('.'), dot + 1) >= 0 ||
        typeName.contains(QLatin1Char('\\')))
        return CO_E_CLASSSTRING;
    const QString lib = typeName.left(dot);
    const QString className = typeName.mid(dot + 1);

    // Of every registered version of a library of that name, the highest is asked.
    QString best;
    Version bestVersion;
    for (const QString& libid : registry::subKeys(kClasses, QStringLiteral("TypeLib"))) {
        const QString idKey = QStringLiteral("TypeLib\\") + libid;
        for (const QString& version : registry::subKeys(kClasses, idKey)) {
            const std::optional<Version> v = versionOf(version);
            if (!v || *v <= bestVersion) continue;
            const std::optional<QString> name = defaultValue(idKey + QLatin1Char('\\') + version);
            if (!name || name->compare(lib, Qt::CaseInsensitive) != 0) continue;
            best = idKey + QLatin1Char('\\') + version;
            bestVersion = *v;
        }
    }
    if (best.isEmpty()) return REGDB_E_CLASSNOTREG;
    const std::optional<registry::Value> v =
        registry::queryValue(kClasses, best + QStringLiteral("\\Classes"), className);
    const std::optional<Guid> id = v ? Guid::parse(v->text) : std::nullopt;
    if (!id || id->isNull()) return REGDB_E_CLASSNOTREG;
    if (clsid) *clsid = *id;
    return S_OK;
}

namespace {

struct LocalClasses {
    std::mutex lock;
    std::unordered_map<Guid, Ptr<ClassFactory>> factories;
};

LocalClasses& localClasses() {
    static LocalClasses l;
    return l;
}

Ptr<ClassFactory> localFactory(const Guid& clsid) {
    LocalClasses& l = localClasses();
    std::lock_guard<std::mutex> guard(l.lock);
    const auto it = l.factories.find(clsid);
    return it == l.factories.end() ? Ptr<ClassFactory>() : it->second;
}

// Asks the factory for an object with the interface iid; where() names what made it, asked only for
// the message of a failure.
template <class Where>
HRESULT make(ClassFactory& factory, const Guid& clsid, const Guid& iid, const Where& where, Ptr<Unknown>* object,
             QString* message) {
    // The object is asked for as Unknown: a pointer of another interface could not be held as one
    // here (the interfaces derive virtually from Unknown). Whether it has the interface iid is
    // asked of the object itself; its one count makes the two references one.
    void* pv = nullptr;
    HRESULT r = factory.createInstance(IID_IUnknown, &pv);
    Ptr<Unknown> made = SUCCEEDED(r) && pv ? Ptr<Unknown>::adopt(static_cast<Unknown*>(pv)) : Ptr<Unknown>();
    if (made && iid != IID_IUnknown) {
        if (made->QueryInterface(iid)) {
            made->Release();
        } else {
            r = E_NOINTERFACE;
            made.reset();
        }
    }
    if (!made) {
        if (r == E_NOINTERFACE) {
            say(message, QStringLiteral("Das Objekt der Klasse %1 aus „%2“ kennt die Schnittstelle %3 nicht.")
                             .arg(clsid.toString(), where(), iid.toString()));
        } else {
            say(message, QStringLiteral("Das Objekt der Klasse %1 aus „%2“ lässt sich nicht anlegen (Fehler %3).")
                             .arg(clsid.toString(), where(), resultText(FAILED(r) ? r : E_UNEXPECTED)));
        }
        return FAILED(r) ? r : E_UNEXPECTED;
    }
    *object = std::move(made);
    return S_OK;
}

} // namespace

void registerClassObject(const Guid& clsid, const Ptr<ClassFactory>& factory) {
    LocalClasses& l = localClasses();
    std::lock_guard<std::mutex> guard(l.lock);
    if (factory)
        l.factories[clsid] = factory;
    else
        l.factories.erase(clsid);
}

HRESULT createInstance(const Guid& clsid, const Guid& iid, Ptr<Unknown>* object, QString* message) {
    if (!object) return E_POINTER;
    object->reset();
    if (const Ptr<ClassFactory> own = localFactory(clsid)) {
        const auto here = [] { return modulePathOf(reinterpret_cast<const void*>(&localClasses)); };
        return make(*own, clsid, iid, here, object, message);
    }
    const std::optional<QString> path =
        defaultValue(QStringLiteral("CLSID\\") + clsid.toString() + QStringLiteral("\\InprocServer32"));
    if (!path || path->isEmpty()) {
        say(message, QStringLiteral("Die Klasse %1 ist nicht registriert.").arg(clsid.toString()));
        return REGDB_E_CLASSNOTREG;
    }
    Pin lib;
    if (const HRESULT r = load(*path, lib, message); FAILED(r)) return r;

    void* pv = nullptr;
    const HRESULT r = lib->getClassObject(&clsid, &IID_IClassFactory, &pv);
    if (FAILED(r) || !pv) {
        say(message, QStringLiteral("Die Steuerelement-Bibliothek „%1“ stellt die Klasse %2 nicht bereit (Fehler %3).")
                         .arg(*path, clsid.toString(), resultText(FAILED(r) ? r : E_UNEXPECTED)));
        return FAILED(r) ? r : CO_E_ERRORINDLL;
    }
    const Ptr<ClassFactory> factory = Ptr<ClassFactory>::adopt(static_cast<ClassFactory*>(pv));
    const auto library = [&] { return *path; };
    return make(*factory, clsid, iid, library, object, message);
}

HRESULT createInstance(const QString& name, const Guid& iid, Ptr<Unknown>* object, QString* message) {
    if (!object) return E_POINTER;
    object->reset();
    Guid clsid;
    // The message of a class that is found and cannot be made names the name it was asked by.
    auto byClass = [&] {
        const HRESULT r = createInstance(clsid, iid, object, message);
        if (FAILED(r) && message) *message = QStringLiteral("„%1“: %2").arg(name, *message);
        return r;
    };
    const HRESULT byProgId = clsidFromProgId(name, &clsid);
    if (SUCCEEDED(byProgId)) return byClass();
    const HRESULT byTypeName = clsidFromTypeName(name, &clsid);
    if (SUCCEEDED(byTypeName)) return byClass();
    if (byProgId == CO_E_CLASSSTRING && byTypeName == CO_E_CLASSSTRING) {
        say(message, QStringLiteral("„%1“ ist kein gültiger Typname.").arg(name));
        return CO_E_CLASSSTRING;
    }
    say(message, QStringLiteral("Der Typ „%1“ ist nicht registriert.").arg(name));
    return REGDB_E_CLASSNOTREG;
}

HRESULT registerServer(const QString& path, bool unregister, QString* message) {
    Pin lib;
    if (const HRESULT r = load(path, lib, message); FAILED(r)) return r;
    const HRESULT r = unregister ? lib->unregisterServer() : lib->registerServer();
    if (FAILED(r)) {
        // The code is the caller's to show: it is the result.
        say(message, (unregister ? QStringLiteral("Die Registrierung von „%1“ lässt sich nicht aufheben.")
                                 : QStringLiteral("„%1“ lässt sich nicht registrieren."))
                         .arg(path));
    }
    return r;
}

bool keepModuleLoaded(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0 || !info.dli_fname || !*info.dli_fname) return false;
    // The object is loaded already: the call only marks it as never to be unloaded. The handle
    // is not closed, since the object stays anyway.
    return dlopen(info.dli_fname, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE) != nullptr;
}

void freeUnusedLibraries() {
    Libraries& libs = libraries();
    std::lock_guard<std::mutex> guard(libs.lock);
    for (auto it = libs.loaded.begin(); it != libs.loaded.end();) {
        Library& lib = it->second;
        if (lib.pins == 0 && lib.canUnloadNow() == S_OK) {
            dlclose(lib.handle);
            it = libs.loaded.erase(it);
        } else {
            ++it;
        }
    }
}

} // namespace com
