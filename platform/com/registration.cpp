#include "platform/com/registration.h"

#include "platform/registry/registry.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>

#include <optional>

namespace com {

namespace {

using registry::Root;

constexpr Root kClasses = Root::ClassesRoot;

QString versionOf(const TypeLibInfo& lib) { return QStringLiteral("%1.%2").arg(lib.major).arg(lib.minor); }
QString typeLibKey(const TypeLibInfo& lib) {
    return QStringLiteral("TypeLib\\") + lib.libid.toString() + QLatin1Char('\\') + versionOf(lib);
}
QString classKey(const Guid& clsid) { return QStringLiteral("CLSID\\") + clsid.toString(); }
QString categoryKey(const Guid& catid) { return QStringLiteral("Component Categories\\") + catid.toString(); }
QString implementedKey(const Guid& clsid, const Guid& catid) {
    return classKey(clsid) + QStringLiteral("\\Implemented Categories\\") + catid.toString();
}
// Descriptions of categories are kept under the locale 409, at most 127 characters long.
const QString kCategoryLocale = QStringLiteral("409");
QString categoryDescription(const QString& text) { return text.left(127); }

// A ProgID is a key name of its own directly under the root: 1 to 39 letters, digits and
// periods, not beginning with a digit.
bool validProgId(const QString& progId) {
    if (progId.isEmpty() || progId.size() > 39) return false;
    if (progId.front() >= u'0' && progId.front() <= u'9') return false;
    for (const QChar c : progId) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '.';
        if (!ok) return false;
    }
    return true;
}

// Writes keys and values and remembers each of them. Inside a batch a write only changes the tree
// in memory and says nothing about the file, which is written when the batch ends and whose
// failure nobody hears of. So after the batch the remembered entries are read back: a file that
// could not be written is read again from the disk, and what is missing there was not written.
// (Inside a batch of the caller the file is written only when that ends: the check then sees the
// tree in memory.)
class Entries {
public:
    bool key(const QString& path) {
        keys_.push_back(path);
        return registry::createKey(kClasses, path);
    }
    bool string(const QString& path, const QString& name, const QString& text) {
        if (!key(path)) return false;
        values_.push_back({path, name, text});
        return registry::setString(kClasses, path, name, text);
    }
    // Where the entries written so far end.
    struct Mark {
        std::size_t keys = 0, values = 0;
    };
    Mark mark() const { return {keys_.size(), values_.size()}; }

    // True when every entry written between the two marks is in the registry as written.
    bool present(Mark from, Mark to) const {
        for (std::size_t i = from.keys; i < to.keys; ++i)
            if (!registry::keyExists(kClasses, keys_[i])) return false;
        for (std::size_t i = from.values; i < to.values; ++i) {
            const Written& w = values_[i];
            if (writtenAgain(i)) continue;
            const std::optional<registry::Value> v = registry::queryValue(kClasses, w.path, w.name);
            if (!v || v->type != registry::Value::Type::String || v->text != w.text) return false;
        }
        return true;
    }

private:
    struct Written {
        QString path, name, text;
    };
    // A value written once more later holds the later text.
    bool writtenAgain(std::size_t i) const {
        for (std::size_t j = i + 1; j < values_.size(); ++j) {
            if (values_[j].path.compare(values_[i].path, Qt::CaseInsensitive) == 0 &&
                values_[j].name.compare(values_[i].name, Qt::CaseInsensitive) == 0)
                return true;
        }
        return false;
    }
    std::vector<QString> keys_;
    std::vector<Written> values_;
};

bool readable(const QString& path) {
    if (path.isEmpty() || !QFileInfo(path).isFile()) return false;
    QFile f(path);
    return f.open(QIODevice::ReadOnly);
}

bool writeTypeLib(Entries& e, const ModuleInfo& m) {
    const TypeLibInfo& lib = m.typeLib;
    const QString key = typeLibKey(lib);
    bool ok = e.string(key, {}, lib.name) && e.string(key + QStringLiteral("\\0\\linux"), {}, m.path) &&
              e.string(key + QStringLiteral("\\FLAGS"), {}, QStringLiteral("2")) &&
              e.string(key + QStringLiteral("\\HELPDIR"), {}, lib.helpDir) && e.key(key + QStringLiteral("\\Classes"));
    // The library lists its classes by name, so that a type name ("Lib.Class") finds its class.
    for (const ClassInfo& c : m.classes) {
        if (!ok) break;
        if (!c.className.isEmpty() && !c.clsid.isNull())
            ok = e.string(key + QStringLiteral("\\Classes"), c.className, c.clsid.toString());
    }
    return ok;
}

bool writeClass(Entries& e, const ModuleInfo& m, const ClassInfo& c) {
    const QString key = classKey(c.clsid);
    const QString clsid = c.clsid.toString();
    bool ok = e.string(key, {}, c.typeName) && e.string(key + QStringLiteral("\\InprocServer32"), {}, m.path) &&
              e.string(key + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"),
                       QStringLiteral("Apartment")) &&
              e.string(key + QStringLiteral("\\ProgID"), {}, c.progId) &&
              e.string(key + QStringLiteral("\\TypeLib"), {}, m.typeLib.libid.toString()) &&
              e.string(key + QStringLiteral("\\Version"), {}, versionOf(m.typeLib)) &&
              e.string(key + QStringLiteral("\\MiscStatus\\1"), {}, QString::number(c.miscStatus));
    if (ok && c.control) {
        ok = e.key(key + QStringLiteral("\\Control")) &&
             e.string(key + QStringLiteral("\\ToolboxBitmap32"), {}, c.toolboxBitmap);
    }
    for (const Guid& catid : c.categories) {
        if (!ok) break;
        ok = e.key(implementedKey(c.clsid, catid));
    }
    return ok && e.string(c.progId, {}, c.typeName) && e.string(c.progId + QStringLiteral("\\CLSID"), {}, clsid);
}

// The ProgID key belongs to the class when its CLSID names it; another class's key stays.
bool progIdOf(const QString& progId, const Guid& clsid) {
    if (!validProgId(progId)) return false;
    const std::optional<registry::Value> v = registry::queryValue(kClasses, progId + QStringLiteral("\\CLSID"), {});
    return v && Guid::parse(v->text) == clsid;
}

} // namespace

HRESULT registerModule(const ModuleInfo& module) {
    if (!readable(module.path) || module.typeLib.libid.isNull() || module.typeLib.name.isEmpty())
        return SELFREG_E_TYPELIB;

    Entries e;
    Entries::Mark classesFrom{};
    HRESULT result = S_OK;
    {
        registry::Batch batch;
        if (!writeTypeLib(e, module)) {
            registry::deleteKey(kClasses, typeLibKey(module.typeLib));
            return SELFREG_E_TYPELIB;
        }
        classesFrom = e.mark();
        for (const CategoryInfo& cat : module.categories) {
            if (!e.string(categoryKey(cat.id), kCategoryLocale, categoryDescription(cat.description))) {
                result = SELFREG_E_CLASS;
                break;
            }
        }
        for (const ClassInfo& c : module.classes) {
            if (result != S_OK) break;
            if (c.clsid.isNull() || !validProgId(c.progId)) {
                result = SELFREG_E_CLASS;
            } else if (!writeClass(e, module, c)) {
                // A half-written class would be found and then fail to load; take it out.
                registry::deleteKey(kClasses, classKey(c.clsid));
                if (progIdOf(c.progId, c.clsid)) registry::deleteKey(kClasses, c.progId);
                result = SELFREG_E_CLASS;
            }
        }
    }
    // The file is written now; what it holds tells whether the writes came through.
    if (!e.present({}, classesFrom)) return SELFREG_E_TYPELIB;
    if (result == S_OK && !e.present(classesFrom, e.mark())) return SELFREG_E_CLASS;
    return result;
}

HRESULT unregisterModule(const ModuleInfo& module) {
    const QString libKey = typeLibKey(module.typeLib);
    if (module.typeLib.libid.isNull() || !registry::keyExists(kClasses, libKey)) return SELFREG_E_TYPELIB;
    HRESULT result = S_OK;
    {
        registry::Batch batch;
        if (!registry::deleteKey(kClasses, libKey)) return SELFREG_E_TYPELIB;
        // The library's own key goes with its last version.
        const QString idKey = QStringLiteral("TypeLib\\") + module.typeLib.libid.toString();
        if (registry::subKeys(kClasses, idKey).isEmpty()) registry::deleteKey(kClasses, idKey);
        for (const ClassInfo& c : module.classes) {
            if (c.clsid.isNull()) {
                result = SELFREG_E_CLASS;
                continue;
            }
            if (progIdOf(c.progId, c.clsid)) registry::deleteKey(kClasses, c.progId);
            registry::deleteKey(kClasses, classKey(c.clsid));
        }
    }
    // As in registerModule, the file tells whether the removals came through.
    if (registry::keyExists(kClasses, libKey)) return SELFREG_E_TYPELIB;
    for (const ClassInfo& c : module.classes)
        if (!c.clsid.isNull() && registry::keyExists(kClasses, classKey(c.clsid))) return SELFREG_E_CLASS;
    return result;
}

QString modulePathOf(const void* address) {
    Dl_info info{};
    if (dladdr(address, &info) != 0 && info.dli_fname && *info.dli_fname) {
        const QFileInfo file(QFile::decodeName(info.dli_fname));
        if (file.isFile()) return file.absoluteFilePath();
    }
    // The program itself may be known only by the name it was started with.
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

} // namespace com
