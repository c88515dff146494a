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

// The progress of a loop over gesamt items, reported after an item only when its percentage
// (Werkzeuge::Prozent) differs from the one reported last; the percentage itself is worked out
// only where it can step, not after every item.
class Fortschritt_in_Schritten {
public:
    explicit Fortschritt_in_Schritten(std::int64_t gesamt) : gesamt_(gesamt) {}
    // After item teil (1..gesamt).
    void nach(std::int64_t teil) {
        if (teil >= naechster_) melde(teil);
    }

private:
    void melde(std::int64_t teil);

    std::int64_t gesamt_;
    std::int64_t naechster_ = 0; // the first item whose percentage may differ
    std::int32_t gemeldet_ = -1;
};
