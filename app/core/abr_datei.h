#pragma once

#include <cstdint>

// The aborted-listening file "MP3_Info.ABR": one record per song number with the seconds
// listened before a play was aborted, or "voll" for a song played to its end. It has no header;
// a record reads "  12: 95", the number right-aligned in four characters.
namespace ABR_Datei {

// Songs were renumbered or removed (neu = 0): the record of song alt becomes the record of neu,
// the old record of neu is dropped, and so are records that cannot be read. Errors end the
// renumbering without a message; the twin "MP3_Bak.ABR" then holds the old records.
void schreibe_ABR_Datei(std::int32_t alt, std::int32_t neu);

} // namespace ABR_Datei
