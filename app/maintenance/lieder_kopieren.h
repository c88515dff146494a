#pragma once

#include "platform/runtime/datetime.h"

#include <QString>

#include <cstdint>
#include <unordered_map>
#include <vector>

class QWidget;

// The copy of new song files into the database folder under the next free song numbers, with
// the test for songs the database probably holds already.
namespace Lieder_Kopieren {

// The songs of the database by file size (kilobytes) and modification time (to the second) of
// their files: the suspects of a new file are found by one lookup.
class Doppel_Index {
public:
    // The files of songs 1..m0 of the database folder, with progress ("Sammle Informationen...").
    void fuelle(std::int32_t m0);
    // The songs whose size and time equal these, in song order.
    std::vector<std::int32_t> Verdaechtige(std::int32_t kilobytes, rt::DateTime zeit) const;
    // The modification time of song nr's file as collected.
    rt::DateTime Zeit(std::int32_t nr) const;

private:
    std::unordered_map<std::int64_t, std::vector<std::int32_t>> nach_Schluessel_;
    std::vector<rt::DateTime> zeiten_;
};

struct Eintrag {
    QString Quelle;
    std::uint8_t Kategorie = 0; // in its source database
};

// kopiere_Lieder: copies (or moves) each entry's file to the database folder as song
// m0+1, m0+2, ... (m0 = Anzahl_Lieder, which is not changed), skipping missing and empty files,
// declined duplicates and failed copies without leaving a number free. Answers the source
// categories of the songs taken, in order; each taken song's category byte is set too.
std::vector<std::uint8_t> kopiere_Lieder(const std::vector<Eintrag>& eintraege, bool bewegen, QWidget* besitzer);

} // namespace Lieder_Kopieren
