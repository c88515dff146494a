#pragma once

#include "app/core/folgerliste.h"

#include <vector>

// The one notice of the tables: songs were added, removed or changed (their fields, their
// category, their number, their play count), or the albums that the main window lists beside
// them. The functions of the tables that change songs say so themselves, once the change is
// whole; whoever shows songs follows it. Without a follower (a program or test without the main
// window) the notice does nothing.
//
// A notice outside a Sammlung is delivered at once, before the changing function returns: the
// caller finds every window showing the change when it goes on, and a window that follows needs
// no event loop to catch up. A change made of several steps (an intake of 500 songs, the category
// of every listed song, the deletion of a list) runs inside one Sammlung: the notices of its
// steps collapse into one, given when the outermost Sammlung ends, so that no window is told in
// the middle of the change.
namespace Liedaenderung {

// What changed, and so what a list of songs does about it.
enum class Art {
    // Only play counts or categories: a list keeps its rows (a song whose new category is not
    // shown stays listed until the list is built anew), and the details of a song show its values.
    Werte,
    // Songs came, went or took other numbers, or their names, sizes or times changed: lists of
    // songs are built anew.
    Bestand,
};

// A follower of the notice.
class Folger {
public:
    virtual ~Folger() = default;
    virtual void Lieder_geaendert(Art art) = 0;
};

// The followers, in the order they began to follow; each Anmeldung adds its own and takes it
// away again.
extern std::vector<Folger*> Folger_Liste;

// Songs changed: every follower, in the order they began to follow, follows the change, at once
// or at the end of the outermost Sammlung that is open.
void melden(Art art = Art::Bestand);

// While it lives, the follower is told of every change.
class Anmeldung : public Folger_Anmeldung<Folger> {
public:
    explicit Anmeldung(Folger& folger) : Folger_Anmeldung(Folger_Liste, folger) {}
};

// While one lives, notices are held; when the outermost one ends, the followers are told once if
// any notice came meanwhile, as Bestand if any of them was. Sammlungen nest.
class Sammlung {
public:
    Sammlung();
    ~Sammlung();
    Sammlung(const Sammlung&) = delete;
    Sammlung& operator=(const Sammlung&) = delete;
};

} // namespace Liedaenderung
