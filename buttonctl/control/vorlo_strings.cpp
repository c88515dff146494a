/*
 * Turns a text number into its text by a binary search over a constant table. The table must stay
 * in ascending order of id, because the search relies on it; a number it lacks gives a null
 * QString and no error.
 */
#include "buttonctl/control/vorlo_strings.h"

#include <algorithm>
#include <iterator>

namespace {

struct Entry {
    int id;
    // Read as UTF-8. A %1 in the text is returned unfilled, for the caller to replace.
    const char* text;
};

// Sorted by number.
constexpr Entry strings[] = {
    {100, "Sound files (*.wav) |*.wav|All files (*.*)|*.*||"},
    {101, "Select sound file"},
    {102, "Cursor files (*.cur, *.ani) |*.cur;*.ani|All files (*.*)|*.*||"},
    {103, "Select cursor file"},
    {105, "Select picture file"},
    {106, "All Graphics files |*.bmp;*.png;*.jpg;*.gif;*.tif;*.avi;*.gif;*.ico|Picture files (*.bmp, *.png, *.jpg, "
          "*.gif, *.tif) |*.bmp;*.png;*.jpg;*.gif;*.tif|Animations (*.avi, *.gif) |*.avi;*.gif|Icon files (*.ico) "
          "|*.ico|All files (*.*)|*.*||"},
    {107, "Texture files (*.bmp, *.png, *.jpg) |*.bmp;*.png;*.jpg|All files (*.*)|*.*||"},
    {108, "Button mask files (*.bmp, *.png, *.gif) |*.bmp;*.png;*.gif|All files (*.*)|*.*||"},
    {109, "Template files (*.vlt) |*.vlt|All files (*.*)|*.*||"},
    {110, "Select button template file"},
    {111, "Save button template file"},
    {200, "General"},
    {1501, "Error opening file %1"},
    {1503, "The file %1 has an invalid extension."},
    {1504, "Property value out of bounds: it will be reset to default."},
    {1506, "Invalid picture file"},
    {1507, "Sound not available at Design Time unless the EnableInternetLoadAtDT property is set to FALSE."},
    {1508, "Invalid extension for texture file (only BMP, JPG and PNG allowed)."},
};

} // namespace

QString VorloString(int id) {
    const auto it =
        std::lower_bound(std::begin(strings), std::end(strings), id, [](const Entry& e, int v) { return e.id < v; });
    // The search stops at the first id not below the one asked for, so 104 lands on 105 and the
    // ids must be compared. Past 1508 it gives the end, which is tested before it is dereferenced.
    return it != std::end(strings) && it->id == id ? QString::fromUtf8(it->text) : QString();
}
