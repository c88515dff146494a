/*
 * Checks the module behind the controls: its class factory, its process-wide counts, its
 * registration data and the members and window handles its controls offer. Tests that need a
 * control get it from makeControl(), which goes through the class object as a container does. The
 * counts depend on each test releasing its controls, which the Ptr variables do at the end of
 * their scope. Member tests then call invoke() by number and compare the error codes or values.
 */
#include "buttonctl/control/vorlomodule.h"

#include "buttonctl/control/vorlo_ids.h"
#include "buttonctl/control/vorloctrl.h"
#include "buttonctl/control/vorlofenster.h"
#include "buttonctl/render/btnmorpho.h"
#include "platform/com/control.h"

#include <QWidget>

#include <gtest/gtest.h>

#include <set>

using namespace com;

namespace {

// Asks for the class object, then has the factory make the control. Both raw pointers arrive with
// a reference already counted for the caller, so they are adopted; taking one more would keep the
// library's counts from falling back to zero.
Ptr<Control> makeControl() {
    void* factory = nullptr;
    EXPECT_EQ(CVorloModule::GetClassObject(CLSID_Vorlo, IID_IClassFactory, &factory), S_OK);
    Ptr<ClassFactory> f = Ptr<ClassFactory>::adopt(static_cast<ClassFactory*>(factory));
    void* object = nullptr;
    EXPECT_EQ(f->createInstance(Control::iid(), &object), S_OK);
    return Ptr<Control>::adopt(static_cast<Control*>(object));
}

TEST(VorloModule, TheDrawingEngineStartsWithTheFirstControlAndEndsWithTheLast) {
    // The count belongs to the whole process, so no control of another test may be alive here. The
    // numbers below would mean nothing otherwise, hence the assertion that stops the test.
    ASSERT_EQ(CGdiPlusInit::Users(), 0);
    EXPECT_FALSE(CGdiPlusInit::Started());
    Ptr<Control> first = makeControl();
    Ptr<Control> second = makeControl();
    EXPECT_TRUE(CGdiPlusInit::Started());
    EXPECT_EQ(CGdiPlusInit::Users(), 2);
    EXPECT_EQ(CVorloModule::CanUnloadNow(), S_FALSE) << "controls keep the library";
    first.reset();
    EXPECT_TRUE(CGdiPlusInit::Started()) << "the second control still draws";
    second.reset();
    EXPECT_FALSE(CGdiPlusInit::Started());
    EXPECT_EQ(CVorloModule::CanUnloadNow(), S_OK);
}

TEST(VorloModule, HandsOutOnlyItsOwnClass) {
    void* object = nullptr;
    EXPECT_EQ(
        CVorloModule::GetClassObject(Guid::of("{40B5CE84-C5A8-11D2-8183-00002440DFD8}"), IID_IClassFactory, &object),
        CLASS_E_CLASSNOTAVAILABLE);
    // A refused request has to leave the out pointer null.
    EXPECT_EQ(object, nullptr);
    // The class is the right one here and only the interface is wrong, which has an error code of
    // its own.
    EXPECT_EQ(CVorloModule::GetClassObject(CLSID_Vorlo, IID_IDispatch, &object), E_NOINTERFACE);
}

TEST(VorloModule, DescribesItsRegistration) {
    const ModuleInfo m = CVorloModule::Info();
    EXPECT_EQ(m.typeLib.libid, LIBID_VORLOLib4);
    EXPECT_EQ(m.typeLib.name, QStringLiteral("VORLOLib4"));
    // Both parts are folded into one number: 7 * 100 + 12 = 712.
    EXPECT_EQ(m.typeLib.major * 100 + m.typeLib.minor, 712);
    // Stops the test on a wrong size, since the lines below index entries 0 to 2.
    ASSERT_EQ(m.classes.size(), 3u);
    EXPECT_EQ(m.classes[0].progId, QStringLiteral("VORLO.VorloCtrl.4"));
    EXPECT_EQ(m.classes[0].className, QStringLiteral("Vorlo"));
    // In decimal this is 131473, the text that the registration of the built library is expected
    // to hold under MiscStatus.
    EXPECT_EQ(m.classes[0].miscStatus, 0x20191u);
    EXPECT_EQ(m.classes[0].categories.size(), 2u);
    // The general page and the base class of the pages; neither is a control.
    EXPECT_EQ(m.classes[1].clsid, CLSID_VorloPropPage);
    EXPECT_EQ(m.classes[1].progId, QStringLiteral("VORLO.VorloPropPage.4"));
    EXPECT_EQ(m.classes[2].clsid, CLSID_COlePropertyPageEnh);
    EXPECT_EQ(m.classes[2].progId, QStringLiteral("Vorlo.COlePropertyPageEnh"));
    EXPECT_FALSE(m.classes[1].control || m.classes[2].control);
    EXPECT_TRUE(CVorloModule::HelpPath().endsWith(QStringLiteral("/bevelio.chm")));
}

TEST(VorloModule, TheEndOfTheLibraryEmptiesTheSharedRenderCache) {
    // The entry is put in by hand, so that an empty list afterwards is the work of ExitInstance
    // and not the state the test began with.
    CRenderCache::List().push_back(std::make_shared<CBtnMorpho>());
    // Read before the exit, because the number has to grow when the cache is emptied, not merely
    // stay valid.
    const std::uint64_t base = CRenderCache::Base();
    CVorloModule::ExitInstance();
    EXPECT_TRUE(CRenderCache::List().empty());
    EXPECT_GT(CRenderCache::Base(), base);
}

TEST(VorloMembers, EveryNumberHasOneRowAndTheTypeInformationListsThem) {
    Ptr<Control> c = makeControl();
    std::set<DispId> seen;
    // insert() reports false in second when the number is already in the set, so two rows with the
    // same number fail here.
    for (const MemberInfo& m : c->memberInfo()) EXPECT_TRUE(seen.insert(m.id).second) << m.id;
    // 1..147 without the numbers that are not used, and the stock members.
    for (DispId id : {1, 29, 45, 59, 81, 95, 105, 124, 147, -518, -514, -515, -551, -550, -552})
        EXPECT_TRUE(seen.count(id)) << id;
    // The loop allows no gap: each number from 1 to 147 needs a row.
    for (DispId id = 1; id <= 147; ++id) EXPECT_TRUE(seen.count(id)) << id;
    DispId id = 0;
    EXPECT_EQ(c->idOfName(QStringLiteral("CORNERFACTOR"), &id), S_OK);
    EXPECT_EQ(id, 145);
    EXPECT_EQ(c->idOfName(QStringLiteral("NoSuchMember"), &id), DISP_E_UNKNOWNNAME);

    Args none;
    Variant v;
    // Every kind of bad call has its own error code: a put without a value, a put to a read-only
    // member, an unknown number, a text that is no number and a number that is too large.
    EXPECT_EQ(c->invoke(11, Invoke::Put, none, nullptr), DISP_E_BADPARAMCOUNT);
    Args one{Variant(std::int32_t(1))};
    EXPECT_EQ(c->invoke(109, Invoke::Put, one, nullptr), CTL_E_SETNOTSUPPORTED) << "read-only";
    EXPECT_EQ(c->invoke(4711, Invoke::Get, none, &v), DISP_E_MEMBERNOTFOUND);
    Args text{Variant(QStringLiteral("keine Zahl"))};
    EXPECT_EQ(c->invoke(11, Invoke::Put, text, nullptr), DISP_E_TYPEMISMATCH);
    // 70000 is a valid 32-bit number but lies beyond 32767, the end of the signed 16-bit range.
    // The put has to fail; cutting it to 16 bits would store 4464.
    Args tooBig{Variant(std::int32_t(70000))};
    EXPECT_EQ(c->invoke(11, Invoke::Put, tooBig, nullptr), DISP_E_OVERFLOW);

    bool click = false;
    // Number and name must match in the same row; the |= keeps a hit while the loop goes on.
    for (const EventInfo& e : c->eventInfo()) click |= e.id == -600 && QString::fromLatin1(e.name) == u"Click";
    EXPECT_TRUE(click);
}

// Nothing hands out an address: the object comes as a reference, its window as a handle of the
// library's own table, which a made-up or stale number does not find.
TEST(VorloMembers, TheObjectComesAsAReferenceAndItsWindowAsAHandle) {
    Ptr<Control> c = makeControl();
    c->initNew();
    Args none;
    Variant v;
    ASSERT_EQ(c->invoke(50, Invoke::Method, none, &v), S_OK);
    // Comparing the pointers after the query shows that the method returned this very control.
    EXPECT_EQ(query<Control>(v.toObject().get()), c);

    ASSERT_EQ(c->invoke(-515, Invoke::Get, none, &v), S_OK);
    // toHandle() gives an optional. It must hold a value here, namely the null handle; an empty
    // optional would not compare equal.
    EXPECT_EQ(v.toHandle(), Handle{}) << "no window yet";
    QWidget container;
    QWidget* window = c->createWindow(&container, QRect(0, 0, 80, 30));
    ASSERT_EQ(c->invoke(-515, Invoke::Get, none, &v), S_OK);
    const Handle h = *v.toHandle();
    EXPECT_NE(h, Handle{});
    EXPECT_EQ(VorloFenster::FromHandle(h), window);
    EXPECT_EQ(VorloFenster::FromHandle(Handle{h.value + 1000}), nullptr);
    c->destroyWindow();
    EXPECT_EQ(VorloFenster::FromHandle(h), nullptr) << "the handle of a gone window finds nothing";
}

// Scripts may put anything into any property: whatever a number property takes, the control
// still draws.
TEST(VorloMembers, ExtremeValuesInEveryNumberPropertyStillDraw) {
    Ptr<Control> c = makeControl();
    c->initNew();
    QWidget container;
    QWidget* window = c->createWindow(&container, QRect(0, 0, 90, 34));
    // Nothing is reset between properties, so whatever a property accepted stays in force while
    // the later ones are tried, and the drawings also cover combinations of extreme values.
    for (const MemberInfo& m : c->memberInfo()) {
        if (m.kind == MemberKind::Method || m.kind == MemberKind::ReadOnly) continue;
        if (m.type != VType::I2 && m.type != VType::Enum && m.type != VType::Bool && m.type != VType::Color) continue;
        // The list holds both ends of the signed 16-bit range, the values around zero and a few
        // small numbers.
        for (std::int32_t value : {-32768, -1, 0, 1, 5, 13, 101, 32767}) {
            // For a colour only the top byte depends on the value: negative values all become
            // 0xFFFFFFFF, the others all become 0x00FFFFFF.
            Args args{m.type == VType::Color ? Variant(std::uint32_t(value) | 0x00FFFFFFu) : Variant(value)};
            // The result is left unchecked because a property may refuse a value; what counts is
            // that the window can still be drawn afterwards.
            c->invoke(m.id, Invoke::Put, args, nullptr);
            EXPECT_FALSE(window->grab().isNull()) << m.name << " = " << value;
        }
    }
}

} // namespace
