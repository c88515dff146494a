/*
 * Converts a stored automation value to the type a caller asks for. Numeric reads that find
 * another type go through number(), which makes a double of it, and the integer ones then through
 * whole(), which rounds and checks the range. number() calls back into the public conversions, but
 * asks for the type the value already holds; that is answered straight from v_, so the recursion
 * ends.
 */
#include "platform/com/variant.h"

#include <cmath>
#include <limits>

namespace com {

namespace {

// A number of any kind as a double, or nullopt.
std::optional<double> number(const Variant& v) {
    switch (v.type()) {
    // True counts as -1 in automation, so toI2() of true gives -1.
    case Variant::Type::Bool: return *v.toBool() ? -1.0 : 0.0;
    case Variant::Type::I2: return double(*v.toI2());
    case Variant::Type::I4: return double(*v.toI4());
    case Variant::Type::R8: return *v.toR8();
    case Variant::Type::Empty: return 0.0;
    case Variant::Type::String: {
        bool ok = false;
        const double d = v.toString()->trimmed().toDouble(&ok);
        if (ok) return d;
        return std::nullopt;
    }
    default: return std::nullopt;
    }
}

template <class I> std::optional<I> whole(const Variant& v) {
    const std::optional<double> d = number(v);
    // A text such as "inf" parses as a double but has no whole value.
    if (!d || !std::isfinite(*d)) return std::nullopt;
    // Automation rounds halves to the even neighbour.
    const double r = std::nearbyint(*d);
    // The range is checked after rounding: for an int16, 32767.4 becomes 32767 and fits, 32767.5
    // becomes 32768 and does not. Casting a double out of range would be undefined behaviour.
    if (r < double(std::numeric_limits<I>::min()) || r > double(std::numeric_limits<I>::max())) return std::nullopt;
    return static_cast<I>(r);
}

} // namespace

std::optional<bool> Variant::toBool() const {
    if (auto b = std::get_if<bool>(&v_)) return *b;
    const std::optional<double> d = number(*this);
    if (!d) {
        // The words come after the numeric reading, so "0" is already false and "12" true.
        if (auto s = std::get_if<QString>(&v_)) {
            if (s->compare(u"true", Qt::CaseInsensitive) == 0) return true;
            if (s->compare(u"false", Qt::CaseInsensitive) == 0) return false;
        }
        return std::nullopt;
    }
    return *d != 0.0;
}

std::optional<std::int16_t> Variant::toI2() const {
    if (auto i = std::get_if<std::int16_t>(&v_)) return *i;
    return whole<std::int16_t>(*this);
}

std::optional<std::int32_t> Variant::toI4() const {
    if (auto i = std::get_if<std::int32_t>(&v_)) return *i;
    return whole<std::int32_t>(*this);
}

std::optional<double> Variant::toR8() const {
    if (auto d = std::get_if<double>(&v_)) return *d;
    if (type() == Type::R8) return std::nullopt;
    return number(*this);
}

std::optional<QString> Variant::toString() const {
    switch (type()) {
    case Type::String: return std::get<QString>(v_);
    case Type::Empty: return QString();
    case Type::Bool: return std::get<bool>(v_) ? QStringLiteral("True") : QStringLiteral("False");
    case Type::I2: return QString::number(std::get<std::int16_t>(v_));
    case Type::I4: return QString::number(std::get<std::int32_t>(v_));
    case Type::R8: return QString::number(std::get<double>(v_));
    default: return std::nullopt;
    }
}

std::optional<QByteArray> Variant::toBytes() const {
    if (auto b = std::get_if<QByteArray>(&v_)) return *b;
    if (type() == Type::Empty) return QByteArray();
    return std::nullopt;
}

// Null answers both a value of another type and a stored null object.
Ptr<Unknown> Variant::toObject() const {
    if (auto o = std::get_if<Ptr<Unknown>>(&v_)) return *o;
    return {};
}

// Empty gives handle 0. toI4() cannot fail for I2 and I4, so its result is used unchecked; texts
// and doubles are refused.
std::optional<Handle> Variant::toHandle() const {
    if (auto h = std::get_if<Handle>(&v_)) return *h;
    if (type() == Type::Empty) return Handle{};
    // A number given where a handle is expected is taken as the handle's number; the table it is
    // looked up in decides whether it names anything.
    if (type() == Type::I4 || type() == Type::I2) return Handle{static_cast<std::uint32_t>(*toI4())};
    return std::nullopt;
}

// Ask this after a conversion has failed, as it does not try again. If number() can read the
// value, the range was the obstacle: 40000 as I2 overflows, "abc" is a mismatch.
HRESULT Variant::conversionError(Type to) const {
    const bool numeric = to == Type::I2 || to == Type::I4 || to == Type::Bool;
    if (numeric && number(*this)) return DISP_E_OVERFLOW;
    return DISP_E_TYPEMISMATCH;
}

QString Variant::display() const {
    switch (type()) {
    case Type::Object: return QStringLiteral("<object>");
    case Type::Bytes: return QStringLiteral("<bytes %1>").arg(std::get<QByteArray>(v_).size());
    case Type::Handle: return QStringLiteral("<handle %1>").arg(std::get<Handle>(v_).value);
    // toString() has no text for the three types above; a new type without one needs its own case
    // here.
    default: return *toString();
    }
}

} // namespace com
