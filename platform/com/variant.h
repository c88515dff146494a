#pragma once

#include "platform/com/result.h"
#include "platform/com/unknown.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace com {

// A handle given out by the layer's handle table (a window, a bitmap, a cursor): a number, never
// an address. 0 is no handle.
struct Handle {
    std::uint32_t value = 0;
    friend bool operator==(const Handle&, const Handle&) = default;
};

// An automation value. Numbers convert into each other where the value fits; a text converts to a
// number when the whole text is one; every other mix is a type mismatch. Byte arrays carry what
// callers of other layers passed as a memory block (a packed bitmap, wave bytes, a record).
class Variant {
public:
    enum class Type { Empty, Bool, I2, I4, R8, String, Bytes, Object, Handle };

    Variant() = default;
    Variant(bool v) : v_(v) {}
    Variant(std::int16_t v) : v_(v) {}
    Variant(std::int32_t v) : v_(v) {}
    Variant(std::uint32_t v) : v_(static_cast<std::int32_t>(v)) {}
    Variant(double v) : v_(v) {}
    Variant(const QString& v) : v_(v) {}
    Variant(const char* v) : v_(QString::fromUtf8(v)) {}
    Variant(const QByteArray& v) : v_(v) {}
    Variant(const Ptr<Unknown>& v) : v_(v) {}
    Variant(Handle v) : v_(v) {}
    template <class T> Variant(const Ptr<T>& v) : v_(Ptr<Unknown>(v)) {}

    Type type() const { return static_cast<Type>(v_.index()); }
    bool isEmpty() const { return type() == Type::Empty; }

    // The value as that type; nullopt for a mismatch or a number that does not fit.
    std::optional<bool> toBool() const;
    std::optional<std::int16_t> toI2() const;
    std::optional<std::int32_t> toI4() const;
    std::optional<double> toR8() const;
    std::optional<QString> toString() const;
    std::optional<QByteArray> toBytes() const;
    Ptr<Unknown> toObject() const;
    std::optional<Handle> toHandle() const;

    // The error a failed conversion to that type answers: overflow for a number out of range,
    // else a type mismatch.
    HRESULT conversionError(Type to) const;

    // For scripts and logs: "True", "12", "Text", "<object>", "<bytes 24>".
    QString display() const;

    friend bool operator==(const Variant& a, const Variant& b) { return a.v_ == b.v_; }

private:
    std::variant<std::monostate, bool, std::int16_t, std::int32_t, double, QString, QByteArray, Ptr<Unknown>, Handle>
        v_;
};

// The arguments of a call in the order they are declared. An argument declared as "out" is
// written by the callee into its place.
using Args = std::vector<Variant>;

} // namespace com
