#pragma once

#include "platform/com/variant.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace com {

// Named values a control saves itself into and loads itself from (the design data of a form).
// The values keep the order they were written in; a name appears once. Numbers, flags, texts and
// byte blocks are stored; objects and handles are not.
//
// A bag is kept in a file of its own, a UTF-8 text: the line "PropertyBag 1", the line with the
// number of values, then one line per value, "name=type:value", type one of Bool, I2, I4, Str, Bytes.
// Texts are stored with backslash escapes for the backslash, CR and LF; byte blocks in base64.
class PropertyBag {
public:
    // The value stored under name, null when there is none.
    const Variant* read(const QString& name) const;
    // Stores value under name, replacing a value of that name. False for a value a bag cannot
    // keep (an object, a handle, an empty value) or a name with "=" or a line break.
    bool write(const QString& name, const Variant& value);
    const std::vector<std::pair<QString, Variant>>& values() const { return values_; }
    bool isEmpty() const { return values_.empty(); }

    QByteArray toBytes() const;
    // The bag of a file image; nullopt for an image that is not whole: a wrong header, a count
    // that does not match the lines, a line without type, an unknown type, a number that is not
    // one, a name given twice, bad base64 or text that is not UTF-8.
    static std::optional<PropertyBag> fromBytes(QByteArrayView bytes);

    // Written through the safe writer; false when the file could not be written.
    bool saveFile(const QString& path) const;
    // The bag of a file; nullopt and a German message in error (naming the file) when it cannot
    // be read or is damaged.
    static std::optional<PropertyBag> loadFile(const QString& path, QString* error);

private:
    std::vector<std::pair<QString, Variant>> values_;
};

} // namespace com
