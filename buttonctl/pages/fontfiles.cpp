#include "buttonctl/pages/fontfiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>

namespace {

// The first four bytes of the sfnt kinds.
constexpr std::uint32_t kSfntVersion1 = 0x00010000;
constexpr std::uint32_t kTagTrue = 0x74727565; // "true"
constexpr std::uint32_t kTagTtcf = 0x74746366; // "ttcf"

// The table directory: the offset table of 12 bytes, then 16 bytes for every table.
constexpr qint64 kOffsetTable = 12;
constexpr qint64 kTableRecord = 16;

std::uint32_t BigEndian32(const uchar* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint16_t BigEndian16(const uchar* p) { return static_cast<std::uint16_t>(p[0] << 8 | p[1]); }

// The first bytes of a file, read within its size: empty when it is shorter.
QByteArray Head(QFile& file, qint64 length) {
    if (file.size() < length) return {};
    QByteArray bytes = file.read(length);
    return bytes.size() == length ? bytes : QByteArray();
}

// How far a style is from the regular one: slant first, then weight, then width.
std::tuple<int, int, int> DistanceFromRegular(FcPattern* font) {
    int slant = FC_SLANT_ROMAN, weight = FC_WEIGHT_REGULAR, width = FC_WIDTH_NORMAL;
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_WIDTH, 0, &width);
    return {std::abs(slant - FC_SLANT_ROMAN), std::abs(weight - FC_WEIGHT_REGULAR), std::abs(width - FC_WIDTH_NORMAL)};
}

QString StringOf(FcPattern* font, const char* object, int n) {
    FcChar8* value = nullptr;
    if (FcPatternGetString(font, object, n, &value) != FcResultMatch || !value) return {};
    return QString::fromUtf8(reinterpret_cast<const char*>(value));
}

// True when the sfnt directory of a version 1.0 font, read whole within the file, lists a "DSIG"
// table (any case).
bool HasSignature(QFile& file) {
    file.seek(0);
    const QByteArray head = Head(file, kOffsetTable);
    if (head.isEmpty()) return false;
    const auto* h = reinterpret_cast<const uchar*>(head.constData());
    const qint64 directory = kOffsetTable + kTableRecord * BigEndian16(h + 4);
    if (directory > file.size()) return false;
    // The directory is mapped; where the file cannot be mapped it is read.
    QByteArray read;
    const uchar* bytes = file.map(0, directory);
    if (!bytes) {
        file.seek(0);
        read = Head(file, directory);
        if (read.isEmpty()) return false;
        bytes = reinterpret_cast<const uchar*>(read.constData());
    }
    bool found = false;
    for (qint64 at = kOffsetTable; at < directory && !found; at += kTableRecord) {
        const std::array<char, 4> tag{char(bytes[at]), char(bytes[at + 1]), char(bytes[at + 2]), char(bytes[at + 3])};
        found = QLatin1String(tag.data(), 4).compare(QLatin1String("dsig"), Qt::CaseInsensitive) == 0;
    }
    if (read.isEmpty()) file.unmap(const_cast<uchar*>(bytes));
    return found;
}

// The entries of a catalogue by the faces that find them: an entry answers to its whole name and
// to every beginning of it that " (" follows, case-folded, and a face finds the first entry of the
// catalogue that answers to it. One look-up per face, where a walk through the catalogue for each
// of a desktop's hundreds of faces grew with their product.
class FaceIndex {
public:
    explicit FaceIndex(std::span<const FontCatalogueEntry> catalogue) {
        const QString open = QStringLiteral(" (");
        for (const FontCatalogueEntry& entry : catalogue) {
            const QString name = entry.name.toCaseFolded();
            Answer(name, entry);
            for (qsizetype at = name.indexOf(open); at >= 0; at = name.indexOf(open, at + 1))
                Answer(name.left(at), entry);
        }
    }
    const FontCatalogueEntry* Find(const QString& face) const { return m_byFace.value(face.toCaseFolded()); }

private:
    void Answer(const QString& face, const FontCatalogueEntry& entry) {
        if (!face.isEmpty() && !m_byFace.contains(face)) m_byFace.insert(face, &entry);
    }

    QHash<QString, const FontCatalogueEntry*> m_byFace;
};

} // namespace

FontCatalogue SystemFontCatalogue() {
    struct Candidate {
        QString file;
        std::tuple<int, int, int> distance;
    };
    // By name, case-insensitive first so that the order reads as a list does.
    auto byName = [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    };
    std::map<QString, Candidate, decltype(byName)> best(byName);

    const std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> all(FcPatternCreate(), &FcPatternDestroy);
    const std::unique_ptr<FcObjectSet, decltype(&FcObjectSetDestroy)> objects(
        FcObjectSetBuild(FC_FAMILY, FC_FILE, FC_FONTFORMAT, FC_SLANT, FC_WEIGHT, FC_WIDTH, nullptr),
        &FcObjectSetDestroy);
    if (!all || !objects) return {};
    const std::unique_ptr<FcFontSet, decltype(&FcFontSetDestroy)> fonts(FcFontList(nullptr, all.get(), objects.get()),
                                                                        &FcFontSetDestroy);
    if (!fonts) return {};
    for (int i = 0; i < fonts->nfont; ++i) {
        FcPattern* font = fonts->fonts[i];
        const QString file = StringOf(font, FC_FILE, 0);
        if (file.isEmpty()) continue;
        const QString format = StringOf(font, FC_FONTFORMAT, 0);
        const std::tuple<int, int, int> distance = DistanceFromRegular(font);
        // A font names its family in several languages or forms; each is a name of its own.
        for (int n = 0;; ++n) {
            const QString family = StringOf(font, FC_FAMILY, n);
            if (family.isEmpty()) break;
            const QString name = format.isEmpty() ? family : family + QStringLiteral(" (") + format + QLatin1Char(')');
            auto [it, added] = best.try_emplace(name, Candidate{file, distance});
            if (!added && std::tie(distance, file) < std::tie(it->second.distance, it->second.file))
                it->second = Candidate{file, distance};
        }
    }
    FontCatalogue catalogue;
    catalogue.reserve(best.size());
    for (const auto& [name, candidate] : best) catalogue.push_back({name, candidate.file});
    return catalogue;
}

std::optional<FontCatalogueEntry> FindFontFile(const QString& face, std::span<const FontCatalogueEntry> catalogue) {
    if (const FontCatalogueEntry* entry = FaceIndex(catalogue).Find(face)) return *entry;
    return std::nullopt;
}

int FontFileType(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return 0;
    const QByteArray head = Head(file, 4);
    if (head.isEmpty()) return 0;
    const std::uint32_t kind = BigEndian32(reinterpret_cast<const uchar*>(head.constData()));
    if (kind == kTagTrue || kind == kTagTtcf) return kFontTypeTrueType;
    if (kind != kSfntVersion1) return 0;
    return kFontTypeTrueType | (HasSignature(file) ? kFontTypeSigned : 0);
}

std::vector<ListedFont> ListedFonts(const QStringList& faces, std::span<const FontCatalogueEntry> catalogue) {
    const FaceIndex index(catalogue);
    std::vector<ListedFont> listed;
    for (const QString& face : faces) {
        const FontCatalogueEntry* entry = index.Find(face);
        if (!entry) continue;
        if (QFileInfo(entry->file).suffix().compare(QLatin1String("fon"), Qt::CaseInsensitive) == 0) continue;
        listed.push_back({face, entry->file});
    }
    return listed;
}
