#pragma once

#include "platform/registry/registry.h"

#include <QString>
#include <QVariant>

#include <array>
#include <cstdint>

// The user's settings. Each lives in a global while the program runs; the windows read and change
// the globals directly. lese_Einstellungen assigns the defaults and reads the stored values at
// start, schreibe_Einstellungen writes them all back when the program ends.
namespace Einstellungen {

inline constexpr int Max_Liste = 10; // entries of each recent list

// --- The registry, relative to the root and base path set at start -------------------------------

void setze_Registry_Basis(registry::Root wurzel, const QString& basis);
QString Registry_Basis();
// True when the key can be opened.
bool Schluessel_existiert(const QString& schluessel);
// Creates or opens the key; true when it was newly created. The class text is not kept.
bool erstelle_Registry_Schluessel(const QString& schluessel, const QString& klasse = {});
// A text value becomes a QString, a 32-bit value an int; a value of another type, a missing
// value or key leave the result unchanged and answer false.
bool lese_Registry_Wert(const QString& schluessel, const QString& name, QVariant& ergebnis);
// Integers are written as 32-bit values, texts as texts. True when the value was set.
bool schreibe_Registry_Wert(const QString& schluessel, const QString& name, std::int32_t wert);
bool schreibe_Registry_Wert(const QString& schluessel, const QString& name, const QString& wert);
bool loesche_Registry_Schluessel(const QString& schluessel);

// --- Single settings: "Playlist\PositionX" names the key "<basis>\Playlist\PositionX" ---------------------

// Texts are stored as the key's unnamed value; an empty text as one blank.
void schreibe_Einstellung(const QString& name, const QString& text);
void schreibe_Einstellung_Byte(const QString& name, std::uint8_t zahl);
void schreibe_Einstellung_Long(const QString& name, std::int32_t zahl);
void schreibe_Einstellung_Bool(const QString& name, bool wert);
// A setting that is missing, unreadable or blank leaves the value as it is. Texts lose their
// NUL characters and surrounding blanks; numbers beyond the kind's range are clamped to it;
// exactly "True" reads as true.
void lese_Einstellung(const QString& name, QString& text);
void lese_Einstellung_Byte(const QString& name, std::uint8_t& zahl);
void lese_Einstellung_Long(const QString& name, std::int32_t& zahl);
void lese_Einstellung_Bool(const QString& name, bool& wert);

// --- All settings -------------------------------------------------------------------------------

// The defaults of the places that depend on the screen and on the main window's size, in twips:
// the main window centred, the playlist window half its size and centred. Whoever reads the
// settings computes them first (the start, from its main window).
struct Fenstervorgaben {
    std::int32_t PositionX = 0;
    std::int32_t PositionY = 0;
    std::int32_t Playlist_PositionX = 0;
    std::int32_t Playlist_PositionY = 0;
    std::int32_t Playlist_Breite = 0;
    std::int32_t Playlist_Hoehe = 0;
};

// Assigns every default, the windows' places from vorgaben, then reads every stored setting.
// Nothing but the settings changes: no window, no other global.
void lese_Einstellungen(const Fenstervorgaben& vorgaben);
// Writes every setting, in the same order.
void schreibe_Einstellungen();

// Whether the settings are written when the program ends (cleared by the uninstall command).
inline bool Einstellungen_speichern = true;

// Recent databases (entry 1 is opened at start) and recent folders for adding songs; 1..Anzahl.
inline std::uint8_t geoeffnete_Datenbanken_Anzahl = 0;
inline std::array<QString, Max_Liste + 1> geoeffnete_Datenbanken;
inline std::uint8_t Verzeichnis_hinzufuegen_Anzahl = 0;
inline std::array<QString, Max_Liste + 1> Verzeichnisse_hinzufuegen;

inline std::int32_t Anzahl_Zeit = 0; // seconds of playing before the play count rises
inline bool Einstellung_Lieder_Namen_lesen = false;
inline std::uint8_t Einstellung_Liste_Doppelklick = 0;
inline bool Einstellung_bei_Listensuche_sichtbar = false;
inline std::uint8_t Einstellung_Listensuche_Anzahl_Buchstaben = 0;
inline bool Einstellung_loeschen_in_den_Papierkorb = false;
inline bool Einstellung_Alben_Liste_animiert = false;
inline QString WinAmp_Verzeichnis; // the player program's folder, ending with '/'
inline std::int32_t Einstellung_WinAmp_Lautstaerke = 0;
inline bool Einstellung_WinAmp_Zeit_vorwaerts = false;
inline bool Einstellung_WinAmp_Fernsteuerung = false;
inline bool Einstellung_WinAmp_Fernsteuerung_animiert = false;
inline bool Einstellung_WinAmp_Fernsteuerung_Lautstaerke = false;
inline bool Einstellung_WinAmp_verstecken = false;
inline bool Einstellung_WinAmp_verstecken_wenn_DB_minimiert = false;
inline std::int32_t Einstellung_WinAmp_beenden = 0;
inline std::int32_t Einstellung_PositionX = 0; // twips
inline std::int32_t Einstellung_PositionY = 0;
inline bool Einstellung_Kategorien_merken = false;
inline std::int32_t Einstellung_Kategorien = 0; // bit mask of the selected categories
inline std::uint8_t Einstellung_Random_Einstellung = 0;
inline std::uint8_t Einstellung_Kategorie_Rechtsklick = 0;
inline bool Einstellung_Kategorie_wechsel_bestaetigen = false;
inline std::int32_t Einstellung_Kategorie_Farbe = 0;
inline std::int32_t Einstellung_automatische_Kategorien_Farbe = 0;
inline std::int32_t Einstellung_Markierte_Farbe = 0;
inline std::int32_t Einstellung_Markierte_Listen_Farbe = 0;
inline bool Einstellung_Position_merken = false;
inline bool Einstellung_automatisch_Kategorie_Wechseln_Status = false;
inline std::int32_t Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder = 0;
inline bool Einstellung_Random_Autoplay = false;
inline std::uint8_t Einstellung_Fenster_minimieren = 0;
inline bool Einstellung_System_Tray_Symbol_immer_sichtbar = false;
inline bool Einstellung_Objekt_markierung_aktiv = false;
inline std::int32_t Einstellung_Alben_Verwaltung_PositionX = 0;
inline std::int32_t Einstellung_Alben_Verwaltung_PositionY = 0;
inline std::int32_t Einstellung_Playlist_PositionX = 0;
inline std::int32_t Einstellung_Playlist_PositionY = 0;
inline std::int32_t Einstellung_Playlist_Breite = 0;
inline std::int32_t Einstellung_Playlist_Hoehe = 0;
inline bool Einstellung_Playlist_Always_on_top = false;
inline std::uint8_t Einstellung_Playlist_autoshow = 0; // 1 always, 2 never, 3 if it was open
inline bool Einstellung_Playlist_Status = false;
inline bool Einstellung_Playlist_Position_merken = false;
inline bool Einstellung_Playlist_Minimieren = false;

inline std::int32_t Display_Datenport = 0;
inline std::int32_t Display_Statusport = 0;
inline std::int32_t Display_Controlport = 0;
inline std::int32_t Display_Register_Select = 0;
inline std::int32_t Display_Enable = 0;
inline std::int32_t Display_Taster_1 = 0;
inline std::int32_t Display_Taster_2 = 0;
inline std::int32_t Display_Taster_3 = 0;
inline bool Display_Taster_1_aktiv = false;
inline bool Display_Taster_2_aktiv = false;
inline bool Display_Taster_3_aktiv = false;
inline std::int32_t Display_Anzahl_Zeilen = 0;
inline std::int32_t Display_Anzahl_Zeichen = 0;
inline std::int32_t Display_Adresse_Zeile_1 = 0;
inline std::int32_t Display_Adresse_Zeile_2 = 0;
inline std::int32_t Display_Adresse_Zeile_3 = 0;
inline std::int32_t Display_Adresse_Zeile_4 = 0;
inline std::int32_t Display_Befehls_Zeit = 0;
inline std::int32_t Display_Anzeige_Zeit = 0;
inline bool Display_Init_1_aktiv = false;
inline std::int32_t Display_Init_1_Wert = 0;
inline std::int32_t Display_Init_1_Zeit = 0;
inline bool Display_Init_2_aktiv = false;
inline std::int32_t Display_Init_2_Wert = 0;
inline std::int32_t Display_Init_2_Zeit = 0;
inline bool Display_Init_3_aktiv = false;
inline std::int32_t Display_Init_3_Wert = 0;
inline std::int32_t Display_Init_3_Zeit = 0;
inline bool Display_Init_4_aktiv = false;
inline std::int32_t Display_Init_4_Wert = 0;
inline std::int32_t Display_Init_4_Zeit = 0;

} // namespace Einstellungen

// Every setting that the table of einstellungen.cpp reads and writes, one row each, in reading and
// writing order: its registry name (UTF-8), its global above, its kind (Byte, Long, Bool, Text, or
// Position for a window position whose default the window computes) and its default. A new
// setting is its global above and one row here; reading, writing, defaults and the tests' check
// of the settings follow from this list.
#define SORAVEL_EINSTELLUNGEN_TABELLE(X)                                                                               \
    X("Anzahl-Zeit", Anzahl_Zeit, Long, 10)                                                                            \
    X("Lieder-Namen lesen", Einstellung_Lieder_Namen_lesen, Bool, false)                                               \
    X("Liste-Doppelklick", Einstellung_Liste_Doppelklick, Byte, 1)                                                     \
    X("bei_Listensuche_sichtbar", Einstellung_bei_Listensuche_sichtbar, Bool, true)                                    \
    X("Listensuche_Anzahl_Buchstaben", Einstellung_Listensuche_Anzahl_Buchstaben, Byte, 1)                             \
    X("löschen in den Papierkorb", Einstellung_loeschen_in_den_Papierkorb, Bool, true)                                 \
    X("Alben-Liste animiert", Einstellung_Alben_Liste_animiert, Bool, true)                                            \
    X("WinAmp", WinAmp_Verzeichnis, Text, "/usr/bin/")                                                                 \
    X("WinAmp Lautstärke", Einstellung_WinAmp_Lautstaerke, Long, 75)                                                   \
    X("WinAmp Zeit vorwärts", Einstellung_WinAmp_Zeit_vorwaerts, Bool, true)                                           \
    X("WinAmp Fernsteuerung", Einstellung_WinAmp_Fernsteuerung, Bool, true)                                            \
    X("WinAmp Fernsteuerung animiert", Einstellung_WinAmp_Fernsteuerung_animiert, Bool, true)                          \
    X("WinAmp Fernsteuerung Lautstärke", Einstellung_WinAmp_Fernsteuerung_Lautstaerke, Bool, false)                    \
    X("WinAmp verstecken", Einstellung_WinAmp_verstecken, Bool, false)                                                 \
    X("WinAmp verstecken wenn DB minimiert", Einstellung_WinAmp_verstecken_wenn_DB_minimiert, Bool, true)              \
    X("WinAmp beenden", Einstellung_WinAmp_beenden, Long, 4)                                                           \
    X("PositionX", Einstellung_PositionX, Position, 0)                                                                 \
    X("PositionY", Einstellung_PositionY, Position, 0)                                                                 \
    X("Kategorien merken", Einstellung_Kategorien_merken, Bool, false)                                                 \
    X("Kategorien", Einstellung_Kategorien, Long, 1)                                                                   \
    X("Random-Einstellung", Einstellung_Random_Einstellung, Byte, 25)                                                  \
    X("Kategorie-Rechtsklick", Einstellung_Kategorie_Rechtsklick, Byte, 1)                                             \
    X("Kategorie wechsel bestätigen", Einstellung_Kategorie_wechsel_bestaetigen, Bool, true)                           \
    X("Kategorie-Farbe", Einstellung_Kategorie_Farbe, Long, Palette_Hellgelb)                                          \
    X("automatische Kategorien Farbe", Einstellung_automatische_Kategorien_Farbe, Long, Palette_Gruen)                 \
    X("Markierte Farbe", Einstellung_Markierte_Farbe, Long, RGB(150, 200, 255))                                        \
    X("Markierte Listen-Farbe", Einstellung_Markierte_Listen_Farbe, Long, RGB(220, 240, 255))                          \
    X("Position merken", Einstellung_Position_merken, Bool, true)                                                      \
    X("automatisch Kategorie Wechseln\\Status", Einstellung_automatisch_Kategorie_Wechseln_Status, Bool, false)        \
    X("automatisch Kategorie Wechseln\\Anzahl Lieder", Einstellung_automatisch_Kategorie_Wechseln_Anzahl_Lieder, Long, \
      5)                                                                                                               \
    X("Random-Autoplay", Einstellung_Random_Autoplay, Bool, true)                                                      \
    X("Fenster minimieren", Einstellung_Fenster_minimieren, Byte, 2)                                                   \
    X("System-Tray-Symbol immer sichtbar", Einstellung_System_Tray_Symbol_immer_sichtbar, Bool, true)                  \
    X("Objekt markierung aktiv", Einstellung_Objekt_markierung_aktiv, Bool, true)                                      \
    X("Alben-Verwaltung\\PositionX", Einstellung_Alben_Verwaltung_PositionX, Long, 0)                                  \
    X("Alben-Verwaltung\\PositionY", Einstellung_Alben_Verwaltung_PositionY, Long, 0)                                  \
    X("Playlist\\PositionX", Einstellung_Playlist_PositionX, Position, 0)                                              \
    X("Playlist\\PositionY", Einstellung_Playlist_PositionY, Position, 0)                                              \
    X("Playlist\\Breite", Einstellung_Playlist_Breite, Position, 0)                                                    \
    X("Playlist\\Höhe", Einstellung_Playlist_Hoehe, Position, 0)                                                       \
    X("Playlist\\Always on top", Einstellung_Playlist_Always_on_top, Bool, false)                                      \
    X("Playlist\\autoshow", Einstellung_Playlist_autoshow, Byte, 3)                                                    \
    X("Playlist\\Status", Einstellung_Playlist_Status, Bool, false)                                                    \
    X("Playlist\\Position merken", Einstellung_Playlist_Position_merken, Bool, true)                                   \
    X("Playlist\\Minimieren", Einstellung_Playlist_Minimieren, Bool, true)                                             \
    X("Display\\Datenport", Display_Datenport, Long, 888)                                                              \
    X("Display\\Statusport", Display_Statusport, Long, 889)                                                            \
    X("Display\\Controlport", Display_Controlport, Long, 890)                                                          \
    X("Display\\Register-Select", Display_Register_Select, Long, 1)                                                    \
    X("Display\\Enable", Display_Enable, Long, 2)                                                                      \
    X("Display\\Taster 1", Display_Taster_1, Long, 1)                                                                  \
    X("Display\\Taster 2", Display_Taster_2, Long, 2)                                                                  \
    X("Display\\Taster 3", Display_Taster_3, Long, 3)                                                                  \
    X("Display\\Taster 1 aktiv", Display_Taster_1_aktiv, Bool, false)                                                  \
    X("Display\\Taster 2 aktiv", Display_Taster_2_aktiv, Bool, false)                                                  \
    X("Display\\Taster 3 aktiv", Display_Taster_3_aktiv, Bool, false)                                                  \
    X("Display\\Anzahl Zeilen", Display_Anzahl_Zeilen, Long, 4)                                                        \
    X("Display\\Anzahl Zeichen", Display_Anzahl_Zeichen, Long, 20)                                                     \
    X("Display\\Adresse Zeile 1", Display_Adresse_Zeile_1, Long, 0)                                                    \
    X("Display\\Adresse Zeile 2", Display_Adresse_Zeile_2, Long, 40)                                                   \
    X("Display\\Adresse Zeile 3", Display_Adresse_Zeile_3, Long, 20)                                                   \
    X("Display\\Adresse Zeile 4", Display_Adresse_Zeile_4, Long, 60)                                                   \
    X("Display\\Befehls-Zeit", Display_Befehls_Zeit, Long, 40)                                                         \
    X("Display\\Anzeige-Zeit", Display_Anzeige_Zeit, Long, 40)                                                         \
    X("Display\\Init 1 aktiv", Display_Init_1_aktiv, Bool, true)                                                       \
    X("Display\\Init 1 Wert", Display_Init_1_Wert, Long, 48)                                                           \
    X("Display\\Init 1 Zeit", Display_Init_1_Zeit, Long, 80)                                                           \
    X("Display\\Init 2 aktiv", Display_Init_2_aktiv, Bool, true)                                                       \
    X("Display\\Init 2 Wert", Display_Init_2_Wert, Long, 56)                                                           \
    X("Display\\Init 2 Zeit", Display_Init_2_Zeit, Long, 80)                                                           \
    X("Display\\Init 3 aktiv", Display_Init_3_aktiv, Bool, true)                                                       \
    X("Display\\Init 3 Wert", Display_Init_3_Wert, Long, 12)                                                           \
    X("Display\\Init 3 Zeit", Display_Init_3_Zeit, Long, 40)                                                           \
    X("Display\\Init 4 aktiv", Display_Init_4_aktiv, Bool, true)                                                       \
    X("Display\\Init 4 Wert", Display_Init_4_Wert, Long, 6)                                                            \
    X("Display\\Init 4 Zeit", Display_Init_4_Zeit, Long, 40)
