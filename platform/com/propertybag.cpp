/*
 * Turns the list of named values into a line-based text and back. toBytes writes one line per
 * value, which works because escaping and base64 keep line breaks out of the values and isName
 * keeps them out of the names. fromBytes reverses this strictly: the first mismatch rejects the
 * image, so a caller gets a whole bag or none. Types and name rules are checked both in write and
 * on reading, so the two sides must be changed together.
 */
#include "platform/com/propertybag.h"

#include "platform/runtime/files.h"

#include <QFile>
#include <QStringDecoder>

#include <limits>

namespace com {

namespace {

constexpr QByteArrayView kHeader = "PropertyBag 1";
// A bag file larger than this is no bag the program wrote.
constexpr qint64 kMaxFile = 512LL * 1024 * 1024;

// Works on the UTF-8 bytes, where a multi-byte character has no byte below 0x80, so none of its
// bytes can be taken for a backslash or a line break. The text a, LF, b becomes the four bytes
// a\nb.
QByteArray escaped(const QString& text) {
    QByteArray out;
    const QByteArray utf8 = text.toUtf8();
    out.reserve(utf8.size());
    for (char c : utf8) {
        if (c == '\\')
            out += "\\\\";
        else if (c == '\n')
            out += "\\n";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out;
}

// The text of UTF-8 bytes; none when they are not UTF-8.
std::optional<QString> utf8(QByteArrayView bytes) {
    QStringDecoder decode(QStringDecoder::Utf8);
    // Converting to QString is what runs the decoder, so hasError means something only after this
    // line.
    QString s = decode(bytes);
    if (decode.hasError()) return std::nullopt;
    return s;
}

std::optional<QString> unescaped(QByteArrayView text) {
    QByteArray raw;
    raw.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\\') {
            raw += c;
            continue;
        }
        // Steps on to the escaped character; a backslash at the very end has none, which refuses
        // the text.
        if (++i == text.size()) return std::nullopt;
        switch (text[i]) {
        case '\\': raw += '\\'; break;
        case 'n': raw += '\n'; break;
        case 'r': raw += '\r'; break;
        default: return std::nullopt;
        }
    }
    return utf8(raw);
}

// A name of a bag is written as it is: it holds no '=', no backslash and no line break.
bool isName(QStringView name) {
    return !name.isEmpty() && !name.contains(u'=') && !name.contains(u'\\') && !name.contains(u'\n') &&
           !name.contains(u'\r');
}

template <class T> std::optional<T> number(QByteArrayView text) {
    bool ok = false;
    const qlonglong v = text.toLongLong(&ok);
    // Read in 64 bits first and then held against the range of T: as I2, 40000 is refused instead
    // of wrapping to -25536.
    if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
    return static_cast<T>(v);
}

// A value of its stored type; false for a type or a text that is none.
bool parseValue(QByteArrayView type, QByteArrayView text, Variant& out) {
    // out is set only on success; a failing text leaves it as it was.
    if (type == "Bool") {
        if (text != "1" && text != "0") return false;
        out = Variant(text == "1");
        return true;
    }
    if (type == "I2") {
        const auto v = number<std::int16_t>(text);
        if (v) out = Variant(*v);
        return v.has_value();
    }
    if (type == "I4") {
        const auto v = number<std::int32_t>(text);
        if (v) out = Variant(*v);
        return v.has_value();
    }
    if (type == "Str") {
        const auto v = unescaped(text);
        if (v) out = Variant(*v);
        return v.has_value();
    }
    if (type == "Bytes") {
        // Without the abort flag Qt skips characters that are not base64 and would hand back a
        // damaged block as good.
        const auto decoded =
            QByteArray::fromBase64Encoding(text.toByteArray(), QByteArray::AbortOnBase64DecodingErrors);
        if (decoded) out = Variant(*decoded);
        return static_cast<bool>(decoded);
    }
    return false;
}

} // namespace

// The pointer leads into values_: a later write of a new name may move the vector's storage and
// leave it dangling, so use it before writing again.
const Variant* PropertyBag::read(const QString& name) const {
    for (const auto& [key, value] : values_)
        if (key == name) return &value;
    return nullptr;
}

bool PropertyBag::write(const QString& name, const Variant& value) {
    switch (value.type()) {
    case Variant::Type::Bool:
    case Variant::Type::I2:
    case Variant::Type::I4:
    case Variant::Type::String:
    case Variant::Type::Bytes: break;
    default: return false;
    }
    // A name the reader would refuse is never written.
    if (!isName(name)) return false;
    for (auto& [key, stored] : values_)
        if (key == name) {
            // Replaced in place, so the value keeps its position in the file.
            stored = value;
            return true;
        }
    values_.emplace_back(name, value);
    return true;
}

QByteArray PropertyBag::toBytes() const {
    QByteArray out;
    out += kHeader;
    out += '\n';
    // The count lets fromBytes notice an image cut off exactly at a line end.
    out += QByteArray::number(static_cast<qlonglong>(values_.size()));
    out += '\n';
    for (const auto& [name, value] : values_) {
        out += name.toUtf8();
        out += '=';
        switch (value.type()) {
        case Variant::Type::Bool: out += value.toBool().value_or(false) ? "Bool:1" : "Bool:0"; break;
        case Variant::Type::I2: out += "I2:" + QByteArray::number(*value.toI2()); break;
        case Variant::Type::I4: out += "I4:" + QByteArray::number(*value.toI4()); break;
        case Variant::Type::String: out += "Str:" + escaped(*value.toString()); break;
        // Bytes is the one type left here, as write and parseValue admit no other; a new type
        // needs a case in all three.
        default: out += "Bytes:" + value.toBytes().value_or(QByteArray()).toBase64(); break;
        }
        out += '\n';
    }
    return out;
}

std::optional<PropertyBag> PropertyBag::fromBytes(QByteArrayView bytes) {
    // With a closing line feed assured, indexOf below finds an end for every line and never gives
    // -1. An empty image fails here too.
    if (!bytes.endsWith('\n')) return std::nullopt;
    std::vector<QByteArrayView> lines;
    for (qsizetype from = 0; from < bytes.size();) {
        const qsizetype end = bytes.indexOf('\n', from);
        lines.push_back(bytes.sliced(from, end - from));
        from = end + 1;
    }
    if (lines.size() < 2 || lines[0] != kHeader) return std::nullopt;
    const auto count = number<std::int32_t>(lines[1]);
    // An empty bag is two lines with the count 0. This comes before the reserve, so a wrong count
    // cannot ask for memory that the image has no lines for.
    if (!count || *count < 0 || static_cast<size_t>(*count) != lines.size() - 2) return std::nullopt;
    PropertyBag bag;
    bag.values_.reserve(static_cast<size_t>(*count));
    for (size_t i = 2; i < lines.size(); ++i) {
        const QByteArrayView line = lines[i];
        // The first "=" ends the name and the first ":" after it ends the type; later ones belong
        // to the value. In "Title=Str:a=b:c" eq is 5 and colon is 9, giving type "Str" and text
        // "a=b:c".
        const qsizetype eq = line.indexOf('=');
        if (eq <= 0) return std::nullopt;
        const qsizetype colon = line.indexOf(':', eq + 1);
        if (colon < 0) return std::nullopt;
        const std::optional<QString> name = utf8(line.first(eq));
        Variant value;
        // The name is tested before it is dereferenced; bag.read finds a name already taken by an
        // earlier line.
        if (!name || !isName(*name) ||
            !parseValue(line.sliced(eq + 1, colon - eq - 1), line.sliced(colon + 1), value) || bag.read(*name))
            return std::nullopt;
        bag.values_.emplace_back(*name, value);
    }
    return bag;
}

bool PropertyBag::saveFile(const QString& path) const { return rt::writeFileSafely(path, toBytes()); }

std::optional<PropertyBag> PropertyBag::loadFile(const QString& path, QString* error) {
    QFile file(path);
    std::optional<PropertyBag> bag;
    // The size is checked before readAll, so an oversized file is not pulled into memory; it ends
    // in the same message as a file that does not open.
    if (file.open(QIODevice::ReadOnly) && file.size() <= kMaxFile) {
        bag = fromBytes(file.readAll());
        if (!bag && error)
            *error = QStringLiteral("Die Datei %1 ist beschädigt oder unvollständig und kann nicht gelesen werden.")
                         .arg(path);
        return bag;
    }
    if (error) *error = QStringLiteral("Die Datei %1 kann nicht geöffnet werden.").arg(path);
    return bag;
}

} // namespace com
