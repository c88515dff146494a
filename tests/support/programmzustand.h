#pragma once

#include "app/core/einstellungen.h"

#include <QStringList>

#include <type_traits>

// The program's globals as tests find them: every setting at one moment, which tests that change
// settings (directly, or by reading them) put back and the check after each test compares with;
// and the tables, which such tests empty again.
namespace testhilfen {

// The globals of every setting, each named once: the same list as the table of
// app/core/einstellungen.cpp, which a test holds against it.
#define SORAVEL_EINSTELLUNGEN(X)                                                                                       \
    X(Einstellungen_speichern)                                                                                         \
    X(Anzahl_Zeit)                                                                                                     \
    X(Einstellung_Lieder_Namen_lesen)                                                                                  \
    X(Einstellung_Liste_Doppelklick)                                                                                   \
    X(Einstellung_bei_Listensuche_sichtbar)                                                                            \
    X(Einstellung_Listensuche_Anzahl_Buchstaben)                                                                       \
    X(Einstellung_loeschen_in_den_Papierkorb)                                                                          \
    X(Einstellung_Alben_Liste_animiert)                                                                                \
    X(WinAmp_Verzeichnis)                                                                                              \
    X(Einstellung_WinAmp_Lautstaerke)                                                                                  \
    X(Einstellung_WinAmp_Zeit_vorwaerts)                                                                               \
    X(Einstellung_WinAmp_Fernsteuerung)                                                                                \
    X(Einstellung_WinAmp_Fernsteuerung_animiert)                                                                       \
    X(Einstellung_WinAmp_Fernsteuerung_Lautstaerke)                                                                    \
    X(Einstellung_WinAmp_verstecken)                                                                                   \
    X(Einstellung_WinAmp_verstecken_wenn_DB_minimiert)                                                                 \
    X(Einstellung_WinAmp_beenden)                                                                                      \
    X(Einstellung_PositionX)                                                                                           \
    X(Einstellung_PositionY)                                                                                           \
    X(Einstellung_Kategorien_merken)                                                                                   \
    X(Einstellung_Kategorien)                                                                                          \
    X(Einstellung_Random_Einstellung)                                                                                  \
    X(Einstellung_Kategorie_Rechtsklick)                                                                               \
    X(Einstellung_Kategorie_wechsel_bestaetigen)                                                                       \
    X(Einstellung_Kategorie_Farbe)                                                                                     \
    X(Einstellung_automatische_Kategorien_Farbe)                                                                       \
    X(Einstellung_Markierte_Farbe)                                                                                     \
    X(Einstellung_Markierte_Listen_Farbe)                                                                              \
    X(Einstellung_Position_merken)                                                                                     \
    X(Einstellung_automatisch_Kategorie_Wechseln_Status)                                                               \
    X(Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder)                                                        \
    X(Einstellung_Random_Autoplay)                                                                                     \
    X(Einstellung_Fenster_minimieren)                                                                                  \
    X(Einstellung_System_Tray_Symbol_immer_sichtbar)                                                                   \
    X(Einstellung_Objekt_markierung_aktiv)                                                                             \
    X(Einstellung_Alben_Verwaltung_PositionX)                                                                          \
    X(Einstellung_Alben_Verwaltung_PositionY)                                                                          \
    X(Einstellung_Playlist_PositionX)                                                                                  \
    X(Einstellung_Playlist_PositionY)                                                                                  \
    X(Einstellung_Playlist_Breite)                                                                                     \
    X(Einstellung_Playlist_Hoehe)                                                                                      \
    X(Einstellung_Playlist_Always_on_top)                                                                              \
    X(Einstellung_Playlist_autoshow)                                                                                   \
    X(Einstellung_Playlist_Status)                                                                                     \
    X(Einstellung_Playlist_Position_merken)                                                                            \
    X(Einstellung_Playlist_Minimieren)                                                                                 \
    X(Display_Datenport)                                                                                               \
    X(Display_Statusport)                                                                                              \
    X(Display_Controlport)                                                                                             \
    X(Display_Register_Select)                                                                                         \
    X(Display_Enable)                                                                                                  \
    X(Display_Taster_1)                                                                                                \
    X(Display_Taster_2)                                                                                                \
    X(Display_Taster_3)                                                                                                \
    X(Display_Taster_1_aktiv)                                                                                          \
    X(Display_Taster_2_aktiv)                                                                                          \
    X(Display_Taster_3_aktiv)                                                                                          \
    X(Display_Anzahl_Zeilen)                                                                                           \
    X(Display_Anzahl_Zeichen)                                                                                          \
    X(Display_Adresse_Zeile_1)                                                                                         \
    X(Display_Adresse_Zeile_2)                                                                                         \
    X(Display_Adresse_Zeile_3)                                                                                         \
    X(Display_Adresse_Zeile_4)                                                                                         \
    X(Display_Befehls_Zeit)                                                                                            \
    X(Display_Anzeige_Zeit)                                                                                            \
    X(Display_Init_1_aktiv)                                                                                            \
    X(Display_Init_1_Wert)                                                                                             \
    X(Display_Init_1_Zeit)                                                                                             \
    X(Display_Init_2_aktiv)                                                                                            \
    X(Display_Init_2_Wert)                                                                                             \
    X(Display_Init_2_Zeit)                                                                                             \
    X(Display_Init_3_aktiv)                                                                                            \
    X(Display_Init_3_Wert)                                                                                             \
    X(Display_Init_3_Zeit)                                                                                             \
    X(Display_Init_4_aktiv)                                                                                            \
    X(Display_Init_4_Wert)                                                                                             \
    X(Display_Init_4_Zeit)                                                                                             \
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
    SORAVEL_EINSTELLUNGEN(SORAVEL_EINSTELLUNG_FELD)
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
