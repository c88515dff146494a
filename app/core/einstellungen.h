#pragma once

#include <QString>

#include <array>
#include <cstdint>

// The user's settings. Each lives in a global while the program runs; the windows read and change
// the globals directly. lese_Einstellungen assigns the defaults and reads the stored values at
// start, schreibe_Einstellungen writes them all back when the program ends.
namespace Einstellungen {

inline constexpr int Max_Liste = 10; // entries of each recent list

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
