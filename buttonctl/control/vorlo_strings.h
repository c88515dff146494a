#pragma once

#include <QString>

// The control's string table: the texts of its messages, dialog titles and file filters by
// number; an empty text for a number without one.
QString VorloString(int id);

// The numbers of the message texts.
namespace vorlo {
inline constexpr int IDS_ERROR_OPENING = 1501;
inline constexpr int IDS_INVALID_EXTENSION = 1503;
inline constexpr int IDS_OUT_OF_BOUNDS = 1504;
inline constexpr int IDS_INVALID_PICTURE = 1506;
inline constexpr int IDS_SOUND_AT_DESIGN_TIME = 1507;
inline constexpr int IDS_INVALID_TEXTURE = 1508;
} // namespace vorlo
