#pragma once

#include "app/core/doppelte_suche.h"
#include "platform/runtime/datetime.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The view "Einsortiert" of the statistics: the dates of the song files, the songs added per year,
// month and day, and the chart of the running total of songs over a year.
namespace Einsortiert {

// A calendar day; the zero date (30 December 1899) for a song whose file was never found.
struct Datum {
    std::int16_t Jahr = 1899;
    std::uint8_t Monat = 12;
    std::uint8_t Tag = 30;
};
Datum Tag_von(rt::DateTime zeit);

struct Dateidaten {
    std::vector<Datum> Daten; // the day of each song's file, index = song number (0 unused)
    std::int32_t fehlend = 0; // songs without a file
    std::vector<int> Jahre;   // the years of the files, ascending
};

QString Beschreibung();
// The file dates of songs 1..anzahl of the database in ordner (ending with '/'), with progress shown.
Dateidaten lese_Dateidaten(const QString& ordner, std::int32_t anzahl);
// The same from file dates already read (nothing for a missing file).
Dateidaten aus_Dateidaten(const Doppelte_Suche::Datei_Daten& daten);

// The message about songs without a file, and its caption.
QString fehlend_Meldung(std::int32_t fehlend);
QString fehlend_Titel();

// Left and width of a month label; the months' labels side by side give the chart its columns.
struct Spalte {
    int links = 0;
    int breite = 0;
};
using Spalten = std::array<Spalte, 13>; // months 1..12 (0 unused)

struct Punkt {
    int x = 0;
    int y = 0;
    friend bool operator==(const Punkt&, const Punkt&) = default;
};
// A segment of the curve in the chart's own coordinates: y counted downwards from its top edge.
struct Strecke {
    Punkt von;
    Punkt bis;
    friend bool operator==(const Strecke&, const Strecke&) = default;
};

struct Grafik {
    std::vector<Strecke> Strecken;
    std::array<std::int32_t, 13> Monat_Summe{}; // songs of each month 1..12
    std::int32_t Anzahl = 0;                    // songs of the year
    std::int32_t frueher = 0;                   // songs of earlier years
};

// The chart of year jahr, hoehe pixels high, over the month columns: from the songs of earlier
// years at the left edge, day by day the running total of songs as a share of Lieder_Anzahl, one
// segment per day of every month (days 29-31 of shorter months flat). In the year of heute the
// days after heute are left out.
Grafik berechne(const std::vector<Datum>& daten, std::int32_t Lieder_Anzahl, int jahr, int hoehe,
                const Spalten& spalten, rt::DateTime heute);

// The text of scale label i (0..10): i tenths of Lieder_Anzahl, the tenth rounded.
QString Skala_Text(int i, std::int32_t Lieder_Anzahl);

// Which month label (1..12, 0 for none) and which scale label (0..10, -1 for none) stand for a
// pointer position over the chart; nothing for a position outside it.
struct Markierung {
    int Monat = 0;
    int Skala = -1;
    friend bool operator==(const Markierung&, const Markierung&) = default;
};
std::optional<Markierung> markiere(int x, int y, int breite, int hoehe, int Monatsbreite, int Skalahoehe);

} // namespace Einsortiert
