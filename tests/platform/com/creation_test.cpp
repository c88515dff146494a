/*
 * Checks the way from a name to a living object: the name is looked up in the registry as a class,
 * the class leads to a library file, and the library makes the object. The tests also follow the
 * failures along that way, each with its code and a message naming the culprit, and the unloading
 * of libraries. The fixture is built anew for each test. registerProbe lets the library register
 * itself, while registerClass writes the key by hand and so can point a class at a file that is no
 * library.
 */
#include "platform/com/creation.h"

#include "platform/com/dispatch.h"
#include "platform/com/factory.h"
#include "platform/registry/registry.h"
#include "tests/platform/com/probe_ids.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

using namespace com;
using registry::Root;

namespace {

// One test compares the registered path with this text, so it must be spelt as the library itself
// reports its file.
const QString kProbe = QStringLiteral(PROBE_LIBRARY);

// Makes a failed comparison print the codes in hex. The cast keeps them to 32 bits, so
// E_NOINTERFACE reads 80004002.
QString hexOf(HRESULT r) { return QString::number(static_cast<std::uint32_t>(r), 16); }

// Whether the library is mapped into the process; asking does not load it.
bool loaded(const QString& path) {
    // With RTLD_NOLOAD a handle comes back only if the library is already mapped. That handle
    // counts as a reference, so it must be closed again; otherwise asking would itself keep the
    // library loaded and spoil the unloading test.
    void* h = dlopen(QFile::encodeName(path).constData(), RTLD_NOW | RTLD_NOLOAD);
    if (h) dlclose(h);
    return h != nullptr;
}

class CreationTest : public ::testing::Test {
protected:
    // A class whose library is the file at path, registered by hand.
    static void registerClass(const Guid& clsid, const QString& path) {
        // The empty value name below writes the default value of the key, where the path of the
        // library is looked up. The ASSERT macros return without a value, so this helper must be
        // void, and a failure ends the helper but not the calling test.
        const QString key = QStringLiteral("CLSID\\") + clsid.toString() + QStringLiteral("\\InprocServer32");
        ASSERT_TRUE(registry::createKey(Root::ClassesRoot, key));
        ASSERT_TRUE(registry::setString(Root::ClassesRoot, key, {}, path));
    }
    static void registerProbe() {
        QString message;
        ASSERT_EQ(registerServer(kProbe, false, &message), S_OK) << message.toStdString();
    }
    // Adds the number to the object's Value and answers the new Value.
    static std::int32_t add(const Ptr<Unknown>& object, std::int32_t amount) {
        const Ptr<Dispatch> d = query<Dispatch>(object.get());
        EXPECT_TRUE(d);
        // EXPECT_TRUE records a failure and carries on, so the null pointer must be caught before
        // invoke. No test expects -1, so the caller's check fails too.
        if (!d) return -1;
        Args args{Variant(amount)};
        Variant result;
        EXPECT_EQ(d->invoke(probe::kAdd, Invoke::Method, args, &result), S_OK);
        return result.toI4().value_or(-1);
    }

    testhilfen::Eigene_Registry registry_;
    testhilfen::Temp_Ordner folder_;
};

} // namespace

TEST_F(CreationTest, ARegisteredLibraryMakesItsClassByProgIdAndByTypeName) {
    registerProbe();
    const auto file = registry::queryValue(
        Root::ClassesRoot, QStringLiteral("CLSID\\%1\\InprocServer32").arg(QLatin1String(probe::kClsid)), {});
    ASSERT_TRUE(file);
    EXPECT_EQ(file->text, kProbe) << "the library registers its own file";

    // The last name differs from the type name in case only: names are found whatever their case.
    for (const char* name : {probe::kProgId, probe::kTypeName, "probelib1.PROBE"}) {
        Ptr<Unknown> object;
        QString message;
        ASSERT_EQ(createInstance(QString::fromLatin1(name), IID_IDispatch, &object, &message), S_OK)
            << name << ": " << message.toStdString();
        // The caller holds the only reference. One more would never be released and would keep the
        // library in use.
        EXPECT_EQ(object->refCount(), 1u) << name;
        EXPECT_EQ(add(object, 5), 5) << name;
        // 5 and then 2 give 7, so the value lives in the object. Each name starts again from 0, so
        // each call made a new object.
        EXPECT_EQ(add(object, 2), 7) << name;
    }

    Guid clsid;
    ASSERT_EQ(clsidFromProgId(QString::fromLatin1(probe::kProgId), &clsid), S_OK);
    EXPECT_EQ(clsid, Guid::of(probe::kClsid));
    Ptr<Unknown> object;
    ASSERT_EQ(createInstance(clsid, IID_IUnknown, &object), S_OK);
    EXPECT_EQ(add(object, 1), 1);

    QString message;
    // The pointer still holds the object made above; after the refusal it must be empty, not left
    // on the old object.
    EXPECT_EQ(createInstance(clsid, IID_IClassFactory, &object, &message), E_NOINTERFACE);
    EXPECT_FALSE(object);
    EXPECT_TRUE(message.contains(kProbe)) << message.toStdString();
}

TEST_F(CreationTest, ANameOrClassThatIsNotRegisteredAnswersItsCodeAndIsNamed) {
    registerProbe();
    // A ProgID key without its class.
    ASSERT_TRUE(registry::createKey(Root::ClassesRoot, QStringLiteral("Halb.Registriert.1")));
    struct Case {
        const char* name;
        HRESULT result;
    };
    const Case cases[] = {
        {"ProbeLib1.Nothing", REGDB_E_CLASSNOTREG}, // the library is there, the class is not
        {"Nowhere.Probe", REGDB_E_CLASSNOTREG},
        {"Halb.Registriert.1", REGDB_E_CLASSNOTREG},
        {"Probe", REGDB_E_CLASSNOTREG},
        {"", CO_E_CLASSSTRING},
    };
    for (const Case& c : cases) {
        Ptr<Unknown> object;
        QString message;
        // An empty name is malformed and gets CO_E_CLASSSTRING. The other names are well formed
        // but lead to no class, including the ProgID key that has no CLSID below it.
        EXPECT_EQ(hexOf(createInstance(QString::fromLatin1(c.name), IID_IDispatch, &object, &message)), hexOf(c.result))
            << c.name;
        EXPECT_FALSE(object);
        EXPECT_TRUE(message.contains(QStringLiteral("„%1“").arg(QLatin1String(c.name)))) << message.toStdString();
    }
    // The name is unknown as well, yet the answer is E_POINTER: the missing result pointer is
    // reported ahead of the failed lookup.
    EXPECT_EQ(createInstance(QStringLiteral("Nowhere.Probe"), IID_IDispatch, nullptr), E_POINTER);

    const Guid unknown = Guid::of("{6F1D2A4F-3B7C-4E21-9A55-0C8E7D11B200}");
    Ptr<Unknown> object;
    QString message;
    EXPECT_EQ(createInstance(unknown, IID_IDispatch, &object, &message), REGDB_E_CLASSNOTREG);
    // There is no name to quote for a class asked for by its number, so the message must carry the
    // number.
    EXPECT_TRUE(message.contains(unknown.toString())) << message.toStdString();
}

TEST_F(CreationTest, ATypeNameFindsItsClassInTheHighestVersionOfItsLibrary) {
    // Two type libraries of the name, in several versions; 1.10 is above 1.9.
    const struct {
        const char* libid;
        const char* version;
        const char* name;
        const char* clsid;
    } versions[] = {
        {"{6F1D2A50-3B7C-4E21-9A55-0C8E7D11B200}", "1.9", "SpielLib", "{6F1D2A59-3B7C-4E21-9A55-0C8E7D11B200}"},
        {"{6F1D2A50-3B7C-4E21-9A55-0C8E7D11B200}", "1.10", "SpielLib", "{6F1D2A5A-3B7C-4E21-9A55-0C8E7D11B200}"},
        {"{6F1D2A51-3B7C-4E21-9A55-0C8E7D11B200}", "1.2", "SPIELLIB", "{6F1D2A52-3B7C-4E21-9A55-0C8E7D11B200}"},
        {"{6F1D2A53-3B7C-4E21-9A55-0C8E7D11B200}", "9.0", "AndereLib", "{6F1D2A54-3B7C-4E21-9A55-0C8E7D11B200}"},
    };
    // Each version key holds the library name as its default value, and its Classes key maps the
    // class name to the CLSID.
    for (const auto& v : versions) {
        const QString key = QStringLiteral("TypeLib\\%1\\%2").arg(QLatin1String(v.libid), QLatin1String(v.version));
        ASSERT_TRUE(registry::createKey(Root::ClassesRoot, key + QStringLiteral("\\Classes")));
        ASSERT_TRUE(registry::setString(Root::ClassesRoot, key, {}, QLatin1String(v.name)));
        ASSERT_TRUE(registry::setString(Root::ClassesRoot, key + QStringLiteral("\\Classes"), QStringLiteral("Spiel"),
                                        QLatin1String(v.clsid)));
    }
    Guid clsid;
    // Three entries match the name without regard to case: 1.9, 1.10 and, under another library
    // number, 1.2. The parts of a version count as whole numbers, so 10 beats 9 and the class
    // ending in 5A is chosen; compared as text or as a decimal fraction, 1.9 would win. AndereLib
    // has the higher 9.0 but another name.
    ASSERT_EQ(clsidFromTypeName(QStringLiteral("spiellib.spiel"), &clsid), S_OK);
    EXPECT_EQ(clsid.toString(), QStringLiteral("{6F1D2A5A-3B7C-4E21-9A55-0C8E7D11B200}"));
    EXPECT_EQ(clsidFromTypeName(QStringLiteral("SpielLib.Anderes"), &clsid), REGDB_E_CLASSNOTREG);
    // A type name needs a library and a class around the dot, and without either it is malformed
    // rather than unknown. createInstance differs: there a name without a dot, such as Probe
    // above, is answered as not registered.
    EXPECT_EQ(clsidFromTypeName(QStringLiteral("SpielLib"), &clsid), CO_E_CLASSSTRING);
    EXPECT_EQ(clsidFromTypeName(QStringLiteral(".Spiel"), &clsid), CO_E_CLASSSTRING);
}

TEST_F(CreationTest, ALibraryThatDoesNotLoadOrServeIsNamedAndNothingCrashes) {
    const QString garbage = folder_.datei(QStringLiteral("kaputt.ocx"));
    // The file starts like an ELF library but has no valid header behind it. The literal is split
    // because the E and F would otherwise be read as part of the hex escape.
    testhilfen::schreibe_Bytes(garbage, QByteArrayLiteral("\x7F"
                                                          "ELF, but no library"));
    const QString missing = folder_.datei(QStringLiteral("fehlt.ocx"));
    const QString noExports = QStringLiteral(NO_EXPORTS_LIBRARY);
    struct Case {
        const char* what;
        QString file;
        HRESULT result;
    };
    // The cases fail one step later each time: the file cannot be loaded, it loads but lacks the
    // entry points, or it has them but refuses the class.
    const Case cases[] = {
        {"garbage bytes", garbage, CO_E_DLLNOTFOUND},
        {"missing file", missing, CO_E_DLLNOTFOUND},
        {"no exports", noExports, CO_E_ERRORINDLL},
        // The probe library serves its one class only.
        {"class the library does not have", kProbe, CLASS_E_CLASSNOTAVAILABLE},
    };
    const Guid clsid = Guid::of("{6F1D2A4E-3B7C-4E21-9A55-0C8E7D11B200}");
    for (const Case& c : cases) {
        // Each round overwrites the path of the same class, so the next creation must follow the
        // new entry.
        registerClass(clsid, c.file);
        Ptr<Unknown> object;
        QString message;
        EXPECT_EQ(hexOf(createInstance(clsid, IID_IDispatch, &object, &message)), hexOf(c.result)) << c.what;
        EXPECT_FALSE(object) << c.what;
        EXPECT_TRUE(message.contains(QStringLiteral("„%1“").arg(c.file))) << message.toStdString();
    }

    QString message;
    EXPECT_EQ(registerServer(garbage, false, &message), CO_E_DLLNOTFOUND);
    EXPECT_TRUE(message.contains(garbage)) << message.toStdString();
    EXPECT_EQ(registerServer(noExports, true, &message), CO_E_ERRORINDLL);
    EXPECT_TRUE(message.contains(QStringLiteral("DllGetClassObject"))) << message.toStdString();
    // This file does load, unlike the garbage, so the failing calls had to close it again
    // themselves.
    EXPECT_FALSE(loaded(noExports)) << "a library without the exports is not kept";
}

TEST_F(CreationTest, UnusedLibrariesAreUnloadedOnceTheirLastObjectIsReleased) {
    registerProbe();
    Ptr<Unknown> object;
    ASSERT_EQ(createInstance(QString::fromLatin1(probe::kProgId), IID_IDispatch, &object), S_OK);
    ASSERT_TRUE(loaded(kProbe));

    // The live object keeps its library mapped, since its code lies in there. The call to add
    // afterwards would crash if the library had gone.
    freeUnusedLibraries();
    EXPECT_TRUE(loaded(kProbe)) << "an object of it lives";
    EXPECT_EQ(add(object, 3), 3);

    // The release must come before the freeing, which only unloads libraries without living
    // objects.
    object.reset();
    freeUnusedLibraries();
    EXPECT_FALSE(loaded(kProbe));

    // Loaded again on demand.
    ASSERT_EQ(createInstance(QString::fromLatin1(probe::kTypeName), IID_IDispatch, &object), S_OK);
    EXPECT_EQ(add(object, 4), 4);
    // A loaded library belongs to the process and not to the fixture, so the test gives it back
    // itself.
    object.reset();
    freeUnusedLibraries();
}
