#pragma once

#include <QString>

#include <cstdint>

namespace shell {
class JobProgress;
}

// The progress display of long operations. The data modules report through this interface;
// the program installs the progress window behind it, tests a recorder.
class Fortschrittsanzeige {
public:
    virtual ~Fortschrittsanzeige() = default;
    // The text of the running operation, set before its first report.
    virtual void setze_Beschreibung(const QString& text) = 0;
    // A percentage; 100 ends the display.
    virtual void anzeigen(std::int32_t prozent) = 0;
    // How many items of a job are done (n of gesamt), reported at each step of the job; a display
    // that shows no count leaves it.
    virtual void zaehle(std::int64_t n, std::int64_t gesamt) {
        static_cast<void>(n);
        static_cast<void>(gesamt);
    }
    // While a file operation of a job works on a file (von): how far it is, in bytes. False when
    // the user cancelled the operation there; a display without a cancel key leaves it.
    virtual bool Dateischritt(const QString& von, std::int64_t fertig, std::int64_t gesamt) {
        static_cast<void>(von);
        static_cast<void>(fertig);
        static_cast<void>(gesamt);
        return true;
    }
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

// One long job as the user sees it: one display for the whole of it (its text, the bar and n of
// gesamt), shown at once and advanced as the job goes. Every few hundredths of a second the
// windows get to paint themselves (user input waits for the job's end), and at every step the
// end of the session is heard (forms::shuttingDown), although the event loop does not run: the
// job stops at its next safe point and leaves what it has done whole.
//
// Jobs do not nest: while one runs, an inner one (a file operation, a reader of many files that
// reports its own progress) reports nothing of its own but keeps the windows painted and hears
// the end all the same. The display ends (100) when the outermost job ends.
class Arbeitsfortschritt {
public:
    Arbeitsfortschritt(const QString& Beschreibung, std::int64_t gesamt);
    ~Arbeitsfortschritt();
    Arbeitsfortschritt(const Arbeitsfortschritt&) = delete;
    Arbeitsfortschritt& operator=(const Arbeitsfortschritt&) = delete;

    // After item teil (1..gesamt): shows how far the job is. False when the session ends: the job
    // stops here.
    bool weiter(std::int64_t teil);
    // Within an item that takes long (a large file being copied): keeps the windows painted.
    // False when the session ends.
    static bool lebt();
    // True while a job runs.
    static bool laeuft();
    // Where a file operation within the running job reports its steps (nullptr while none runs):
    // the operation then opens no progress window of its own, and the windows are painted between
    // two pieces of a large file.
    static shell::JobProgress* fuer_Dateioperation();

    // The pause between two rounds of painting.
    static constexpr std::int64_t Abstand_ms = 50;

private:
    std::int64_t gesamt_;
    std::int32_t gemeldet_ = -1;
    bool aussen_; // the outermost job, which owns the display
};
