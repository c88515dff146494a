/*
 * Checks the small object layer in memory: GUID text, variant conversion, member tables,
 * connection points, event sinks, colour translation and handle tables. Where many inputs share
 * one check, a table of cases is walked and a failure prints the case it belongs to. Lamp is
 * called through its member table, while Sink stands at the receiving end of a ConnectionPoint and
 * records what reaches it. Inside a test the steps build on each other: a brightness, cookie or
 * reference count left by one step is what the next one expects, so their order matters.
 */
#include "platform/com/dispatch.h"
#include "platform/com/events.h"
#include "platform/com/guid.h"
#include "platform/com/handles.h"
#include "platform/com/olecolor.h"
#include "platform/com/variant.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>

using namespace com;

namespace {

// The unsigned cast makes a failure come out as its usual code, 80020005 for DISP_E_TYPEMISMATCH,
// and not as a negative number.
QString hexOf(HRESULT r) { return QString::number(static_cast<std::uint32_t>(r), 16); }

} // namespace

TEST(Guid, ReadsEitherCaseWithOrWithoutBracesAndWritesOneForm) {
    const QString canonical = QStringLiteral("{40B5CE80-C5A8-11D2-8183-00002440DFD8}");
    struct Case {
        const char* text;
        bool valid;
    };
    const Case cases[] = {
        {"{40B5CE80-C5A8-11D2-8183-00002440DFD8}", true},
        {"{40b5ce80-c5a8-11d2-8183-00002440dfd8}", true},
        {"40B5CE80-C5A8-11D2-8183-00002440DFD8", true},
        {"{40B5CE80-C5A8-11D2-8183-00002440DFD8", false},  // one brace
        {"40B5CE80-C5A8-11D2-8183-00002440DFD8}", false},  // the other
        {"(40B5CE80-C5A8-11D2-8183-00002440DFD8)", false}, // other brackets
        {"{40B5CE80C-5A8-11D2-8183-00002440DFD8}", false}, // a dash out of place
        {"{40B5CE80-C5A8-11D2-8183-00002440DFDG}", false}, // not a hex digit
        {"{40B5CE80-C5A8-11D2-8183-00002440DFD}", false},  // a digit short
        {"{ 40B5CE80-C5A8-11D2-8183-00002440DFD8}", false},
        {"", false},
    };
    for (const Case& c : cases) {
        const std::optional<Guid> g = Guid::parse(QString::fromLatin1(c.text));
        EXPECT_EQ(g.has_value(), c.valid) << c.text;
        // A text accepted against expectation is already reported above, so only the valid ones
        // are compared with the one written form: upper case, with braces.
        if (g && c.valid) {
            EXPECT_EQ(g->toString(), canonical) << c.text;
        }
    }
    // The first group is read as a number into data1, and data4 starts with the fourth group, so
    // C000 puts 0xC0 into its first byte.
    const Guid g = Guid::of("{00020400-0000-0000-C000-000000000046}");
    EXPECT_EQ(g, IID_IDispatch);
    EXPECT_EQ(g.data1, 0x00020400u);
    EXPECT_EQ(g.data4[0], 0xC0);
    EXPECT_TRUE(Guid{}.isNull());
    EXPECT_EQ(Guid{}.toString(), QStringLiteral("{00000000-0000-0000-0000-000000000000}"));
}

TEST(Variant, ConvertsWhereTheValueFitsAndNamesTheErrorOtherwise) {
    // Each case converts one value with the conversions of a member's operations.
    struct Case {
        const char* what;
        Variant in;
        // Answers true only if the conversion succeeded and gave the wanted value. A wrong value
        // thus looks like a failure and trips the check of a case that expects S_OK.
        std::function<bool(const Variant&, HRESULT&)> convert;
        HRESULT error; // S_OK: converts
    };
    // Each of these makers keeps the expected value and returns a converter whose local variable
    // selects the overload of value(). In the error cases the expected value is a filler: once
    // value() answers false, the comparison is not reached.
    auto toI2 = [](std::int16_t want) {
        return [want](const Variant& v, HRESULT& e) {
            std::int16_t x = 0;
            return value(v, x, e) && x == want;
        };
    };
    auto toI4 = [](std::int32_t want) {
        return [want](const Variant& v, HRESULT& e) {
            std::int32_t x = 0;
            return value(v, x, e) && x == want;
        };
    };
    auto toColour = [](std::uint32_t want) {
        return [want](const Variant& v, HRESULT& e) {
            std::uint32_t x = 0;
            return value(v, x, e) && x == want;
        };
    };
    auto toBool = [](bool want) {
        return [want](const Variant& v, HRESULT& e) {
            // Starts as the opposite of the wanted value, so a conversion that reports success
            // without writing anything cannot pass.
            bool x = !want;
            return value(v, x, e) && x == want;
        };
    };
    auto toText = [](const char* want) {
        return [want](const Variant& v, HRESULT& e) {
            QString x;
            return value(v, x, e) && x == QString::fromUtf8(want);
        };
    };
    // 40000 is above 32767, the top of I2, both as a number and as text. The signed colour
    // 0x80000005 is the bit pattern of -2147483643, and 2147483653.0 is the same pattern counted
    // as unsigned, so both must give one colour. 4294967296 is 2^32, one more than 32 bits can
    // hold.
    const Case cases[] = {
        {"I4 into I2", Variant(std::int32_t(-32768)), toI2(-32768), S_OK},
        {"I4 too big for I2", Variant(std::int32_t(40000)), toI2(0), DISP_E_OVERFLOW},
        {"text too big for I2", Variant("40000"), toI2(0), DISP_E_OVERFLOW},
        {"number as text", Variant(" 12 "), toI4(12), S_OK},
        {"text that is no number", Variant("x"), toI4(0), DISP_E_TYPEMISMATCH},
        {"bytes into a number", Variant(QByteArray("12")), toI4(0), DISP_E_TYPEMISMATCH},
        {"halves round to even", Variant(2.5), toI4(2), S_OK},
        {"empty is 0", Variant(), toI4(0), S_OK},
        {"True is -1", Variant(true), toI2(-1), S_OK},
        {"automatic colour", Variant(std::int32_t(-1)), toColour(0xFFFFFFFFu), S_OK},
        {"system colour, signed", Variant(std::int32_t(0x80000005)), toColour(0x80000005u), S_OK},
        {"system colour, unsigned", Variant(2147483653.0), toColour(0x80000005u), S_OK},
        {"colour too big", Variant(4294967296.0), toColour(0), DISP_E_OVERFLOW},
        {"colour as text", Variant("255"), toColour(255), S_OK},
        {"number as text", Variant(std::int16_t(7)), toText("7"), S_OK},
        {"bool as text", Variant(false), toText("False"), S_OK},
        {"text as bool", Variant("true"), toBool(true), S_OK},
        {"object as bool", Variant(Ptr<Unknown>()), toBool(false), DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        HRESULT error = S_OK;
        const bool ok = c.convert(c.in, error);
        EXPECT_EQ(ok, c.error == S_OK) << c.what;
        // The error code is compared only after a failure; what a successful conversion leaves in
        // it is not tested.
        if (!ok) {
            EXPECT_EQ(hexOf(error), hexOf(c.error)) << c.what;
        }
    }
}

namespace {

// A small class with one row of every kind.
class Lamp {
public:
    std::int32_t Brightness() const { return brightness_; }
    void SetBrightness(std::int32_t v) { brightness_ = v; }

    // A getter written by hand, in the place of the row where Brightness has its getterOf. It also
    // receives the row it was called for, which split does not.
    static HRESULT hours(Lamp&, const Member<Lamp>&, Args&, Variant& out) {
        out = Variant(std::int32_t(1200));
        return S_OK;
    }
    // Split(parts, out each): each part's brightness into the second argument.
    static HRESULT split(Lamp& l, Args& args, Variant& out) {
        std::int32_t parts = 0;
        HRESULT error = S_OK;
        // argument() converts as well as fetches: the test passes an I2 of 4 and parts receives it
        // as 32 bits. Its error becomes the result of the whole call.
        if (!argument(args, 0, parts, error)) return error;
        // Must come before the division, which zero parts would break. The last error case passes
        // 0 and expects this code to come through invoke unchanged.
        if (parts <= 0) return E_INVALIDARG;
        // args is the caller's own list, so the quotient appears in its second place: brightness
        // 80 in 4 parts writes 20. Index 1 relies on the table refusing a shorter list, as the
        // case with one argument expects.
        args[1] = Variant(l.brightness_ / parts);
        out = Variant(true);
        return S_OK;
    }
    // Rows, parameters and table are static and shared by all lamps; the object is handed to each
    // operation as an argument. A row carries either accessors or a method, with nullptr in the
    // accessor places of Split.
    static const MemberTable<Lamp>& table() {
        static constexpr std::array<Param, 2> splitParams{{{"parts", VType::I4}, {"each", VType::I4, true}}};
        // Not sorted by number: the table sorts its index itself.
        static const std::array<Member<Lamp>, 3> rows{{
            {7, "Split", MemberKind::Method, VType::Bool, 0, splitParams, nullptr, nullptr, &Lamp::split},
            {-2,
             "Brightness",
             MemberKind::Property,
             VType::I4,
             Bindable,
             {},
             getterOf<Lamp, &Lamp::Brightness>,
             setterOf<Lamp, &Lamp::SetBrightness>},
            {3, "Hours", MemberKind::ReadOnly, VType::I4, 0, {}, &Lamp::hours},
        }};
        static const MemberTable<Lamp> t(rows);
        return t;
    }

private:
    // The first Get of the test expects this starting value.
    std::int32_t brightness_ = 50;
};

} // namespace

TEST(MemberTable, CallsTheRowOfTheNumberAndChecksTheKindOfCallAndTheArguments) {
    Lamp lamp;
    const MemberTable<Lamp>& t = Lamp::table();

    Variant result;
    Args none;
    ASSERT_EQ(t.invoke(lamp, -2, Invoke::Get, none, &result), S_OK);
    EXPECT_EQ(result.toI4(), 50);
    // The new value goes in as text and must reach SetBrightness as the number 80. All later steps
    // count on that 80.
    Args put{Variant("80")};
    ASSERT_EQ(t.invoke(lamp, -2, Invoke::Put, put, nullptr), S_OK);
    EXPECT_EQ(lamp.Brightness(), 80);
    ASSERT_EQ(t.invoke(lamp, -2, Invoke::Method, none, &result), S_OK) << "a property called as a method is read";
    EXPECT_EQ(result.toI4(), 80);

    // The empty second value only holds the place that the method writes to; without it the call
    // would be one argument short.
    Args split{Variant(std::int16_t(4)), Variant()};
    ASSERT_EQ(t.invoke(lamp, 7, Invoke::Method, split, &result), S_OK);
    EXPECT_EQ(split[1].toI4(), 20) << "the out argument is written in its place";
    EXPECT_EQ(result.toBool(), true);

    struct Case {
        const char* what;
        DispId id;
        Invoke kind;
        Args args;
        HRESULT error;
    };
    // A put to a read-only member has a code of its own, whereas a method read or written as a
    // property counts as not found. Number 4 lies between the rows 3 and 7, so a search that
    // settles for a neighbour would be noticed.
    const Case errors[] = {
        {"read-only put", 3, Invoke::Put, {Variant(std::int32_t(1))}, CTL_E_SETNOTSUPPORTED},
        {"put without a value", -2, Invoke::Put, {}, DISP_E_BADPARAMCOUNT},
        {"get with an argument", -2, Invoke::Get, {Variant(std::int32_t(1))}, DISP_E_BADPARAMCOUNT},
        {"method short of an argument", 7, Invoke::Method, {Variant(std::int32_t(2))}, DISP_E_BADPARAMCOUNT},
        {"method read as a property", 7, Invoke::Get, {Variant(), Variant()}, DISP_E_MEMBERNOTFOUND},
        {"method written", 7, Invoke::Put, {Variant()}, DISP_E_MEMBERNOTFOUND},
        {"unknown number", 4, Invoke::Get, {}, DISP_E_MEMBERNOTFOUND},
        {"value of the wrong type", -2, Invoke::Put, {Variant("hell")}, DISP_E_TYPEMISMATCH},
        {"the operation's own error", 7, Invoke::Method, {Variant(std::int32_t(0)), Variant()}, E_INVALIDARG},
    };
    for (const Case& c : errors) {
        // invoke takes a list it may change, and the cases are const, so each call works on a
        // copy.
        Args args = c.args;
        EXPECT_EQ(hexOf(t.invoke(lamp, c.id, c.kind, args, &result)), hexOf(c.error)) << c.what;
    }
    EXPECT_EQ(lamp.Brightness(), 80) << "no failed call changed the object";

    DispId id = 0;
    // Letter case is ignored but the whole name must match: the beginning "Bright" does not find
    // Brightness.
    ASSERT_EQ(t.idOfName(QStringLiteral("bRIGHTNESS"), &id), S_OK);
    EXPECT_EQ(id, -2);
    EXPECT_EQ(t.idOfName(QStringLiteral("Bright"), &id), DISP_E_UNKNOWNNAME);
}

namespace {

// A sink that counts its events and runs an action on each.
class Sink : public Dispatch {
public:
    // The caller receives a reference of its own, hence AddRef before the return. The cast to
    // Dispatch fixes which address goes into the void pointer, since the caller will use it as a
    // Dispatch.
    void* QueryInterface(const Guid& iid) override {
        if (iid == IID_IDispatch) {
            AddRef();
            return static_cast<Dispatch*>(this);
        }
        return Dispatch::QueryInterface(iid);
    }
    HRESULT invoke(DispId id, Invoke, Args& args, Variant*) override {
        // Counting and recording come before onEvent, so an action already sees its own event
        // counted. The arguments are copied because the list given to fire is a temporary and gone
        // when the test looks.
        ++calls;
        lastId = id;
        lastArgs = args;
        if (onEvent) onEvent();
        return S_OK;
    }
    HRESULT idOfName(const QString&, DispId*) override { return DISP_E_UNKNOWNNAME; }

    int calls = 0;
    DispId lastId = 0;
    Args lastArgs;
    std::function<void()> onEvent;
};

} // namespace

TEST(ConnectionPoint, FiresToTheSinksAdvisedWhenTheEventBegan) {
    ConnectionPoint point;
    const Ptr<Sink> a = make<Sink>();
    const Ptr<Sink> b = make<Sink>();
    std::uint32_t ca = 0, cb = 0;
    ASSERT_EQ(point.advise(a, &ca), S_OK);
    ASSERT_EQ(point.advise(b, &cb), S_OK);
    EXPECT_NE(ca, cb);
    // One reference is the test's own pointer, the other belongs to the connection.
    EXPECT_EQ(a->refCount(), 2u) << "the connection holds a reference";

    point.fire(-600, {Variant(std::int16_t(1))});
    EXPECT_EQ(a->calls, 1);
    EXPECT_EQ(b->calls, 1);
    EXPECT_EQ(b->lastId, -600);
    ASSERT_EQ(b->lastArgs.size(), 1u);
    EXPECT_EQ(b->lastArgs[0].toI2(), 1);

    // The first sink leaves during the event, taking the second with it: the second still hears
    // this event, neither hears the next.
    a->onEvent = [&] {
        EXPECT_EQ(point.unadvise(ca), S_OK);
        EXPECT_EQ(point.unadvise(cb), S_OK);
    };
    point.fire(1);
    EXPECT_EQ(a->calls, 2);
    // The second sink was disconnected before this event was over and still counts 2, so firing
    // goes by the connections that stood when it began.
    EXPECT_EQ(b->calls, 2);
    EXPECT_TRUE(point.empty());
    // Back to the test's own reference: neither the connection nor the finished event still holds
    // one.
    EXPECT_EQ(a->refCount(), 1u);
    point.fire(1);
    EXPECT_EQ(a->calls, 2);

    EXPECT_EQ(point.unadvise(ca), CONNECT_E_NOCONNECTION) << "a cookie names its connection once";
    EXPECT_EQ(point.unadvise(12345), CONNECT_E_NOCONNECTION);
    EXPECT_EQ(point.advise(Ptr<Dispatch>(), &ca), CONNECT_E_CANNOTCONNECT);
}

TEST(ConnectionPoint, ASinkThatLeavesDuringTheEventLivesUntilItsCallEnds) {
    ConnectionPoint point;
    std::uint32_t cookie = 0;
    bool stillThere = false;
    {
        // The block ends the test's own reference, so when the event is fired only the connection
        // keeps the sink alive.
        const Ptr<Sink> s = make<Sink>();
        ASSERT_EQ(point.advise(s, &cookie), S_OK);
        // The action is stored inside the sink, so capturing a Ptr there would make the sink hold
        // itself and never be destroyed.
        Sink* raw = s.get();
        raw->onEvent = [&point, &cookie, &stillThere, raw] {
            point.unadvise(cookie); // the connection's reference was the last but the event's own
            // Reads the sink after its connection is gone, which is valid only while the event
            // holds a reference. The count is 1 because invoke counts before it runs the action.
            stillThere = raw->calls == 1;
        };
    }
    point.fire(5);
    EXPECT_TRUE(stillThere);
    EXPECT_TRUE(point.empty());
}

TEST(EventSink, EveryEventComesOutAsASignalWhoseHandlerMayChangeTheArguments) {
    const Ptr<EventSink> sink = make<EventSink>();
    int heard = 0;
    // Without a receiver object Qt calls the lambda directly during the emit, so a change to args
    // is there when invoke returns. A failing ASSERT_EQ leaves only the lambda, not the test.
    QObject::connect(sink.get(), &EventSink::fired, [&](int dispid, Args& args) {
        heard = dispid;
        ASSERT_EQ(args.size(), 1u);
        args[0] = Variant(true); // Cancel = True
    });
    const Ptr<Dispatch> asDispatch = query<Dispatch>(sink.get());
    ASSERT_TRUE(asDispatch);
    Args args{Variant(false)};
    EXPECT_EQ(asDispatch->invoke(3, Invoke::Method, args, nullptr), S_OK);
    EXPECT_EQ(heard, 3);
    EXPECT_EQ(args[0].toBool(), true);

    ConnectionPoint point;
    // The cookie pointer may be null when the caller does not mean to disconnect by number.
    ASSERT_EQ(point.advise(asDispatch, nullptr), S_OK);
    point.fire(-605, {Variant(false)});
    EXPECT_EQ(heard, -605);
}

TEST(OleColor, TranslatesPlainPaletteAndSystemColours) {
    struct Case {
        std::uint32_t ole;
        std::optional<std::uint32_t> rgb;
    };
    // The top byte decides: 00 passes unchanged, 02 is stripped (0x02102030 gives 0x00102030), 80
    // selects a system colour by the low byte, and index 0x1F has none. The palette index
    // 0x01000003 has no answer, and 0xFFFFFFFF stays itself.
    const Case cases[] = {
        {0x00123456u, 0x00123456u}, {0xFFFFFFFFu, 0xFFFFFFFFu},  {0x80000005u, 0x00FFFFFFu},
        {0x8000000Fu, 0x00C8D0D4u}, {0x80000012u, 0x00000000u},  {0x80000018u, 0x00E1FFFFu},
        {0x02102030u, 0x00102030u}, {0x8000001Fu, std::nullopt}, {0x01000003u, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(TranslateOleColor(c.ole), c.rgb) << std::hex << c.ole;
}

TEST(HandleTable, GivesNumbersOfItsOwnThatNameOneObjectUntilRemoved) {
    int a = 1, b = 2;
    double c = 3;
    HandleTable<int> ints;
    HandleTable<double> doubles;
    const Handle ha = ints.add(&a);
    const Handle hb = ints.add(&b);
    const Handle hc = doubles.add(&c);
    EXPECT_NE(ha.value, 0u);
    EXPECT_NE(ha, hb);
    EXPECT_NE(hb, hc) << "one counter for the process";
    EXPECT_EQ(ints.find(ha), &a);
    EXPECT_EQ(ints.find(hb), &b);
    EXPECT_EQ(doubles.find(hc), &c);
    // With a counter in each table, the first handle of doubles would equal the first of ints, and
    // this would find a. The shared counter makes a handle of the wrong table miss.
    EXPECT_EQ(ints.find(hc), nullptr);

    EXPECT_TRUE(ints.remove(ha));
    EXPECT_FALSE(ints.remove(ha));
    EXPECT_EQ(ints.find(ha), nullptr);
    // The same object gets a new number, so a stale copy of ha does not come back to life.
    const Handle again = ints.add(&a);
    EXPECT_NE(again, ha) << "a number is never given twice";
    EXPECT_EQ(ints.find(again), &a);

    EXPECT_EQ(ints.find(Handle{}), nullptr);
    EXPECT_EQ(ints.find(Handle{0xFFFFFFF0u}), nullptr);
    EXPECT_EQ(ints.add(nullptr), Handle{});
    // What is left is b and the re-added a; the refused null pointer took no place.
    EXPECT_EQ(ints.size(), 2u);
}
