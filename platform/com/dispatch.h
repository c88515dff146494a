#pragma once

#include "platform/com/result.h"
#include "platform/com/unknown.h"
#include "platform/com/variant.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace com {

using DispId = std::int32_t;

// What a call does with the member: call it, read it or write it.
enum class Invoke { Method = 1, Get = 2, Put = 4 };

// Late-bound calls by member number (DISPID). Arguments come in declared order; the result is
// written to *result when the member gives one and result is not null.
class Dispatch : public virtual Unknown {
public:
    static const Guid& iid() { return IID_IDispatch; }
    virtual HRESULT invoke(DispId id, Invoke kind, Args& args, Variant* result) = 0;
    // The member number of a name (case-insensitive); DISP_E_UNKNOWNNAME when there is none.
    virtual HRESULT idOfName(const QString& name, DispId* id) = 0;
};

// A property of an object by member number: the read gives an empty variant when the object does
// not answer it; the write answers what the object answers.
inline Variant getProperty(Dispatch& object, DispId id) {
    Args none;
    Variant value;
    object.invoke(id, Invoke::Get, none, &value);
    return value;
}
inline HRESULT putProperty(Dispatch& object, DispId id, const Variant& value) {
    Args args{value};
    return object.invoke(id, Invoke::Put, args, nullptr);
}

// The declared type of a member's value or of one argument, as the type information lists it.
enum class VType { Void, Bool, I2, I4, Color, String, Font, Object, Handle, Variant, Enum };

// How a member is reached.
enum class MemberKind {
    // a property held in the object's own field; its set runs a notification of the object
    NotifyMember,
    // a property with a get and a set operation
    Property,
    // a property with a get operation only; a set answers CTL_E_SETNOTSUPPORTED
    ReadOnly,
    Method,
};

enum MemberFlag : unsigned {
    Bindable = 1,     // reports its changes to the container
    RequestEdit = 2,  // asks the container before a change
    Hidden = 4,       // not shown by browsers
    Stock = 8,        // one of the stock members of every control
    DefaultBind = 16, // the property a container binds by default
};

struct Param {
    const char* name;
    VType type;
    bool out = false;
};

// What the type information tells of a member or an event: number, name, kind, type, flags and
// parameters (for an event, its arguments).
struct MemberInfo {
    DispId id;
    const char* name;
    MemberKind kind;
    VType type;
    unsigned flags = 0;
    std::span<const Param> params = {};
};
using EventInfo = MemberInfo;

// One row of a class's member table: what the type information tells of the member, and the
// operations. Operations are plain functions of the object; a row without an operation for a kind
// of call answers DISP_E_MEMBERNOTFOUND for it. Get and put receive their row, so that one
// operation can serve every row of a kind; Extra is what a class adds to its rows (for a control:
// the range rule and what follows a change).
struct NoExtra {};

template <class T, class Extra = NoExtra> struct Member : MemberInfo {
    using Getter = HRESULT (*)(T&, const Member&, Args&, Variant&);
    using Setter = HRESULT (*)(T&, const Member&, Args&, const Variant&);
    using Caller = HRESULT (*)(T&, Args&, Variant&);

    Getter get = nullptr;
    Setter put = nullptr;
    Caller call = nullptr;
    Extra extra = {};
};

// The dispatcher over a member table: finds the row by number (a sorted index, so a call costs a
// few comparisons), checks the kind of call and the number of arguments, and runs the row's
// operation. The operations convert the arguments themselves and answer their own errors.
template <class T, class Extra = NoExtra> class MemberTable {
public:
    using Row = Member<T, Extra>;

    explicit MemberTable(std::span<const Row> rows) : rows_(rows) {
        index_.reserve(rows.size());
        for (const Row& r : rows) {
            index_.push_back(&r);
            info_.push_back(r);
        }
        std::sort(index_.begin(), index_.end(), [](auto* a, auto* b) { return a->id < b->id; });
    }

    std::span<const Row> rows() const { return rows_; }
    std::span<const MemberInfo> info() const { return info_; }

    const Row* find(DispId id) const {
        auto it = std::lower_bound(index_.begin(), index_.end(), id, [](auto* r, DispId v) { return r->id < v; });
        return it != index_.end() && (*it)->id == id ? *it : nullptr;
    }

    const Row* find(const QString& name) const {
        for (const Row& r : rows_)
            if (name.compare(QLatin1String(r.name), Qt::CaseInsensitive) == 0) return &r;
        return nullptr;
    }

    HRESULT invoke(T& object, DispId id, Invoke kind, Args& args, Variant* result) const {
        const Row* m = find(id);
        if (!m) return DISP_E_MEMBERNOTFOUND;
        Variant ignored;
        Variant& out = result ? *result : ignored;
        const std::size_t params = m->params.size();
        switch (kind) {
        case Invoke::Method:
            if (m->kind == MemberKind::Method) {
                if (!m->call) return DISP_E_MEMBERNOTFOUND;
                if (args.size() != params) return DISP_E_BADPARAMCOUNT;
                return m->call(object, args, out);
            }
            // A property called as a method is read, as automation does.
            [[fallthrough]];
        case Invoke::Get:
            if (m->kind == MemberKind::Method || !m->get) return DISP_E_MEMBERNOTFOUND;
            if (args.size() != params) return DISP_E_BADPARAMCOUNT;
            return m->get(object, *m, args, out);
        case Invoke::Put: {
            if (m->kind == MemberKind::Method) return DISP_E_MEMBERNOTFOUND;
            if (m->kind == MemberKind::ReadOnly) return CTL_E_SETNOTSUPPORTED;
            if (!m->put) return DISP_E_MEMBERNOTFOUND;
            // The new value comes last, after the index arguments of an indexed property.
            if (args.size() != params + 1) return DISP_E_BADPARAMCOUNT;
            Variant value = std::move(args.back());
            args.pop_back();
            return m->put(object, *m, args, value);
        }
        }
        return DISP_E_MEMBERNOTFOUND;
    }

    HRESULT idOfName(const QString& name, DispId* id) const {
        const Row* m = find(name);
        if (!m) return DISP_E_UNKNOWNNAME;
        if (id) *id = m->id;
        return S_OK;
    }

private:
    std::span<const Row> rows_;
    std::vector<const Row*> index_;
    std::vector<MemberInfo> info_;
};

// A property row with its two operations, in one line of a table.
template <class T, class Extra = NoExtra>
constexpr Member<T, Extra> propertyRow(DispId id, const char* name, VType type, typename Member<T, Extra>::Getter get,
                                       typename Member<T, Extra>::Setter put, Extra extra = {}) {
    Member<T, Extra> r{};
    r.id = id, r.name = name, r.kind = MemberKind::Property, r.type = type;
    r.get = get, r.put = put, r.extra = extra;
    return r;
}

// Converts argument i to a C++ value: bool, std::int16_t, std::int32_t, std::uint32_t (a colour),
// QString, QByteArray. False with *error set when it does not convert.
bool argument(const Args& args, std::size_t i, bool& v, HRESULT& error);
bool argument(const Args& args, std::size_t i, std::int16_t& v, HRESULT& error);
bool argument(const Args& args, std::size_t i, std::int32_t& v, HRESULT& error);
bool argument(const Args& args, std::size_t i, std::uint32_t& v, HRESULT& error);
bool argument(const Args& args, std::size_t i, QString& v, HRESULT& error);
bool argument(const Args& args, std::size_t i, QByteArray& v, HRESULT& error);
bool argument(const Args& args, std::size_t i, Handle& v, HRESULT& error);
bool value(const Variant& in, bool& v, HRESULT& error);
bool value(const Variant& in, std::int16_t& v, HRESULT& error);
bool value(const Variant& in, std::int32_t& v, HRESULT& error);
bool value(const Variant& in, std::uint32_t& v, HRESULT& error);
bool value(const Variant& in, QString& v, HRESULT& error);
bool value(const Variant& in, QByteArray& v, HRESULT& error);
bool value(const Variant& in, Handle& v, HRESULT& error);

// Operations for the common case, a property read and written through two members of the object:
//   .get = getterOf<T, &T::GetShape>, .put = setterOf<T, &T::SetShape>
template <class> struct SetterArgument;
template <class C, class R, class A> struct SetterArgument<R (C::*)(A)> { using type = std::decay_t<A>; };

template <class T, auto Get, class Row = Member<T>> HRESULT getterOf(T& o, const Row&, Args&, Variant& out) {
    out = Variant((o.*Get)());
    return S_OK;
}

template <class T, auto Set, class Row = Member<T>> HRESULT setterOf(T& o, const Row&, Args&, const Variant& in) {
    typename SetterArgument<decltype(Set)>::type v{};
    HRESULT error = S_OK;
    if (!value(in, v, error)) return error;
    (o.*Set)(v);
    return S_OK;
}

// The operation of a method row from a member function of the object: each argument is converted
// to the function's parameter type in declared order; a parameter of type std::optional<V>& is an
// out argument, written back into its place only when the function gave it a value (so a call that
// does nothing leaves the caller's variables as they were). A result other than void becomes the
// call's result.
//   .call = methodOf<T, &T::GetAuxText>
template <class> struct MethodTraits;
template <class C, class R, class... A> struct MethodTraits<R (C::*)(A...)> {
    using Result = R;
    using Arguments = std::tuple<A...>;
};

template <class A> struct OutArgument : std::false_type {};
template <class V> struct OutArgument<std::optional<V>&> : std::true_type { using type = V; };

template <class A> using Slot = std::conditional_t<OutArgument<A>::value, std::remove_reference_t<A>, std::decay_t<A>>;

template <class T, auto Method, std::size_t... I>
HRESULT callMethod(T& o, Args& args, Variant& out, std::index_sequence<I...>) {
    using Traits = MethodTraits<decltype(Method)>;
    using Arguments = typename Traits::Arguments;
    std::tuple<Slot<std::tuple_element_t<I, Arguments>>...> slots;
    HRESULT error = S_OK;
    const bool converted = ([&] {
        using A = std::tuple_element_t<I, Arguments>;
        if constexpr (OutArgument<A>::value)
            return true;
        else
            return argument(args, I, std::get<I>(slots), error);
    }() && ...);
    if (!converted) return error;
    if constexpr (std::is_void_v<typename Traits::Result>)
        (o.*Method)(std::get<I>(slots)...);
    else
        out = Variant((o.*Method)(std::get<I>(slots)...));
    (
        [&] {
            using A = std::tuple_element_t<I, Arguments>;
            if constexpr (OutArgument<A>::value)
                if (std::get<I>(slots)) args[I] = Variant(*std::get<I>(slots));
        }(),
        ...);
    return S_OK;
}

template <class T, auto Method> HRESULT methodOf(T& o, Args& args, Variant& out) {
    using Arguments = typename MethodTraits<decltype(Method)>::Arguments;
    return callMethod<T, Method>(o, args, out, std::make_index_sequence<std::tuple_size_v<Arguments>>{});
}

// An object whose dispatch interface is one member table (T::Table()) and whose own interface id
// is T::iid(): it answers that id and IDispatch, and runs calls through the table while
// T::IsLinked() says it has what it describes (else E_UNEXPECTED).
template <class T, class Extra = NoExtra> class TableDispatch : public Dispatch {
public:
    void* QueryInterface(const Guid& id) override {
        if (id == T::iid() || id == IID_IDispatch) {
            AddRef();
            return static_cast<Dispatch*>(this);
        }
        return Dispatch::QueryInterface(id);
    }
    HRESULT invoke(DispId id, Invoke kind, Args& args, Variant* result) override {
        T& self = static_cast<T&>(*this);
        if (!self.IsLinked()) return E_UNEXPECTED;
        return T::Table().invoke(self, id, kind, args, result);
    }
    HRESULT idOfName(const QString& name, DispId* id) override { return T::Table().idOfName(name, id); }
};

} // namespace com
