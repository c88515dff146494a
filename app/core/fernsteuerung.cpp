/*
 * Turns raw player and mouse values into a display text, a volume, a jump target or a number of
 * seconds. The functions keep nothing between calls, so they can be called in any order. Anzeige
 * takes a finished time text, such as Zeit_Text makes, and fits it to the player's state.
 */
#include "app/core/fernsteuerung.h"

#include "platform/runtime/val.h"

#include <algorithm>
#include <cmath>

namespace Fernsteuerung {

QString Zeit_Text(std::int32_t position_ms, std::int32_t laenge_s, bool vorwaerts) {
    const std::int64_t s = rt::CLng64(static_cast<double>(position_ms) / 1000.0);
    // Past the end of a song the rest is negative: length 80 and position 85 give -5, which wraps
    // to 86395 and shows as "-59:55".
    std::int64_t sekunden = vorwaerts ? s : std::int64_t{laenge_s} - s;
    // As a time of day: minutes within the hour, and before midnight below 0.
    sekunden = ((sekunden % 86400) + 86400) % 86400;
    const QString text = QStringLiteral("%1:%2")
                             .arg((sekunden / 60) % 60, 2, 10, QLatin1Char('0'))
                             .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
    return vorwaerts ? text : QLatin1Char('-') + text;
}

std::optional<QString> Anzeige(std::int32_t zustand, const QString& Zeit) {
    switch (zustand) {
    case 1: return Zeit;
    case 2: return QStringLiteral("|| ") + Zeit;
    case 3: return QStringLiteral("STOP");
    default: return std::nullopt;
    }
}

std::int32_t Spieler_Lautstaerke(int slider) { return std::clamp(rt::CLng(slider * 2.55), 0, 255); }

bool kurzer_Klick(rt::DateTime gedrueckt, rt::DateTime losgelassen) {
    return gedrueckt.seconds() == losgelassen.seconds();
}

std::int32_t Sprungziel(double x, double breite, std::int32_t maximum) {
    if (breite <= 0 || maximum <= 0) return 0;
    // The click is rounded to a whole percent first: x 51 of width 200 is 25.5, rounded to the
    // even 26, so a maximum of 300 gives 78.
    const float prozent = std::nearbyint(static_cast<float>(x) / (static_cast<float>(breite) / 100.0F));
    const float ziel = std::nearbyint(static_cast<float>(maximum) / 100.0F * prozent);
    return std::clamp(static_cast<std::int32_t>(ziel), 0, maximum);
}

std::optional<std::int32_t> Anzahl_Zeit_aus_Antwort(const QString& antwort) {
    if (antwort.trimmed().isEmpty()) return std::nullopt;
    const std::int32_t sekunden = rt::CLng(rt::Val(antwort));
    if (sekunden <= 0) return std::nullopt;
    return sekunden;
}

} // namespace Fernsteuerung
