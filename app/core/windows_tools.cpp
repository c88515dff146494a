/*
 * Converts lengths through the twips-per-pixel factors of each axis, reads the user's and
 * computer's names from the registry layer, and closes players by message, while the placing
 * functions have empty bodies.
 */
#include "app/core/windows_tools.h"

#include "app/core/abbruch_aufzeichnung.h"
#include "platform/forms/twips.h"
#include "platform/registry/systemnames.h"
#include "platform/runtime/val.h"

namespace Windows_Tools {

// The factor is made a double so that the fraction reaches rt::CLng; a whole-number division would
// cut it off before the rounding.
std::int32_t Twips_zu_Pixel_X(std::int32_t Twips) { return rt::CLng(Twips / double(forms::TwipsPerPixelX)); }
std::int32_t Twips_zu_Pixel_Y(std::int32_t Twips) { return rt::CLng(Twips / double(forms::TwipsPerPixelY)); }
std::int32_t Pixel_zu_Twips_X(std::int32_t Pixel) { return rt::CLng(Pixel * double(forms::TwipsPerPixelX)); }
std::int32_t Pixel_zu_Twips_Y(std::int32_t Pixel) { return rt::CLng(Pixel * double(forms::TwipsPerPixelY)); }

// A failed lookup comes back as an ordinary string, so the lock file stores the error text like a
// name.
QString Benutzername() {
    return registry::userName().value_or(QStringLiteral(">>> Fehler beim lesen des Benutzernamens! <<<"));
}

QString Computername() {
    return registry::computerName().value_or(QStringLiteral(">>> Fehler beim lesen des Computernamens! <<<"));
}

void setze_Fenster(player::WindowHandle, std::int32_t, std::int32_t, std::int32_t, std::int32_t, std::int32_t,
                   std::int32_t) {}
void immer_im_Vordergrund(player::WindowHandle, bool) {}
std::int32_t Fenster_Rechteck(player::WindowHandle) { return 0; }
void sende_Nachricht(player::WindowHandle Fenster) {
    // Has to come before WM_CLOSE, while the player of this handle has not yet been told to end.
    Abbruch_Aufzeichnung::verliert(Fenster);
    player::player().sendMessage(Fenster, player::WM_CLOSE, 0, 0);
}

} // namespace Windows_Tools
