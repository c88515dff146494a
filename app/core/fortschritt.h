#pragma once

#include <QString>

#include <cstdint>

// The progress display of long operations. The data modules report through this interface;
// the program installs the progress window behind it, tests a recorder.
class Fortschrittsanzeige {
public:
    virtual ~Fortschrittsanzeige() = default;
    // The text of the running operation, set before its first report.
    virtual void setze_Beschreibung(const QString& text) = 0;
    // A percentage; 100 ends the display.
    virtual void anzeigen(std::int32_t prozent) = 0;
};

// The installed display; without one, reports go nowhere.
Fortschrittsanzeige& Fortschritt();
// Installs a display (nullptr: none). The caller keeps ownership.
void setze_Fortschrittsanzeige(Fortschrittsanzeige* anzeige);
