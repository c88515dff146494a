#include "app/core/liedaenderung.h"

#include <algorithm>
#include <vector>

namespace Liedaenderung {

// Constant-initialised, so that a follower made while the program starts finds it ready.
constinit std::vector<Folger*> Folger_Liste;

void melden() {
    // A follower may end another's following while it follows: each is looked up again.
    const std::vector<Folger*> folger = Folger_Liste;
    for (Folger* f : folger)
        if (std::find(Folger_Liste.begin(), Folger_Liste.end(), f) != Folger_Liste.end()) f->Lieder_geaendert();
}

Anmeldung::Anmeldung(Folger& folger) : folger_(folger) { Folger_Liste.push_back(&folger_); }

Anmeldung::~Anmeldung() { std::erase(Folger_Liste, &folger_); }

} // namespace Liedaenderung
