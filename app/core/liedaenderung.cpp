#include "app/core/liedaenderung.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace Liedaenderung {

// Constant-initialised, so that a follower made while the program starts finds it ready.
constinit std::vector<Folger*> Folger_Liste;

namespace {

int offene_Sammlungen = 0;
// What the open Sammlungen hold back; nothing while no notice came.
std::optional<Art> gehalten;

void sage_es_allen(Art art) {
    sage_allen(Folger_Liste, [art](Folger& f) { f.Lieder_geaendert(art); });
}

} // namespace

void melden(Art art) {
    if (offene_Sammlungen == 0) return sage_es_allen(art);
    gehalten = gehalten ? std::max(*gehalten, art) : art;
}

Sammlung::Sammlung() { ++offene_Sammlungen; }

Sammlung::~Sammlung() {
    if (--offene_Sammlungen > 0 || !gehalten) return;
    const Art art = *gehalten;
    gehalten.reset();
    sage_es_allen(art);
}

} // namespace Liedaenderung
