#include "app/core/fortschritt.h"

#include "app/core/werkzeuge.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/clock.h"
#include "platform/shell/fileoperation.h"

#include <QCoreApplication>
#include <QEventLoop>

#include <algorithm>
#include <cmath>

namespace {

class Keine_Anzeige final : public Fortschrittsanzeige {
public:
    void setze_Beschreibung(const QString&) override {}
    void anzeigen(std::int32_t) override {}
};

Keine_Anzeige keine;
Fortschrittsanzeige* aktuell = &keine;

int laufende_Arbeiten = 0;
std::int64_t zuletzt_gemalt_ms = 0;

// Lets the windows paint what changed and the player's timers run. User input waits, so that
// nothing the job relies on changes under it; so do the sockets, so that the end of the session
// begins only once the job is out of the way (it hears the end through forms::shuttingDown()).
void male(bool sofort) {
    const std::int64_t jetzt = rt::clock().monotonicMs();
    if (!sofort && jetzt >= zuletzt_gemalt_ms && jetzt - zuletzt_gemalt_ms < Arbeitsfortschritt::Abstand_ms) return;
    zuletzt_gemalt_ms = jetzt;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
}

// A file operation within a job reports to the job's display. The end of the session lets the file
// at work arrive whole: the job hears it at its next item.
class Dateioperation_im_Auftrag final : public shell::JobProgress {
public:
    bool progress(const QString& von, const QString&, qint64 fertig, qint64 gesamt) override {
        const bool weiter = Fortschritt().Dateischritt(von, fertig, gesamt);
        Arbeitsfortschritt::lebt();
        return weiter;
    }
};

Dateioperation_im_Auftrag dateioperation_im_Auftrag;

} // namespace

Fortschrittsanzeige& Fortschritt() { return *aktuell; }
void setze_Fortschrittsanzeige(Fortschrittsanzeige* anzeige) { aktuell = anzeige ? anzeige : &keine; }

void Fortschritt_in_Schritten::melde(std::int64_t teil) {
    const std::int32_t prozent = Werkzeuge::Prozent(gesamt_, teil);
    if (prozent != gemeldet_) Fortschritt().anzeigen(prozent);
    gemeldet_ = prozent;
    // The next percentage is reached half a percent on; where that falls exactly on an item, the
    // rounding to even may keep the old one for that item, which then looks once more.
    const auto naechster = static_cast<std::int64_t>(std::ceil((prozent + 0.5) * static_cast<double>(gesamt_) / 100.0));
    naechster_ = std::max(naechster, teil + 1);
}

Arbeitsfortschritt::Arbeitsfortschritt(const QString& Beschreibung, std::int64_t gesamt)
    : gesamt_(std::max<std::int64_t>(gesamt, 0)), aussen_(laufende_Arbeiten == 0) {
    ++laufende_Arbeiten;
    // A job of no items shows nothing.
    if (gesamt_ == 0) aussen_ = false;
    if (!aussen_) return;
    Fortschritt().setze_Beschreibung(Beschreibung);
    Fortschritt().anzeigen(0);
    gemeldet_ = 0;
    Fortschritt().zaehle(0, gesamt_);
    male(true);
}

Arbeitsfortschritt::~Arbeitsfortschritt() {
    --laufende_Arbeiten;
    if (aussen_) Fortschritt().anzeigen(100);
}

bool Arbeitsfortschritt::weiter(std::int64_t teil) {
    if (aussen_) {
        // The display ends with the job, not with its last item: what follows it (the sync of
        // a batch) is part of the job.
        const std::int32_t prozent = std::min(Werkzeuge::Prozent(gesamt_, teil), 99);
        if (prozent != gemeldet_) Fortschritt().anzeigen(prozent);
        gemeldet_ = prozent;
        Fortschritt().zaehle(teil, gesamt_);
    }
    return lebt();
}

bool Arbeitsfortschritt::lebt() {
    male(false);
    return !forms::shuttingDown();
}

bool Arbeitsfortschritt::laeuft() { return laufende_Arbeiten > 0; }

shell::JobProgress* Arbeitsfortschritt::fuer_Dateioperation() {
    return laeuft() ? &dateioperation_im_Auftrag : nullptr;
}
