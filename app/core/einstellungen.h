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

// Defaults that the windows compute (centred positions): the main window registers these before
// the settings are read. Without them the settings cannot be read: lese_Einstellungen stops the
// program with a fatal message rather than store positions nobody computed.
class Hooks {
public:
    virtual ~Hooks() = default;
    // Sets Einstellung_PositionX/Y so that the main window is centred on the screen.
    virtual void zentriere_Hauptfenster() = 0;
    // Sets the four playlist-window settings to its centred default.
    virtual void zentriere_Playlist_Click() = 0;
};
void setze_Hooks(Hooks* hooks); // nullptr removes them

// Assigns every default, then reads every stored setting.
void lese_Einstellungen();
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
