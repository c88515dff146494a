#pragma once

#include "app/core/einstellungen.h"

#include <QStringList>

#include <type_traits>

// The program's globals as tests find them: every setting at one moment, which tests that change
// settings (directly, or by reading them) put back and the check after each test compares with;
// and the tables, which such tests empty again.
namespace testhilfen {

// The globals of every setting, each named once: those of the table of app/core/einstellungen.cpp
// (SORAVEL_EINSTELLUNGEN_TABELLE), the two recent lists beside it and the switch that keeps them
// from being written.
// X(global) for each; a user of the list defines X_ZEILE(name, global, art, standard) as X(global).
#define SORAVEL_EINSTELLUNGEN(X) SORAVEL_EINSTELLUNGEN_AUSSER_TABELLE(X) SORAVEL_EINSTELLUNGEN_TABELLE(X##_ZEILE)
#define SORAVEL_EINSTELLUNGEN_AUSSER_TABELLE(X)                                                                        \
    X(Einstellungen_speichern)                                                                                         \
    X(geoeffnete_Datenbanken_Anzahl)                                                                                   \
    X(geoeffnete_Datenbanken)                                                                                          \
    X(Verzeichnis_hinzufuegen_Anzahl)                                                                                  \
    X(Verzeichnisse_hinzufuegen)

class Einstellungen_Stand {
public:
    // The settings as they are now.
    Einstellungen_Stand() = default;
    // The names of the settings whose values differ.
    QStringList Abweichungen(const Einstellungen_Stand& anderer) const;
    // Gives every setting the value it has here.
    void setze() const;

private:
#define SORAVEL_EINSTELLUNG_FELD(name) std::remove_cvref_t<decltype(Einstellungen::name)> name = Einstellungen::name;
#define SORAVEL_EINSTELLUNG_FELD_ZEILE(n, global, a, s) SORAVEL_EINSTELLUNG_FELD(global)
    SORAVEL_EINSTELLUNGEN(SORAVEL_EINSTELLUNG_FELD)
#undef SORAVEL_EINSTELLUNG_FELD_ZEILE
#undef SORAVEL_EINSTELLUNG_FELD
};

// Notes every setting when it is made and puts them back when it ends: a fixture that changes
// settings holds one.
class Einstellungen_zurueck {
public:
    Einstellungen_zurueck() = default;
    ~Einstellungen_zurueck() { stand_.setze(); }
    Einstellungen_zurueck(const Einstellungen_zurueck&) = delete;
    Einstellungen_zurueck& operator=(const Einstellungen_zurueck&) = delete;

private:
    Einstellungen_Stand stand_;
};

// Empties the song, album and ignore tables, the backup directory and the lists of an intake from
// another database, as the program starts with them.
void leere_Tabellen();
// Empties the lists of an intake from another database.
void leere_Aufnahmelisten();
// Forgets the program's own player instance and its message text (WinAmp_Steuerung's globals).
void leere_Playerzustand();

// While it lives, the program's globals belong to the test: when it ends, the settings are put
// back and the tables emptied. A fixture that changes them holds one as its first member, so that
// it ends after everything else of the fixture.
class Programmzustand_zurueck {
public:
    Programmzustand_zurueck() = default;
    ~Programmzustand_zurueck() { leere_Tabellen(); }
    Programmzustand_zurueck(const Programmzustand_zurueck&) = delete;
    Programmzustand_zurueck& operator=(const Programmzustand_zurueck&) = delete;

private:
    Einstellungen_zurueck einstellungen_;
};

} // namespace testhilfen
