/*
 * Saves and restores a button's property set through one shared walk, exchangeSet, which runs
 * against a back end: a sequential binary stream, a bag of named values, or a lister that just
 * collects blob references. The walk fixes the order and decides from the version and the media
 * names which items and blobs take part; the back ends decide how a value is stored. While
 * loading, the walk depends on what it has just read: the version gates the later items, and the
 * names read from the items select the blobs that follow. A failed read clears the back end's ok
 * flag, and the read functions then return no set.
 */
#include "buttonctl/control/vorlo_persist.h"

#include "buttonctl/control/vorlo_download.h"

#include "buttonctl/render/archive.h"
#include "buttonctl/render/text.h"

#include <QtEndian>

#include <vector>

namespace vorlo::persist {

namespace {

// clang-format off
constexpr Item kItems[] = {
    {10, "Shape", Kind::Short, 0},
    {11, "CornerFactor", Kind::Short, 60},
    {12, "Slant", Kind::Short, 4},
    {13, "Surface", Kind::Short, 0},
    {14, "PictureTranspColor", Kind::Long, 0x808000},
    {15, "Picture", Kind::String, 0},
    {16, "PicturePressed", Kind::String, 0},
    {17, "PictureMouseOver", Kind::String, 0},
    {18, "PictureCustom", Kind::String, 0},
    {19, "PictureXOffset", Kind::Short, 0},
    {20, "PictureYOffset", Kind::Short, 0},
    {21, "SoundDown", Kind::String, 0},
    {22, "SoundUp", Kind::String, 0},
    {23, "SoundMouseOver", Kind::String, 0},
    {24, "SoundMouseOut", Kind::String, 0},
    {25, "Cursor", Kind::String, 0},
    {26, "PicturePosition", Kind::Short, 0},
    {27, "PictureTranspMode", Kind::Short, 1},
    {28, "ButtonCustomRaised", Kind::Bool, 1},
    {29, "BackColorContainer", Kind::Long, -1},
    {30, "MovePictureOnPress", Kind::Bool, 1},
    {31, "ButtonRaiseFactor", Kind::Short, 1},
    {32, "HighlightColor", Kind::Long, -1},
    {33, "ShadowColor", Kind::Long, -1},
    {34, "ButtonCustomFitPicture", Kind::Bool, 0},
    {35, "Hyperlink", Kind::String, 0},
    {36, "EnableInternetLoadAtDT", Kind::Bool, 0},
    {37, "SmoothEdges", Kind::Short, 0},
    {38, "TagEx", Kind::String, 0},
    {39, "PictureKeepRatio", Kind::Bool, 1},
    {40, "FocusMode", Kind::Short, 0},
    {41, "SpecialEffect", Kind::Short, 0},
    {42, "CaptionWordWrapPerc", Kind::Short, 90},
    {43, "LogPixels", Kind::Short, 0},
    {44, "Optimization", Kind::Short, 0},
    {45, "Clickable", Kind::Bool, 1},
    {46, "IgnoreSpaceBar", Kind::Bool, 0},
    {47, "SpecialEffectFactor", Kind::Short, 0},
    {48, "Texture", Kind::String, 0},
    {49, "TextureMode", Kind::Short, 1},
    {50, "TextureLightIntensity", Kind::Short, 40},
    {51, "TextureColorMix", Kind::Long, -1},
    {52, "TextureColorMixPerc", Kind::Short, 50},
    {53, "TextureBevelFactor", Kind::Short, 4},
    {54, "ForeColorDisabled", Kind::Long, 0x808080},
    {55, "FlatPillowFactor", Kind::Short, 4},
    {56, "ShadowMode", Kind::Short, 0},
    {82, "Style", Kind::Short, 0},
    {83, "PictureDisabled", Kind::String, 0},
    {85, "Orientation", Kind::Short, 0},
    {86, "FrameEffect", Kind::Short, 0},
    {87, "OptionGroupDelimiter", Kind::Bool, 0},
    {88, "PictureVisible", Kind::Bool, 1},
    {89, "TextCaptionAlignment", Kind::Short, 1},
    {90, "SpotlightOffsetX", Kind::Short, 0},
    {91, "SpotlightOffsetY", Kind::Short, 0},
    {92, "SpotlightResizeWidth", Kind::Short, 0},
    {93, "SpotlightResizeHeight", Kind::Short, 0},
    {94, "UseAntialias", Kind::Bool, 1},
};
// clang-format on

constexpr const char* kFontNames[9] = {"FontCaption", "FontTextLT", "FontTextCT", "FontTextRT", "FontTextLM",
                                       "FontTextRM",  "FontTextLB", "FontTextCB", "FontTextRB"};
constexpr const char* kTextNames[9] = {"textCaption", "textLT", "textCT", "textRT", "textLM",
                                       "textRM",      "textLB", "textCB", "textRB"};
// Entry i belongs to item 21 + i, so this order must match the four sound items in kItems.
constexpr const char* kSoundNames[4] = {"sndDown", "sndUp", "sndMouseOver", "sndMouseOut"};
// The colour blobs in exchange order; the index is the surface's in Target::Colour.
constexpr const char* kColourNames[6] = {"colorBack",  "colorIntern",   "colorMO",
                                         "colorFocus", "colorDisabled", "colorPressed"};

// Item numbers from kItems. Code below also adds small offsets to kPicture and kSoundDown, so
// items 15 to 17 and 21 to 24 must stay consecutive.
constexpr int kPicture = 15, kPictureCustom = 18, kSoundDown = 21, kCursor = 25, kTexture = 48, kPictureDisabled = 83;

// Strings are indexed directly by item number, not by position in kItems.
const QString& str(const PropertySet& s, int item) { return s.strings[static_cast<size_t>(item)]; }

// The picture blob of slot (normal, mouse over, pressed in exchange order; still-picture slots 0, 2,
// 1) by the name's extension and the version.
BlobRef pictureBlob(int order, const QString& name, std::uint32_t version) {
    // Indexed by order, so order 1 (mouse over) lands in slot 2 and order 2 (pressed) in slot 1.
    static constexpr int slots[3] = {0, 2, 1};
    static constexpr const char* suffix[3] = {"", "MouseOver", "Pressed"};
    const QString e = MediaExtension(name);
    bool still = false, withPath = false;
    if (version <= 0x50000) {
        // The old sets keep the pressed picture as a still picture whatever it is.
        still = order == 2 || e == QLatin1String("bmp") || e == QLatin1String("png") ||
                (version == 0x50000 && e == QLatin1String("jpg"));
    } else {
        // For example, a mouse-over name ending in png at version 0x60000 gives
        // dibPictureMouseOver as a still picture for slot 2. A pressed gif gives aviPicturePressed
        // here, but dibPicturePressed at 0x40006.
        still = e == QLatin1String("bmp") || e == QLatin1String("png") || e == QLatin1String("ico") ||
                e == QLatin1String("tif") || e == QLatin1String("jpg");
        // Among the versions IsKnownVersion accepts, just 0x7000A to 0x7000C reach this bound.
        withPath = e == QLatin1String("jpg") && version >= 0x70005;
    }
    const QString n = QLatin1String(still ? "dibPicture" : "aviPicture") + QLatin1String(suffix[order]);
    return {n, still ? Target::Still : Target::Anim, slots[order], withPath};
}

// The one exchange of a set, run by every direction and back end: the order of the items, which a
// version holds, and where the blobs sit.
class Exchange {
public:
    // The references are non-const because the same calls serve both directions: a loading back
    // end assigns through them, a saving one reads them.
    virtual ~Exchange() = default;
    virtual bool Loading() const = 0;
    virtual void Version(std::uint32_t& v) = 0;
    virtual void Stock(PropertySet& s) = 0;
    virtual void Font(const char* name, FontRecord& f) = 0;
    virtual void Number(const Item& item, std::int32_t& v) = 0;
    virtual void String(const Item& item, QString& v) = 0;
    virtual void Blob(const BlobRef& ref, PropertySet& s) = 0;
    // Starts true and is cleared on failure; no back end sets it back, so one failure anywhere in
    // the walk rejects the whole load.
    bool ok = true;
};

// Tells whether a version stores an item. The tests run from low item numbers to high, and each
// relies on the earlier ones having returned. For example, version 0x40005 lacks items 46 and 47,
// and 0x70001 has items up to 89 but not 90 to 94.
bool holds(std::uint32_t version, int item) {
    if (item == 46 || item == 47) return version >= 0x40006;
    if (item >= 48 && item <= 56) return version >= 0x50000;
    if (item <= 56) return true;
    if (item <= 84) return version >= 0x60000;
    if (item == 85) return version >= 0x70000;
    if (item <= 89) return version >= 0x70001;
    if (item <= 93) return version >= 0x70002;
    return version >= 0x70004;
}

// Exchanges the items numbered from to to, both included, in table order, so the order of kItems
// is part of the stream format. An item the version does not hold is skipped in both directions;
// on loading it keeps the default set by the PropertySet constructor.
void items(Exchange& io, PropertySet& s, int from, int to) {
    for (const Item& item : kItems) {
        if (item.number < from || item.number > to || !holds(s.version, item.number)) continue;
        if (item.kind == Kind::String)
            io.String(item, s.strings[static_cast<size_t>(item.number)]);
        else
            io.Number(item, s.numbers[static_cast<size_t>(item.number)]);
    }
}

void pictureBlobs(Exchange& io, PropertySet& s) {
    // Normal, mouse over, pressed: items 15, 17, 16. The blobs follow this order, not the item
    // order.
    static constexpr int names[3] = {kPicture, kPicture + 2, kPicture + 1};
    for (int order = 0; order < 3; ++order)
        if (IsStorableMediaName(str(s, names[order]))) io.Blob(pictureBlob(order, str(s, names[order]), s.version), s);
}

// Every call below has a fixed place, because the stream carries no names for its values. Moving,
// adding or dropping a step changes the layout for sets already stored.
void exchangeSet(Exchange& io, PropertySet& s) {
    io.Version(s.version);
    io.Stock(s);
    // The stock values come before this check, so loading an unknown version still yields version,
    // size, caption and enabled state, with the rest at defaults. ok is left as it is, so callers
    // can tell this case by testing the version with IsKnownVersion. Saving does not apply the
    // version test.
    if (!io.ok || (io.Loading() && !IsKnownVersion(s.version))) return;
    const std::uint32_t v = s.version;
    for (size_t i = 0; i < 9; ++i) io.Font(kFontNames[i], s.fonts[i]);
    // Has to precede the blobs: on loading, the picture, sound, cursor and texture names tested
    // below are filled in here.
    items(io, s, 10, 56);
    // Up to 0x50000 the three picture blobs come directly after the items; later versions place
    // them after the colours.
    const bool old = v <= 0x50000;
    if (old) pictureBlobs(io, s);
    if (IsStorableMediaName(str(s, kPictureCustom)))
        io.Blob({QStringLiteral("dibPictureCustom"), Target::CustomShape}, s);
    for (int i = 0; i < 4; ++i)
        if (IsStorableMediaName(str(s, kSoundDown + i))) io.Blob({QLatin1String(kSoundNames[i]), Target::Sound, i}, s);
    // The text and colour blobs depend on no media name, so they are exchanged even when the set
    // names no files.
    for (int i = 0; i < 9; ++i) io.Blob({QLatin1String(kTextNames[i]), Target::Text, i}, s);
    if (!str(s, kCursor).isEmpty()) io.Blob({QStringLiteral("curCursor"), Target::Cursor}, s);
    // Versions before 0x50000 stop at colorFocus, 0x50000 adds colorDisabled, and 0x60000 and
    // later add colorPressed.
    const int colours = v >= 0x60000 ? 6 : v >= 0x50000 ? 5 : 4;
    for (int i = 0; i < colours; ++i) io.Blob({QLatin1String(kColourNames[i]), Target::Colour, i}, s);
    const bool texture = IsStorableMediaName(str(s, kTexture));
    if (old) {
        // Only 0x50000 has the two textured button blobs. Their content is dropped on loading, but
        // they must still be visited so that the stream position moves past them.
        if (v == 0x50000 && texture) {
            io.Blob({QStringLiteral("dibTexture"), Target::Texture}, s);
            io.Blob({QStringLiteral("dibTexturedBtn"), Target::Discard}, s);
            io.Blob({QStringLiteral("dibTexturedBtnPressed"), Target::Discard}, s);
        }
        return;
    }
    pictureBlobs(io, s);
    if (texture)
        io.Blob({QStringLiteral("dibTexture"), Target::Texture, 0,
                 MediaExtension(str(s, kTexture)) == QLatin1String("jpg") && v >= 0x70005},
                s);
    // Item 83 must be loaded before the next test, which uses its name to decide whether a
    // disabled picture blob follows.
    items(io, s, 82, 83);
    if (IsStorableMediaName(str(s, kPictureDisabled)))
        io.Blob({QStringLiteral("dibPictureDisabled"), Target::PictureDisabled}, s);
    items(io, s, 85, 94);
}

// --- listing ---

class Lister : public Exchange {
public:
    // Reporting a save skips the version test in exchangeSet, so blobs can be listed for an
    // unknown version too.
    bool Loading() const override { return false; }
    void Version(std::uint32_t&) override {}
    void Stock(PropertySet&) override {}
    void Font(const char*, FontRecord&) override {}
    void Number(const Item&, std::int32_t&) override {}
    void String(const Item&, QString&) override {}
    void Blob(const BlobRef& ref, PropertySet&) override { refs.push_back(ref); }
    std::vector<BlobRef> refs;
};

// --- stream ---

void writeFont(CArchive& ar, const FontRecord& f) {
    // After the face come 20 bytes: size in 4, weight and charset in 2 each, and three flags in 4
    // each. readFont must mirror this order and these widths.
    WriteArchiveString(ar, f.face);
    ar.WriteInt32(f.size);
    ar.WriteInt16(f.weight);
    ar.WriteInt16(f.charset);
    ar.WriteInt32(f.italic);
    ar.WriteInt32(f.underline);
    ar.WriteInt32(f.strikethrough);
}

FontRecord readFont(CArchive& ar) {
    FontRecord f;
    f.face = ReadArchiveString(ar);
    f.size = ar.ReadInt32();
    f.weight = ar.ReadInt16();
    f.charset = ar.ReadInt16();
    f.italic = ar.ReadInt32() != 0;
    f.underline = ar.ReadInt32() != 0;
    f.strikethrough = ar.ReadInt32() != 0;
    return f;
}

// Packs a font in the stream layout, so the bag can hold it as a single binary value.
QByteArray fontBytes(const FontRecord& f) {
    QByteArray out;
    CArchive ar(&out);
    writeFont(ar, f);
    return out;
}

// The archive's mode, set by which constructor is used, selects the direction of each call. Values
// are stored back to back without names, so both directions must make the same calls in the same
// order.
class StreamExchange : public Exchange {
public:
    explicit StreamExchange(QByteArray* out) : ar(out) {}
    explicit StreamExchange(QByteArrayView in) : ar(in) {}

    bool Loading() const override { return ar.IsLoading(); }
    // The void casts give both arms of the conditional the same type.
    void Version(std::uint32_t& v) override { ar.IsLoading() ? void(v = ar.ReadUInt32()) : ar.WriteUInt32(v); }
    void Stock(PropertySet& s) override {
        if (ar.IsLoading()) {
            s.width = ar.ReadInt32();
            s.height = ar.ReadInt32();
            s.caption = ReadArchiveString(ar);
            s.enabled = ar.ReadInt32() != 0;
        } else {
            ar.WriteInt32(s.width);
            ar.WriteInt32(s.height);
            WriteArchiveString(ar, s.caption);
            ar.WriteInt32(s.enabled);
        }
        sync();
    }
    void Font(const char*, FontRecord& f) override {
        ar.IsLoading() ? void(f = readFont(ar)) : writeFont(ar, f);
        sync();
    }
    // A Short takes 2 bytes, a Bool or Long 4. A Short is narrowed on writing, so its value must
    // fit -32768 to 32767 to come back unchanged. Any nonzero Bool is stored and read as 1.
    void Number(const Item& item, std::int32_t& v) override {
        if (item.kind == Kind::Short)
            ar.IsLoading() ? void(v = ar.ReadInt16()) : ar.WriteInt16(static_cast<std::int16_t>(v));
        else if (item.kind == Kind::Bool)
            ar.IsLoading() ? void(v = ar.ReadInt32() != 0) : ar.WriteInt32(v != 0);
        else
            ar.IsLoading() ? void(v = ar.ReadInt32()) : ar.WriteInt32(v);
        sync();
    }
    void String(const Item&, QString& v) override {
        ar.IsLoading() ? void(v = ReadArchiveString(ar)) : WriteArchiveString(ar, v);
        sync();
    }
    void Blob(const BlobRef& ref, PropertySet& s) override {
        if (!ar.IsLoading()) {
            // A blob that could not be built is stored empty: its place must be kept.
            const QByteArray block = s.blobs.value(ref.name, QByteArray(4, '\0'));
            ar.WriteBytes(block);
            return;
        }
        const std::uint32_t n = ar.ReadUInt32();
        // The length comes from the input, so it is compared with the bytes left before anything
        // is read. The unsigned 64-bit comparison keeps lengths above 0x7FFFFFFF from turning
        // negative.
        if (!ar.ok() || n > static_cast<std::uint64_t>(ar.Remaining())) {
            ar.Fail();
            sync();
            return;
        }
        // The stored block keeps its length prefix, the form the writing branch emits unchanged.
        // With n = 3 the block is 03 00 00 00 plus three bytes, 7 in all.
        QByteArray block(4, '\0');
        qToLittleEndian(n, block.data());
        block += ar.ReadBytes(static_cast<qsizetype>(n));
        sync();
        // A discarded blob has been read by now, so the position is right for the next value even
        // though nothing is kept.
        if (ok && ref.target != Target::Discard) s.blobs.insert(ref.name, block);
    }

    CArchive ar;

private:
    // Copies an archive failure into ok, which exchangeSet and ReadStream test.
    void sync() { ok = ok && ar.ok(); }
};

// --- bag ---

class BagWriter : public Exchange {
public:
    // The bag is held by reference and must outlive the writer.
    explicit BagWriter(com::PropertyBag& bag) : bag(bag) {}
    bool Loading() const override { return false; }
    void Version(std::uint32_t& v) override { put("_Version", com::Variant(v)); }
    void Stock(PropertySet& s) override {
        put("_ExtentX", com::Variant(s.width));
        put("_ExtentY", com::Variant(s.height));
        put("Caption", com::Variant(s.caption));
        put("Enabled", com::Variant(s.enabled));
    }
    void Font(const char* name, FontRecord& f) override { put(name, com::Variant(fontBytes(f))); }
    void Number(const Item& item, std::int32_t& v) override {
        if (item.kind == Kind::Short)
            put(item.name, com::Variant(static_cast<std::int16_t>(v)));
        else if (item.kind == Kind::Bool)
            put(item.name, com::Variant(v != 0));
        else
            put(item.name, com::Variant(v));
    }
    void String(const Item& item, QString& v) override { put(item.name, com::Variant(v)); }
    void Blob(const BlobRef& ref, PropertySet& s) override {
        // Values are found by name here, so a missing blob is simply left out; the stream has to
        // write an empty one to keep its place.
        if (const auto it = s.blobs.constFind(ref.name); it != s.blobs.constEnd())
            bag.write(ref.name, com::Variant(*it));
    }

private:
    void put(const char* name, const com::Variant& v) { bag.write(QLatin1String(name), v); }
    com::PropertyBag& bag;
};

// A name missing from the bag is not an error: the target keeps its default. A value that is
// present but cannot be converted clears ok.
class BagReader : public Exchange {
public:
    explicit BagReader(const com::PropertyBag& bag) : bag(bag) {}
    bool Loading() const override { return true; }
    void Version(std::uint32_t& v) override {
        // Zero is not a known version, so a bag without _Version ends the walk after the stock
        // values.
        v = 0;
        if (const com::Variant* x = find("_Version")) take(x->toI4(), v);
    }
    void Stock(PropertySet& s) override {
        if (const com::Variant* x = find("_ExtentX")) take(x->toI4(), s.width);
        if (const com::Variant* x = find("_ExtentY")) take(x->toI4(), s.height);
        if (const com::Variant* x = find("Caption")) take(x->toString(), s.caption);
        if (const com::Variant* x = find("Enabled")) take(x->toBool(), s.enabled);
    }
    void Font(const char* name, FontRecord& f) override {
        const com::Variant* x = find(name);
        if (!x) return;
        const auto bytes = x->toBytes();
        if (!bytes) {
            ok = false;
            return;
        }
        CArchive ar{QByteArrayView(*bytes)};
        const FontRecord read = readFont(ar);
        // The bytes must hold exactly one font: too few or any left over count as failure, and f
        // stays unchanged.
        if (ar.ok() && ar.Remaining() == 0)
            f = read;
        else
            ok = false;
    }
    void Number(const Item& item, std::int32_t& v) override {
        const com::Variant* x = find(item.name);
        if (!x) return;
        if (item.kind == Kind::Bool) {
            std::optional<bool> b = x->toBool();
            if (b) v = *b;
            ok = ok && b.has_value();
        } else if (item.kind == Kind::Short) {
            std::optional<std::int16_t> n = x->toI2();
            if (n) v = *n;
            ok = ok && n.has_value();
        } else {
            take(x->toI4(), v);
        }
    }
    void String(const Item& item, QString& v) override {
        if (const com::Variant* x = find(item.name)) take(x->toString(), v);
    }
    void Blob(const BlobRef& ref, PropertySet& s) override {
        const com::Variant* x = bag.read(ref.name);
        if (!x || ref.target == Target::Discard) return;
        const auto bytes = x->toBytes();
        if (!bytes) {
            ok = false;
            return;
        }
        s.blobs.insert(ref.name, *bytes);
    }

private:
    const com::Variant* find(const char* name) const { return bag.read(QLatin1String(name)); }
    // Assigns only after a successful conversion; otherwise the target keeps its value and the
    // load is marked as failed.
    template <class V, class T> void take(const std::optional<V>& from, T& to) {
        if (from)
            to = static_cast<T>(*from);
        else
            ok = false;
    }
    const com::PropertyBag& bag;
};

} // namespace

std::span<const Item> Items() { return kItems; }

const Item* ItemAt(int number) {
    for (const Item& item : kItems)
        if (item.number == number) return &item;
    return nullptr;
}

PropertySet::PropertySet() {
    // Numbers are indexed by item number, so the array must reach the highest number in kItems,
    // 94. String items are skipped, and their fallback column is not used.
    for (const Item& item : kItems)
        if (item.kind != Kind::String) numbers[static_cast<size_t>(item.number)] = item.fallback;
}

// An exact list, not a range: 0x70005 to 0x70009 are rejected although they lie between accepted
// versions.
bool IsKnownVersion(std::uint32_t version) {
    switch (version) {
    case 0x7000C:
    case 0x7000B:
    case 0x7000A:
    case 0x70004:
    case 0x70003:
    case 0x70002:
    case 0x70001:
    case 0x70000:
    case 0x60000:
    case 0x50000:
    case 0x40006:
    case 0x40005:
    case 0x40000: return true;
    default: return false;
    }
}

// Governs the picture, sound and texture blobs in both directions. Changing the rule changes which
// blobs a stored stream is expected to contain.
bool IsStorableMediaName(const QString& name) { return !name.isEmpty() && MediaAddressOf(name) == MediaAddress::None; }

std::vector<BlobRef> BlobsOf(const PropertySet& set) {
    Lister lister;
    // exchangeSet needs a modifiable set because loading writes through it, so the const input is
    // copied; the two write functions do the same.
    PropertySet copy = set;
    exchangeSet(lister, copy);
    return lister.refs;
}

QByteArray WriteStream(const PropertySet& set) {
    QByteArray out;
    StreamExchange io(&out);
    PropertySet s = set;
    exchangeSet(io, s);
    return out;
}

std::optional<PropertySet> ReadStream(QByteArrayView bytes) {
    StreamExchange io(bytes);
    // Starts from the constructor's defaults, which remain for items the stored version does not
    // hold.
    PropertySet s;
    exchangeSet(io, s);
    if (!io.ok) return std::nullopt;
    return s;
}

void WriteBag(const PropertySet& set, com::PropertyBag& bag) {
    BagWriter io(bag);
    PropertySet s = set;
    exchangeSet(io, s);
}

std::optional<PropertySet> ReadBag(const com::PropertyBag& bag) {
    BagReader io(bag);
    PropertySet s;
    exchangeSet(io, s);
    if (!io.ok) return std::nullopt;
    return s;
}

} // namespace vorlo::persist
