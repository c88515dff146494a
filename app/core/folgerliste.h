#pragma once

#include <algorithm>
#include <vector>

// The followers of a notice of the tables, in the order they began to follow.

// Tells every follower of the list. A follower may end its own or another's following while it is
// told: each is looked up again before it is told.
template <class Folger, class Ruf> void sage_allen(const std::vector<Folger*>& liste, Ruf ruf) {
    const std::vector<Folger*> folger = liste;
    for (Folger* f : folger)
        if (std::find(liste.begin(), liste.end(), f) != liste.end()) ruf(*f);
}

// While it lives, the follower is on the list.
template <class Folger> class Folger_Anmeldung {
public:
    Folger_Anmeldung(std::vector<Folger*>& liste, Folger& folger) : liste_(liste), folger_(folger) {
        liste_.push_back(&folger_);
    }
    ~Folger_Anmeldung() { std::erase(liste_, &folger_); }
    Folger_Anmeldung(const Folger_Anmeldung&) = delete;
    Folger_Anmeldung& operator=(const Folger_Anmeldung&) = delete;

private:
    std::vector<Folger*>& liste_;
    Folger& folger_;
};
