#pragma once

#include "platform/com/propertybag.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

// The persisted property set of a button: what a container saves and loads, by name, type,
// default and exchange order, and its two encodings. Every version a button was ever stored in is
// read; the current one is written.
//
// Stream encoding. Integers are little-endian and nothing is padded. In this order:
//   uint32  the version (0x7000C when written)
//   stock   int32 width, int32 height (pixels), string Caption, int32 Enabled (0 or 1)
//   items   the items of the version in their exchange order, each by its type:
//     short   int16
//     long    int32; colours as RGB, -1 for none
//     BOOL    int32, 0 or 1
//     string  the archive string of the template files: the byte 0xFF and the 16-bit 0xFFFE, the
//             length in UTF-16 units (one byte below 0xFF, else 0xFF and 16 bits below 0xFFFF,
//             else 0xFF, 0xFFFF and 32 bits), then the units
//     font    string face name, int32 size in 1/10000 points, int16 weight, int16 character set,
//             int32 italic, int32 underline, int32 strikethrough
//     blob    the blob's block: uint32 byte count n, then n bytes
//   A blob held only under a condition (media of storable names, the cursor) is there exactly when
//   its condition holds for the names read before it.
// Property bag. The version as "_Version" (I4), the stock part as "_ExtentX", "_ExtentY" (I4),
// "Caption" (Str) and "Enabled" (Bool), then every item under its name: short I2, long I4, BOOL
// Bool, string Str, font and blob Bytes in their stream encoding. An item missing from a bag takes
// its default; a blob missing leaves its object empty.
// This layout is fixed: stored forms depend on it.
namespace vorlo::persist {

inline constexpr std::uint32_t kVersion = 0x7000C;

enum class Kind : std::uint8_t { Short, Long, Bool, String };

// A number or text item: its number in the exchange order (10..56, 82, 83, 85..94), name, type
// and default.
struct Item {
    std::int16_t number;
    const char* name;
    Kind kind;
    std::int32_t fallback;
};
// The items in exchange order.
std::span<const Item> Items();
// The item of a number; null for a number that names none.
const Item* ItemAt(int number);

struct FontRecord {
    QString face = QStringLiteral("Arial");
    std::int32_t size = 80000; // 1/10000 points
    std::int16_t weight = 400;
    std::int16_t charset = 1;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
};

// Who a blob of the set belongs to.
enum class Target : std::uint8_t {
    CustomShape,
    Sound, // index 0..3: down, up, mouse over, mouse out
    Text,  // index 0..8: caption, LT..RB
    Cursor,
    Colour, // index 0..5: normal, interior, mouse over, focus, disabled, pressed
    Still,  // index: picture slot 0 normal, 1 pressed, 2 mouse over
    Anim,   // index as Still
    Texture,
    PictureDisabled,
    Discard, // read and dropped
};

struct BlobRef {
    QString name;
    Target target;
    int index = 0;
    // A still picture that keeps the file it came from.
    bool withPath = false;
};

// One stored button, read into scratch space or gathered for writing: the version, the stock
// part, the fonts, the items by number and the blob blocks by name.
struct PropertySet {
    PropertySet();

    std::uint32_t version = kVersion;
    std::int32_t width = 0;
    std::int32_t height = 0;
    QString caption;
    bool enabled = true;
    std::array<FontRecord, 9> fonts;
    std::array<std::int32_t, 95> numbers{};
    std::array<QString, 95> strings;
    QHash<QString, QByteArray> blobs;
};

bool IsKnownVersion(std::uint32_t version);
// Stored with the set: a name that is neither empty nor an internet address (files, built-in
// pictures and the markers of media set from memory).
bool IsStorableMediaName(const QString& name);
// The blobs a set holds, in exchange order, by its version and names.
std::vector<BlobRef> BlobsOf(const PropertySet& set);

QByteArray WriteStream(const PropertySet& set);
// nullopt for a stream that is not whole: too short for what its version and names promise, or a
// blob count beyond its end. A version that is not known gives a set of that version with the
// stock part and nothing else.
std::optional<PropertySet> ReadStream(QByteArrayView bytes);
void WriteBag(const PropertySet& set, com::PropertyBag& bag);
// nullopt for a bag with a value of the wrong type.
std::optional<PropertySet> ReadBag(const com::PropertyBag& bag);

} // namespace vorlo::persist
