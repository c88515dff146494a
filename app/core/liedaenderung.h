#pragma once

#include "app/core/folgerliste.h"

#include <vector>

// The one notice of the tables: songs were added, removed or changed (their fields, their
// category, their number), or the albums that the main window lists beside them. Whoever changes
// them says so once the change is whole, once for the whole change (an intake of 500 songs says
// it once, at its end), never in its middle; whoever shows songs follows it. Without a follower
// (a program or test without the main window) the notice does nothing.
namespace Liedaenderung {

// A follower of the notice.
class Folger {
public:
    virtual ~Folger() = default;
    virtual void Lieder_geaendert() = 0;
};

// The followers, in the order they began to follow; each Anmeldung adds its own and takes it
// away again.
extern std::vector<Folger*> Folger_Liste;

// Every follower, in the order they began to follow, follows the change.
void melden();

// While it lives, the follower is told of every change.
class Anmeldung : public Folger_Anmeldung<Folger> {
public:
    explicit Anmeldung(Folger& folger) : Folger_Anmeldung(Folger_Liste, folger) {}
};

} // namespace Liedaenderung
