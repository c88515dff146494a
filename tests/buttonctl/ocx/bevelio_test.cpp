/*
 * Loads the built control library from its file and uses it as a container program would: it is
 * registered, its controls are made by name, placed on a form, clicked and unregistered. The
 * fixture registers the library once for the whole suite in a registry file of its own, and the
 * tests share that state. The test that unregisters the library must therefore register it again
 * before it ends. One test runs only inside a second process, which the test after it starts and
 * marks with an environment variable.
 */
#include "platform/com/creation.h"
#include "platform/com/qt/container.h"
#include "platform/registry/registry.h"
#include "platform/shell/versioninfo.h"
#include "tests/support/testhilfen.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

using namespace com;

namespace {

const QString kOcx = QStringLiteral(BEVELIO_OCX);
const QString kClsid = QStringLiteral("{40B5CE81-C5A8-11D2-8183-00002440DFD8}");
const QString kLibid = QStringLiteral("{40B5CE80-C5A8-11D2-8183-00002440DFD8}");

// The library's own copy of the registry layer finds its file once, at its first use: the whole
// program registers the library into one registry file of its own.
class Bevelio : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The private registry has to exist before registerServer() runs, because the library
        // picks its registry file at the first use and keeps it.
        registry_ = new testhilfen::Eigene_Registry;
        QString message;
        registered_ = registerServer(kOcx, false, &message);
        ASSERT_EQ(registered_, S_OK) << message.toStdString();
    }
    static void TearDownTestSuite() {
        delete registry_;
        // The pointer is static and outlives the suite, so it must not go on pointing at the
        // deleted registry.
        registry_ = nullptr;
    }

    // Reads one value below the classes root as text. A missing key or value gives nullopt, which
    // differs from an empty text. An empty name asks for the key's default value, and a number
    // comes back in decimal so that it can be compared as text.
    static std::optional<QString> value(const QString& key, const QString& name = {}) {
        const auto v = registry::queryValue(registry::Root::ClassesRoot, key, name);
        if (!v) return std::nullopt;
        return v->type == registry::Value::Type::Dword ? QString::number(v->dword) : v->text;
    }

    // Makes an object by either kind of name and asks it for its Control interface. A failed
    // creation gives an empty Ptr; callers that want the reason pass result or message, and both
    // may stay null.
    static Ptr<Control> make(const QString& name, HRESULT* result = nullptr, QString* message = nullptr) {
        Ptr<Unknown> object;
        const HRESULT r = createInstance(name, Control::iid(), &object, message);
        if (result) *result = r;
        return query<Control>(object.get());
    }

    static inline testhilfen::Eigene_Registry* registry_ = nullptr;
    static inline HRESULT registered_ = E_FAIL;
};

TEST_F(Bevelio, RegistersItsClassesAndIsMadeByProgIdAndByTypeName) {
    // The library wrote the entries through its own copy of the registry layer. This program's
    // copy is pointed at the file before it reads them, and again after the unregistration below.
    registry::useFile();
    EXPECT_EQ(value(QStringLiteral("CLSID\\") + kClsid + QStringLiteral("\\InprocServer32")), kOcx);
    EXPECT_EQ(value(QStringLiteral("CLSID\\") + kClsid + QStringLiteral("\\ProgID")),
              QStringLiteral("VORLO.VorloCtrl.4"));
    EXPECT_EQ(value(QStringLiteral("CLSID\\") + kClsid + QStringLiteral("\\MiscStatus\\1")), QStringLiteral("131473"));
    EXPECT_TRUE(
        registry::keyExists(registry::Root::ClassesRoot,
                            QStringLiteral("CLSID\\") + kClsid +
                                QStringLiteral("\\Implemented Categories\\{7DD95801-9882-11CF-9FA9-00AA006C42C4}")));
    EXPECT_TRUE(
        registry::keyExists(registry::Root::ClassesRoot,
                            QStringLiteral("CLSID\\") + kClsid +
                                QStringLiteral("\\Implemented Categories\\{7DD95802-9882-11CF-9FA9-00AA006C42C4}")));
    EXPECT_EQ(value(QStringLiteral("TypeLib\\") + kLibid + QStringLiteral("\\7.12")), QStringLiteral("VORLOLib4"));

    // The first name is the registered ProgID; the second joins the type library's name,
    // VORLOLib4, and the class name, Vorlo. Both have to lead to the same class.
    for (const QString& name : {QStringLiteral("VORLO.VorloCtrl.4"), QStringLiteral("VORLOLib4.Vorlo")}) {
        // Starts as a failure, so that S_OK can only come from the call. Where a failure is
        // expected, r starts as S_OK for the same reason.
        HRESULT r = E_FAIL;
        Ptr<Control> c = make(name, &r);
        EXPECT_EQ(r, S_OK) << name.toStdString();
        ASSERT_TRUE(c) << name.toStdString();
        DispId id = 0;
        EXPECT_EQ(c->idOfName(QStringLiteral("backcolor"), &id), S_OK);
        EXPECT_EQ(id, 45);
    }

    // The general page is made by its class id, as a property frame makes it.
    Ptr<Unknown> page;
    ASSERT_EQ(createInstance(Guid::of("{40B5CE84-C5A8-11D2-8183-00002440DFD8}"), IID_IPropertyPage, &page), S_OK);
    EXPECT_TRUE(page);
    EXPECT_EQ(value(QStringLiteral("VORLO.VorloPropPage.4\\CLSID")),
              QStringLiteral("{40B5CE84-C5A8-11D2-8183-00002440DFD8}"));

    // The base class of the pages is not one that containers can make.
    HRESULT r = S_OK;
    QString message;
    EXPECT_FALSE(make(QStringLiteral("Vorlo.COlePropertyPageEnh"), &r, &message));
    EXPECT_TRUE(FAILED(r));
    EXPECT_TRUE(message.contains(QStringLiteral("Vorlo.COlePropertyPageEnh"))) << message.toStdString();
}

TEST_F(Bevelio, TheLibraryFileCarriesItsVersion) {
    const std::optional<shell::VersionBlock> block = shell::GetFileVersionInfo(kOcx);
    ASSERT_TRUE(block);
    // The table's name is the language 0409 and the code page 04B0 written together in
    // hexadecimal. A file with its strings under another translation would not be found by this
    // path.
    const auto version = shell::VerQueryValue(*block, QStringLiteral("\\StringFileInfo\\040904B0\\FileVersion"));
    ASSERT_TRUE(version);
    EXPECT_EQ(version->Text(), QStringLiteral("4.0.7.12"));
}

TEST_F(Bevelio, APlacedControlTakesColoursByNumberAndFiresClick) {
    ControlContainer form;
    form.resize(200, 100);
    QString message;
    Ptr<Control> c =
        form.add(QStringLiteral("VORLOLib4.Vorlo"), QStringLiteral("Vorlo1"), QRect(10, 10, 120, 40), &message);
    ASSERT_TRUE(c) << message.toStdString();
    QStringList events;
    // Each event is noted as name and number, so a click on this control reads "Vorlo1:-600".
    QObject::connect(&form, &ControlContainer::controlEvent, &form, [&](const QString& name, int dispid, Args&) {
        events << QStringLiteral("%1:%2").arg(name).arg(dispid);
    });
    QList<int> changed;
    QObject::connect(&form, &ControlContainer::propertyChanged, &form,
                     [&](const QString&, int dispid) { changed << dispid; });

    // OLE colours: a plain colour and the system's button face.
    for (const auto& [dispid, colour, stored] :
         {std::tuple{29, 0x8000000Fu, -1}, std::tuple{45, 0x0000FFu, 0x0000FF}, std::tuple{81, 0x00FF00u, 0x00FF00}}) {
        // The two plain colours must come back as they were put. 0x8000000F has its top bit set,
        // which marks an index into the system colours and not a red, green and blue value.
        Args put{Variant(colour)};
        EXPECT_EQ(c->invoke(dispid, Invoke::Put, put, nullptr), S_OK) << dispid;
        Args none;
        Variant back;
        EXPECT_EQ(c->invoke(dispid, Invoke::Get, none, &back), S_OK);
        // A stored value of -1 in the table means that no exact number is expected, since a system
        // colour depends on the desktop. It is only checked that the result is not -1.
        if (stored >= 0)
            EXPECT_EQ(back.toI4(), stored) << dispid;
        else
            EXPECT_NE(back.toI4(), -1) << "the container's colour is resolved";
    }

    // The comparison covers order and number: one notice for each put, in the order of the puts,
    // and none for the reads in between.
    EXPECT_EQ(changed, (QList<int>{29, 45, 81})) << "bound properties tell their container";

    QWidget* w = c->window();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->parentWidget(), &form);
    EXPECT_EQ(w->objectName(), QStringLiteral("Vorlo1"));
    form.setUserMode(false);
    EXPECT_FALSE(c->userMode());
    // The form was switched to design mode just above; the mouse events are sent only after run
    // mode is back.
    form.setUserMode(true);
    // The point is relative to the control's window, which is 120 by 40, so this is its centre.
    const QPointF inside(60, 20);
    QMouseEvent press(QEvent::MouseButtonPress, inside, w->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // The left button is named as the one that changed, while the set of buttons still held is
    // empty.
    QMouseEvent release(QEvent::MouseButtonRelease, inside, w->mapToGlobal(inside), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    // sendEvent() delivers at once and returns after the handler, so the list of events is
    // complete when it is checked, without an event loop.
    QApplication::sendEvent(w, &press);
    QApplication::sendEvent(w, &release);
    EXPECT_TRUE(events.contains(QStringLiteral("Vorlo1:-600"))) << events.join(u' ').toStdString();
}

// Run by the test below as a second process on the same registry file.
TEST_F(Bevelio, MadeInAChildProcess) {
    // In a normal run the variable is missing and the test is skipped; only the process started
    // below gets past this line.
    if (!qEnvironmentVariableIsSet("BEVELIO_KINDPROZESS")) GTEST_SKIP() << "runs as the child of the next test";
    Ptr<Control> c = make(QStringLiteral("VORLOLib4.Vorlo"));
    ASSERT_TRUE(c);
    c->initNew();
    Args none;
    Variant back;
    ASSERT_EQ(c->invoke(45, Invoke::Get, none, &back), S_OK);
    EXPECT_EQ(back.toI4(), 0xC0C0C0);
}

TEST_F(Bevelio, ASecondProcessLoadsTheLibraryBesideThisOne) {
    Ptr<Control> here = make(QStringLiteral("VORLOLib4.Vorlo"));
    ASSERT_TRUE(here);
    QProcess kind;
    // Begins with all variables of this process and adds the mark that the child's test looks for.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("BEVELIO_KINDPROZESS"), QStringLiteral("1"));
    kind.setProcessEnvironment(env);
    // The filter keeps the child to that single test. Without it the child would also run this
    // test and start a child of its own.
    kind.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=Bevelio.MadeInAChildProcess")});
    // Waits for a minute at most; a child that hangs makes the call return false and fails the
    // test.
    ASSERT_TRUE(kind.waitForFinished(60000));
    const QByteArray output = kind.readAllStandardOutput();
    EXPECT_EQ(kind.exitCode(), 0) << output.toStdString();
    // The exit code is not enough, because a skipped test also ends with 0. Googletest then counts
    // no passed test, so the line with "1 test" shows that the child really ran it.
    EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    // This control was made before the child started and must still work after the child has
    // loaded the library and ended.
    here->initNew();
    Args none;
    Variant back;
    EXPECT_EQ(here->invoke(45, Invoke::Get, none, &back), S_OK);
}

TEST_F(Bevelio, UnregistrationRemovesTheClassAndItsProgId) {
    // The second argument selects unregistration; with false the same function registers the
    // library.
    EXPECT_EQ(registerServer(kOcx, true), S_OK);
    registry::useFile();
    EXPECT_FALSE(registry::keyExists(registry::Root::ClassesRoot, QStringLiteral("CLSID\\") + kClsid));
    EXPECT_FALSE(registry::keyExists(registry::Root::ClassesRoot, QStringLiteral("VORLO.VorloCtrl.4")));
    HRESULT r = S_OK;
    EXPECT_FALSE(make(QStringLiteral("VORLO.VorloCtrl.4"), &r));
    EXPECT_EQ(r, REGDB_E_CLASSNOTREG);
    EXPECT_FALSE(make(QStringLiteral("VORLOLib4.Vorlo")));

    // Has to succeed, or the tests that run after this one find no class to make.
    ASSERT_EQ(registerServer(kOcx, false), S_OK) << "registered again for the other tests";
    EXPECT_TRUE(make(QStringLiteral("VORLOLib4.Vorlo")));
}

} // namespace
