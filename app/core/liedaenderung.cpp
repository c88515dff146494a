#include "app/core/liedaenderung.h"

#include <vector>

namespace Liedaenderung {

// Constant-initialised, so that a follower made while the program starts finds it ready.
constinit std::vector<Folger*> Folger_Liste;

void melden() {
    sage_allen(Folger_Liste, [](Folger& f) { f.Lieder_geaendert(); });
}

} // namespace Liedaenderung
