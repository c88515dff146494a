#pragma once

#include <QString>

#include <cstdint>
#include <vector>

// The stored fields of songs as the user changes them: play counts, categories, artist and title
// (also in the file's tag), and the operations on all listed songs that need no window. Each change
// tells the tables' notice (Liedaenderung).
namespace Liederfelder {

// The play count an answer gives: its leading number, rounded (halves to even), never below 0.
std::int32_t Anzahl_aus_Antwort(const QString& antwort);

// Sets the play count (or the category) of song n; a number outside the table changes nothing.
void setze_Anzahl(std::int32_t n, std::int32_t anzahl);
void setze_Kategorie(std::int32_t n, std::uint8_t kategorie);

// Reads artist, title, size and playing time of song n from its file again.
void lies_neu(std::int32_t n);

// "5" sets every listed count to 5; "+3" adds 3, "-5" takes 5 away, never below 0. False for an
// empty answer (nothing changes).
bool aendere_Anzahlen(const std::vector<std::int32_t>& lieder, const QString& antwort);

// The average play count of the songs as "#.#" writes it in German: "1,5", "2," and ",5".
QString Durchschnitt_Text(const std::vector<std::int32_t>& lieder);

// Writes the text into the artist (or title) field of song n's tag and, when that was written,
// into the song's record. False for a file without a tag or a failed write.
bool setze_Tag_Text(std::int32_t n, bool Artist, const QString& text);

// Deletes the songs with their files, the highest number first, so that the renumbering of each
// deletion never touches a number still to come. Answers how many were deleted.
int loesche_Lieder(std::vector<std::int32_t> lieder);

} // namespace Liederfelder
