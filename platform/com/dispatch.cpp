/*
 * Converts the arguments of late-bound calls to C++ values. Each argument overload picks the
 * variant at its index and hands it to the value overload of the same type, which runs one of the
 * variant's own conversions through convert. Success comes back as a bool, the value and the error
 * through references, so a caller can stop at the first argument that fails and return its error.
 */
#include "platform/com/dispatch.h"

namespace com {

namespace {

// When get gives nothing, error is set from the variant and the wanted type, and v keeps its old
// value. Success leaves error untouched, so the caller must set it beforehand.
template <class V, class F> bool convert(const Variant& in, V& v, HRESULT& error, Variant::Type to, F get) {
    auto r = get(in);
    if (!r) {
        error = in.conversionError(to);
        return false;
    }
    v = static_cast<V>(*r);
    return true;
}

// An index past the end gives a shared empty variant, so a missing argument converts, or fails,
// just as an empty one does. It is static because the caller receives a reference.
const Variant& at(const Args& args, std::size_t i) {
    static const Variant empty;
    return i < args.size() ? args[i] : empty;
}

} // namespace

bool value(const Variant& in, bool& v, HRESULT& error) {
    return convert(in, v, error, Variant::Type::Bool, [](const Variant& x) { return x.toBool(); });
}
bool value(const Variant& in, std::int16_t& v, HRESULT& error) {
    return convert(in, v, error, Variant::Type::I2, [](const Variant& x) { return x.toI2(); });
}
bool value(const Variant& in, std::int32_t& v, HRESULT& error) {
    return convert(in, v, error, Variant::Type::I4, [](const Variant& x) { return x.toI4(); });
}
bool value(const Variant& in, std::uint32_t& v, HRESULT& error) {
    // Colours come as signed 32-bit numbers (-1 for automatic) or as unsigned ones above 2^31.
    if (in.type() == Variant::Type::R8 && *in.toR8() >= 2147483648.0 && *in.toR8() <= 4294967295.0) {
        v = static_cast<std::uint32_t>(*in.toR8());
        return true;
    }
    // The cast in convert wraps a negative number: -1 becomes 4294967295.
    return convert(in, v, error, Variant::Type::I4, [](const Variant& x) { return x.toI4(); });
}
bool value(const Variant& in, QString& v, HRESULT& error) {
    return convert(in, v, error, Variant::Type::String, [](const Variant& x) { return x.toString(); });
}
bool value(const Variant& in, QByteArray& v, HRESULT& error) {
    return convert(in, v, error, Variant::Type::Bytes, [](const Variant& x) { return x.toBytes(); });
}

bool value(const Variant& in, Handle& v, HRESULT& error) {
    return convert(in, v, error, Variant::Type::Handle, [](const Variant& x) { return x.toHandle(); });
}

bool argument(const Args& args, std::size_t i, bool& v, HRESULT& error) { return value(at(args, i), v, error); }
bool argument(const Args& args, std::size_t i, std::int16_t& v, HRESULT& error) { return value(at(args, i), v, error); }
bool argument(const Args& args, std::size_t i, std::int32_t& v, HRESULT& error) { return value(at(args, i), v, error); }
bool argument(const Args& args, std::size_t i, std::uint32_t& v, HRESULT& error) {
    return value(at(args, i), v, error);
}
bool argument(const Args& args, std::size_t i, QString& v, HRESULT& error) { return value(at(args, i), v, error); }
bool argument(const Args& args, std::size_t i, QByteArray& v, HRESULT& error) { return value(at(args, i), v, error); }

bool argument(const Args& args, std::size_t i, Handle& v, HRESULT& error) { return value(at(args, i), v, error); }

} // namespace com
