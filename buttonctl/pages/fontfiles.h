#pragma once

// The font files behind the faces of the font list: the catalogue of the system's fonts (family,
// format and file of every font the font configuration knows), the look-up of a face in it, and
// what the file of a face tells (TrueType outlines, a digital signature).

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <vector>

// The font type flags a font list item carries.
inline constexpr int kFontTypeTrueType = 4; // TrueType outlines in an sfnt file
inline constexpr int kFontTypeSigned = 16;  // the sfnt file has a digital signature ("DSIG" table)

// One font of the catalogue: "<family> (<format>)" and the full path of its file.
struct FontCatalogueEntry {
    QString name;
    QString file;
};
using FontCatalogue = std::vector<FontCatalogueEntry>;

// The system's fonts through the font configuration: one entry for every family and format, with
// the file of its most regular style (upright, normal weight and width), ordered by name.
FontCatalogue SystemFontCatalogue();

// The first entry of the catalogue whose name is the face, case-insensitive, followed by " (" or
// the end of the name: "Arial" finds "Arial (TrueType)", never "Arial Black (TrueType)".
std::optional<FontCatalogueEntry> FindFontFile(const QString& face, std::span<const FontCatalogueEntry> catalogue);

// The font type flags a font file gives, read once: kFontTypeTrueType for an sfnt font with
// TrueType outlines (version 1.0, "true", or a collection "ttcf"; not PostScript outlines "OTTO"),
// with kFontTypeSigned when a version 1.0 file's table directory, read whole within the file, lists
// a "DSIG" table (any case). A file that cannot be opened, or is too short for the directory it
// announces, is not signed.
int FontFileType(const QString& path);

// A face of the font list and the file its font type flags are read from.
struct ListedFont {
    QString face;
    QString file;
};

// The faces the font list shows, in the order given: a face without an entry in the catalogue
// (FindFontFile) is left out, and so is one whose file is a ".fon" file (any case). No font file is opened: the list
// reads a face's file only when its flags are first asked for (FontFileType).
std::vector<ListedFont> ListedFonts(const QStringList& faces, std::span<const FontCatalogueEntry> catalogue);
