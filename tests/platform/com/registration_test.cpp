#include "platform/com/registration.h"

#include "platform/registry/registry.h"
#include "tests/support/testhilfen.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <sys/stat.h>

using namespace com;
using registry::Root;

namespace {

const Guid kLib = Guid::of("{40B5CE80-C5A8-11D2-8183-00002440DFD8}");
const Guid kClass = Guid::of("{40B5CE81-C5A8-11D2-8183-00002440DFD8}");
// Plays the second class: once as the faulty one in a module of two, once as the new owner of a
// ProgID.
const Guid kOther = Guid::of("{40B5CE85-C5A8-11D2-8183-00002440DFD8}");
const Guid kScriptable = Guid::of("{7DD95801-9882-11CF-9FA9-00AA006C42C4}");
const Guid kInitializable = Guid::of("{7DD95802-9882-11CF-9FA9-00AA006C42C4}");

QString classKey(const Guid& clsid) { return QStringLiteral("CLSID\\") + clsid.toString(); }

// A missing value gives nullopt and not an empty string, so a comparison with expected text also
// fails when the entry was never written.
std::optional<QString> text(const QString& path, const QString& name = {}) {
    const auto v = registry::queryValue(Root::ClassesRoot, path, name);
    if (!v) return std::nullopt;
    return v->text;
}

bool exists(const QString& path) { return registry::keyExists(Root::ClassesRoot, path); }

class RegistrationTest : public ::testing::Test {
protected:
    // Registration only needs the library's file to be there and readable.
    RegistrationTest() { testhilfen::schreibe_Bytes(library(), QByteArrayLiteral("library")); }

    QString library() const { return folder_.datei(QStringLiteral("vorlo.ocx")); }

    // A library of one control class with two categories, as the control library describes itself.
    ModuleInfo module() const {
        ModuleInfo m;
        m.path = library();
        m.typeLib = {kLib, QStringLiteral("VORLOLib4"), 7, 12, folder_.pfad()};
        ClassInfo c;
        c.clsid = kClass;
        c.className = QStringLiteral("Vorlo");
        c.typeName = QStringLiteral("Vorlo Control");
        c.progId = QStringLiteral("VORLO.VorloCtrl.4");
        c.miscStatus = 0x20191;
        c.toolboxBitmap = library() + QStringLiteral(", 1");
        c.categories = {kScriptable, kInitializable};
        m.classes = {c};
        m.categories = {{kScriptable, QStringLiteral("Controls that are safely scriptable")},
                        {kInitializable, QStringLiteral("Controls safely initializable from persistent data")}};
        return m;
    }

    // GoogleTest creates the fixture anew for each test, so no test sees the keys or files of
    // another.
    testhilfen::Eigene_Registry registry_;
    testhilfen::Temp_Ordner folder_;
};

} // namespace

TEST_F(RegistrationTest, WritesTheTypeLibraryTheClassItsProgIdAndTheCategories) {
    ASSERT_EQ(registerModule(module()), S_OK);

    // Major and minor version are written in decimal: 7 and 12 give the key 7.12.
    const QString lib = QStringLiteral("TypeLib\\{40B5CE80-C5A8-11D2-8183-00002440DFD8}\\7.12");
    const QString cls = classKey(kClass);
    struct Entry {
        QString path, name, text;
    };
    // An empty name stands for the default value of a key. MiscStatus is stored as decimal text:
    // 0x20191 is 131072 + 401, hence 131473.
    const Entry entries[] = {
        {lib, {}, QStringLiteral("VORLOLib4")},
        {lib + QStringLiteral("\\0\\linux"), {}, library()},
        {lib + QStringLiteral("\\FLAGS"), {}, QStringLiteral("2")},
        {lib + QStringLiteral("\\HELPDIR"), {}, folder_.pfad()},
        {lib + QStringLiteral("\\Classes"), QStringLiteral("Vorlo"), kClass.toString()},
        {cls, {}, QStringLiteral("Vorlo Control")},
        {cls + QStringLiteral("\\InprocServer32"), {}, library()},
        {cls + QStringLiteral("\\InprocServer32"), QStringLiteral("ThreadingModel"), QStringLiteral("Apartment")},
        {cls + QStringLiteral("\\ProgID"), {}, QStringLiteral("VORLO.VorloCtrl.4")},
        {cls + QStringLiteral("\\TypeLib"), {}, kLib.toString()},
        {cls + QStringLiteral("\\Version"), {}, QStringLiteral("7.12")},
        {cls + QStringLiteral("\\MiscStatus\\1"), {}, QStringLiteral("131473")},
        {cls + QStringLiteral("\\ToolboxBitmap32"), {}, library() + QStringLiteral(", 1")},
        {QStringLiteral("VORLO.VorloCtrl.4"), {}, QStringLiteral("Vorlo Control")},
        {QStringLiteral("VORLO.VorloCtrl.4\\CLSID"), {}, kClass.toString()},
        {QStringLiteral("Component Categories\\") + kScriptable.toString(), QStringLiteral("409"),
         QStringLiteral("Controls that are safely scriptable")},
    };
    // Read from the file, as another process would.
    registry::useFile();
    for (const Entry& e : entries) EXPECT_EQ(text(e.path, e.name), e.text) << e.path.toStdString();
    // These two keys say what they have to say by being there, so only their existence is checked.
    EXPECT_TRUE(exists(cls + QStringLiteral("\\Control")));
    EXPECT_TRUE(exists(cls + QStringLiteral("\\Implemented Categories\\") + kInitializable.toString()));

    // Registering again changes nothing.
    const QByteArray before = registry::serialize();
    ASSERT_EQ(registerModule(module()), S_OK);
    // Comparing the whole serialized registry also catches duplicated or reordered entries that
    // single lookups would miss.
    EXPECT_EQ(registry::serialize(), before);
}

TEST_F(RegistrationTest, AFailureOfTheTypeLibraryRegistersNoClassAndAFailedClassAnswersItsOwnCode) {
    const QString unreadable = folder_.datei(QStringLiteral("gesperrt.ocx"));
    testhilfen::schreibe_Bytes(unreadable, QByteArrayLiteral("library"));
    // Leaves the file in place but without read permission, which sets this case apart from the
    // missing file.
    ASSERT_TRUE(QFile::setPermissions(unreadable, QFileDevice::WriteOwner));
    // Root can read a file whatever its mode says, so the unreadable case only means something
    // while that privilege is out of effect.
    testhilfen::Ohne_Rechte_Ueberschreibung withoutOverride;
    struct Case {
        const char* what;
        std::function<void(ModuleInfo&)> change;
        HRESULT result;
        // True for the class errors: the type library is registered before the first class is
        // looked at, and it stays when a class fails.
        bool typeLibRegistered;
    };
    // A ProgID may have at most 39 characters, so 40 is the shortest length that is too long. The
    // changes to the module file, libid or library name stop at the type library; those to clsid
    // or ProgID stop at the class.
    const Case cases[] = {
        {"module file missing", [&](ModuleInfo& m) { m.path = folder_.datei(QStringLiteral("fehlt.ocx")); },
         SELFREG_E_TYPELIB, false},
        {"module file unreadable", [&](ModuleInfo& m) { m.path = unreadable; }, SELFREG_E_TYPELIB, false},
        {"module file is a folder", [&](ModuleInfo& m) { m.path = folder_.pfad(); }, SELFREG_E_TYPELIB, false},
        {"null libid", [](ModuleInfo& m) { m.typeLib.libid = Guid{}; }, SELFREG_E_TYPELIB, false},
        {"no library name", [](ModuleInfo& m) { m.typeLib.name.clear(); }, SELFREG_E_TYPELIB, false},
        {"ProgID starting with a digit", [](ModuleInfo& m) { m.classes[0].progId = QStringLiteral("4VORLO.Ctrl"); },
         SELFREG_E_CLASS, true},
        {"ProgID with a blank", [](ModuleInfo& m) { m.classes[0].progId = QStringLiteral("VORLO Ctrl"); },
         SELFREG_E_CLASS, true},
        {"ProgID with a backslash", [](ModuleInfo& m) { m.classes[0].progId = QStringLiteral("VORLO\\Ctrl"); },
         SELFREG_E_CLASS, true},
        {"ProgID of 40 characters", [](ModuleInfo& m) { m.classes[0].progId = QString(40, QLatin1Char('A')); },
         SELFREG_E_CLASS, true},
        {"no ProgID", [](ModuleInfo& m) { m.classes[0].progId.clear(); }, SELFREG_E_CLASS, true},
        {"null clsid", [](ModuleInfo& m) { m.classes[0].clsid = Guid{}; }, SELFREG_E_CLASS, true},
    };
    for (const Case& c : cases) {
        // A class error of the case before leaves the type library behind, which would falsify the
        // check below. CLSID needs no clearing, as no case may create it.
        registry::deleteKey(Root::ClassesRoot, QStringLiteral("TypeLib"));
        ModuleInfo m = module();
        c.change(m);
        EXPECT_EQ(registerModule(m), c.result) << c.what;
        registry::useFile();
        EXPECT_EQ(exists(QStringLiteral("TypeLib\\") + kLib.toString()), c.typeLibRegistered) << c.what;
        EXPECT_FALSE(exists(classKey(kClass))) << c.what;
        // Not even an empty parent key may remain from a refused class.
        EXPECT_FALSE(exists(QStringLiteral("CLSID"))) << c.what;
    }

    // Of two classes the one before the bad one stays registered.
    ModuleInfo two = module();
    // Starts as a copy of the good class, so that the hyphen in its ProgID is the only thing wrong
    // with it; clsid and class name differ just to keep the two apart.
    ClassInfo bad = two.classes[0];
    bad.clsid = kOther;
    bad.className = QStringLiteral("Vorlo2");
    bad.progId = QStringLiteral("VORLO.Vorlo-Ctrl");
    two.classes.push_back(bad);
    // The classes are taken in order and the first failure ends the call without undoing the
    // earlier ones.
    EXPECT_EQ(registerModule(two), SELFREG_E_CLASS);
    EXPECT_TRUE(exists(classKey(kClass)));
    EXPECT_FALSE(exists(classKey(kOther)));
}

TEST_F(RegistrationTest, ARegistryFileThatCannotBeWrittenRegistersNothingAndSaysSo) {
    const QString configFolder = QFileInfo(registry_.datei()).absolutePath();
    testhilfen::Ohne_Rechte_Ueberschreibung withoutOverride;
    // Without write permission on the folder no new file can be created in it, so the registry
    // cannot be saved.
    ASSERT_EQ(::chmod(QFile::encodeName(configFolder).constData(), 0555), 0);
    // The answers are only collected here and judged after the folder has its permissions back, so
    // no assertion can end the test while it is still locked.
    const HRESULT r = registerModule(module());
    const bool typeLib = exists(QStringLiteral("TypeLib"));
    const bool cls = exists(classKey(kClass));
    ::chmod(QFile::encodeName(configFolder).constData(), 0755);

    EXPECT_EQ(r, SELFREG_E_TYPELIB);
    // Both were asked without useFile: entries that could not be saved must not linger in the
    // running registry either.
    EXPECT_FALSE(typeLib);
    EXPECT_FALSE(cls);
    EXPECT_FALSE(QFile::exists(registry_.datei()));
}

TEST_F(RegistrationTest, UnregisteringRemovesTheClassAndItsProgIdAndKeepsTheCategories) {
    ASSERT_EQ(registerModule(module()), S_OK);
    // Another version of the same type library stays.
    ASSERT_TRUE(registry::createKey(Root::ClassesRoot,
                                    QStringLiteral("TypeLib\\") + kLib.toString() + QStringLiteral("\\8.0")));

    ASSERT_EQ(unregisterModule(module()), S_OK);
    registry::useFile();
    EXPECT_FALSE(exists(classKey(kClass)));
    EXPECT_FALSE(exists(QStringLiteral("VORLO.VorloCtrl.4")));
    // Only the module's own version goes; the key of the libid stays because 8.0 still lies under
    // it.
    EXPECT_FALSE(exists(QStringLiteral("TypeLib\\") + kLib.toString() + QStringLiteral("\\7.12")));
    EXPECT_TRUE(exists(QStringLiteral("TypeLib\\") + kLib.toString() + QStringLiteral("\\8.0")));
    // Categories may be used by classes of other libraries, so unregistering one library leaves
    // them.
    EXPECT_TRUE(exists(QStringLiteral("Component Categories\\") + kScriptable.toString()));
    EXPECT_TRUE(exists(QStringLiteral("Component Categories\\") + kInitializable.toString()));

    // The remaining version 8.0 does not count: what is missing is 7.12, and that is reported as a
    // type library error.
    EXPECT_EQ(unregisterModule(module()), SELFREG_E_TYPELIB) << "nothing registered any more";

    // A ProgID taken over by another class is that class's now.
    ASSERT_EQ(registerModule(module()), S_OK);
    ASSERT_TRUE(
        registry::setString(Root::ClassesRoot, QStringLiteral("VORLO.VorloCtrl.4\\CLSID"), {}, kOther.toString()));
    // Unregistering still succeeds. It has to compare the CLSID under the ProgID with its own
    // class before deleting, and here it finds kOther.
    ASSERT_EQ(unregisterModule(module()), S_OK);
    EXPECT_EQ(text(QStringLiteral("VORLO.VorloCtrl.4\\CLSID")), kOther.toString());
}

TEST(ModulePath, IsTheFileOfTheProgramOrLibraryHoldingTheAddress) {
    // A static variable lies in the image of the test program itself; an address on the stack or
    // heap would belong to no file.
    static int here = 0;
    // Canonical paths resolve symbolic links, so two spellings of the same file compare equal.
    EXPECT_EQ(QFileInfo(modulePathOf(&here)).canonicalFilePath(),
              QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath());
}

TEST_F(RegistrationTest, ACategoryKeepsTheFirst127CharactersOfItsDescription) {
    ModuleInfo m = module();
    // 200 characters go in and the first 127 come out; the overlong text is cut and the
    // registration still answers S_OK.
    m.categories[0].description = QString(200, u'x');
    ASSERT_EQ(registerModule(m), S_OK);
    registry::useFile();
    EXPECT_EQ(text(QStringLiteral("Component Categories\\") + kScriptable.toString(), QStringLiteral("409")),
              QString(127, u'x'));
}
