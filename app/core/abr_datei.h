#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// The aborted-listening file "MP3_Info.ABR": one record per song number with the seconds
// listened before a play was aborted, or "voll" for a song played to its end. It has no header;
// a record reads "  12: 95", the number right-aligned in four characters.
namespace ABR_Datei {

// The record of song nr: the whole seconds listened, or "voll" without them.
QString Satz(std::int32_t nr, std::optional<std::int32_t> sekunden);

// Songs were renumbered or removed (neu = 0): the record of song alt becomes the record of neu,
// the old record of neu is dropped, and so are records that cannot be read. Errors end the
// renumbering without a message; the twin "MP3_Bak.ABR" then holds the old records.
void schreibe_ABR_Datei(std::int32_t alt, std::int32_t neu);

// Songs were renumbered at once: the record of song n becomes the record of neu[n] (0: the
// song left), for every n below neu.size(); records of other numbers stay, those that cannot be
// read are dropped. One rewrite for the whole renumbering; errors end it as above.
void nummeriere_um(const std::vector<std::int32_t>& neu);

// Adds the record of song nr to the file of the database folder ordner, making the file when
// there is none. The file is written anew by the twin rule of the data files, so a crash at any
// moment leaves every earlier record whole; the records there stay as they are. False, with
// nothing changed, when the file cannot be read to its end or not be written.
bool haenge_an(const QString& ordner, std::int32_t nr, std::optional<std::int32_t> sekunden);

} // namespace ABR_Datei
