#pragma once

#include "platform/runtime/datetime.h"

#include <QString>

#include <cstdint>

// What the album manager's fields take from what the user types. Every text gives a value: a
// field reads the leading number of its text ("" and "abc" give 0, "12abc" gives 12), rounded to
// a whole number and kept within what the field holds, so that no input can end the program.
namespace Album_Eingabe {

// The album's year: the leading number within the 32-bit range.
std::int32_t Jahr(const QString& text);

// A title's song number: the leading number within 0..Datenbank::Max_Lieder.
std::int32_t Lied_Nr(const QString& text);

// A title's playing time typed as "m", "m:s" (or "mm:ss"). With ":" the minutes are the leading
// number before it and the seconds the leading number after it; seconds above 59 carry into the
// minutes ("4:75" is 5:15), and minutes of 60 and more become 0 ("61:00" is 0:00). Without ":" the
// number is minutes as typed ("7" is 7:00, "75" is 1:15:00, which shows as 15:00). Negative
// numbers count as 0; each number is kept within 0..32767.
rt::DateTime Zeit(const QString& text);

// The time of a title as the grid and the fields show it: minutes and seconds, two digits each
// ("03:07"); hours are not shown.
QString Zeit_Text(rt::DateTime zeit);

} // namespace Album_Eingabe
