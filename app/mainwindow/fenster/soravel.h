#pragma once

#include "app/mainwindow/autoplay_zustand.h"
#include "app/mainwindow/fernsteuerung_zustand.h"
#include "app/mainwindow/kategorien_zustand.h"
#include "app/mainwindow/listenmodell.h"
#include "app/mainwindow/markierung_zustand.h"

#include <QMainWindow>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace Liedaenderung {
class Folger;
}
class Albenfenster;
class Live_Abgleichfenster;
class Vergleichsfenster;
class Kontextmenüs;
class QAction;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QRadioButton;
class QSlider;
class QSystemTrayIcon;
class QTabBar;
class QTimer;

// The main window of the program: the song list with its totals, the song details and the
// category boxes, the player panel and the menus. Every control carries its documented name as
// its object name. Positions and sizes are kept in twips as the layout rules compute them.
//
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of the control names.)
class Playlistfenster;

class Soravel final : public QMainWindow {
public:
    explicit Soravel(QWidget* parent = nullptr);
    ~Soravel() override;

    // --- Menus (built by Hauptmenue; the parts of the window connect their handlers) ---
    QMenu* OMP_Datei;
    QAction* Datenbank_neu;
    QAction* Datenbank_auflösen;
    QAction* öffne_Datenbank;
    QAction* Menü_schreibe_Datenbank;
    QMenu* OMP_Datenbank_vergleichen;
    QAction* Vergleichsdatei_erstellen;
    QAction* Datenbank_vergleichen;
    QAction* Menü_Live_abgleich;
    QAction* Kategorie_abgleich;
    QAction* zeige_Ignorieren_Liste;
    QAction* Anforderungs_Datenbank_erstellen;
    QMenu* OMP_Backup;
    QAction* Menü_Backup_Portionen;
    QAction* Menü_Backup_anlegen;
    QAction* Backup_Verzeichnis_erstellen;
    QAction* Backup_Verzeichnis_erweitern;
    QAction* MP_Beenden;
    QMenu* OMP_Bearbeiten;
    QAction* zeige_Alben_Verwaltung;
    QAction* Alben_Verwaltung_zentrieren;
    QAction* zentrieren;
    // The song menu; its items are found by their names.
    QMenu* OMP_Lieder;
    QMenu* UMP_hinzufügen;
    QAction* Lieder_hinzufügen_Playlist;
    QAction* Lieder_hinzufügen_Verzeichnis;
    QAction* add_Datenbank; // its entry "von &Datenbank": the intake of another database connects to it
    QMenu* UMP_alle_Lieder;
    QAction* Statistik_anzeigen;
    QMenu* UMP_Wartung;
    QAction* zeige_Kategorie_Alle;
    QAction* Lücken_füllen;
    QAction* Check_DB;
    // Playing, the playlist and the DJ mode.
    QMenu* OMP_Abspielen;
    QAction* Menü_add_to_Playlist;
    QAction* Lieder_add_to_Playlist;
    QAction* zeige_Playlist;
    QAction* zentriere_Playlist;
    QAction* Menü_starte_Album;
    QAction* zeige_Zeit_null;
    QAction* zeige_Random_Liste;
    QAction* starte_DJ_Modus;
    QAction* starte_DJ_Modus_alt;
    // The options, checked by their settings.
    QMenu* OMP_Optionen;
    QMenu* UMP_Listen_Einstellungen;
    QMenu* UMP_Doppelklick;
    std::array<QAction*, 4> DblClk{}; // 1..3
    QMenu* UMP_Listensuche;
    std::array<QAction*, 5> Liste_aktualisieren{}; // 1..4
    QAction* Listensuche_unvisible;
    QAction* Menü_Liste2_animiert;
    QMenu* UMP_Kategorie_Optionen;
    QMenu* UMP_Katrechts;
    std::array<QAction*, 3> Katrechts{}; // 1..2
    QMenu* UMP_Schemas;
    std::array<QAction*, 10> Anz_Kat_Schemas{}; // 0..9
    QAction* Kat_Schema_zuweisen;
    QAction* Kat_Schema_Kurzbeschreibung;
    QAction* Kategorien_merken;
    QAction* Kat_wechsel_bestätigen;
    QMenu* UMP_Allgemeines;
    QMenu* UMP_Lieder_Namen;
    std::array<QAction*, 3> LN_lesen{}; // 1..2
    QMenu* UMP_Fenster_minimieren;
    std::array<QAction*, 4> Fenster_minimieren{}; // 1 taskbar, 2 tray, 3 both
    QAction* Winamp_Mini_verstecken;
    QMenu* UMP_Farben;
    QAction* Kategorie_Farbe;
    QAction* automatische_Kategorie_Farbe;
    QAction* markierte_Farbe;
    QAction* markierte_Listen_Farbe;
    QAction* Systray_always;
    QAction* Mousemove_markierung;
    QAction* Position_merken;
    QAction* Random_Prozent;
    QAction* Zeit_Anzahl;
    QAction* Papierkorb_löschen;
    QMenu* UMP_WinAmp;
    QAction* WinAmp_Verzeichnis_wählen;
    QAction* Menü_WinAmp_Fernsteuerung;
    QAction* Menü_WinAmp_Fernsteuerung_animiert;
    QAction* WinAmp_FS_Lautstärke;
    QAction* Menü_WinAmp_verstecken;
    QMenu* UMP_WinAmp_beenden;
    std::array<QAction*, 5> Menü_WinAmp_Beenden{}; // 1..4
    QAction* Backup_Warnung_ändern;
    QAction* Menü_Display_Setup;
    QAction* Uninstall;
    QMenu* OMP_Hilfe;
    QAction* zeige_Info;
    QAction* zeige_Parameter;

    // The window of the popup menus, loaded and unloaded with this window.
    std::unique_ptr<Kontextmenüs> Kontextmenü_Fenster;
    // The playlist window, which installs itself here when it is made; nullptr without one.
    Playlistfenster* Playlist_Fenster = nullptr;
    // The album manager, installed by itself (albenfenster.h); nullptr without one.
    Albenfenster* Alben_Fenster = nullptr;
    // The comparison result and the live reconciliation, installed by themselves
    // (abgleichfenster.h); nullptr while there are none.
    Vergleichsfenster* Vergleich_Fenster = nullptr;
    Live_Abgleichfenster* Abgleich_Fenster = nullptr;

    // --- The database row ---
    QLabel* Datenbank_Label;
    QComboBox* Datenbank; // entry 0 is the current database, then the recent ones
    QPushButton* öffne_Datenbank_Button;

    // --- The list ---
    QTabBar* Datenbank_Modus; // tab 0 songs, tab 1 albums
    QListWidget* Liste;
    // The song (album) number of each row of Liste, the sort mode and the hidden sorted work list.
    Listenmodell Listendaten;
    QLabel* zweite_Liste;
    QListWidget* Liste2;

    // --- Totals and the buttons under the list ---
    QLabel* Anz_Label;
    QLabel* Liste_Anzahl;
    QLabel* Größe_Label;
    QLabel* Liste_Größe;
    QLabel* Dauer_Label;
    QLabel* Liste_Dauer;
    QPushButton* Lied_starten;
    QPushButton* Lied_kopieren;
    QPushButton* Lied_löschen;
    QPushButton* Zufallslied_starten;
    QPushButton* Zufalls_Playlist;
    QPushButton* add_to_Playlist;
    QLabel* WinAmp_Show;
    QCheckBox* Autoplay;
    QCheckBox* Autoplay_Random;
    QCheckBox* auto_Kat_Wechsel;
    QPushButton* auto_Kat_Wechsel_Setup;
    QPushButton* edit_Kategorien;

    // --- The player panel ---
    QFrame* WinAmp_Frame;
    QFrame* WinAmp_Rahmen;
    QSlider* WinAmp_Position;
    QPushButton* WinAmp_zurück;
    QPushButton* WinAmp_Stop;
    QPushButton* Winamp_Pause;
    QPushButton* WinAmp_Play;
    QPushButton* WinAmp_vor;
    QLabel* WinAmp_Vol_Label;
    QSlider* WinAmp_Vol; // 0..100
    QLabel* WinAmp_Zeit;

    // --- Song details, categories, sorting and search ---
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    QGroupBox* Frame4;
    std::array<QLabel*, 9> Label{}; // 1..8: the caption labels
    QLabel* Titel;
    QLabel* Artist;
    QLabel* Anzahl;
    QLabel* Lied_Größe;
    QLabel* Lied_Zeit;
    QPushButton* Reset_Anzahl;
    QComboBox* Lied_Kategorie;
    std::array<QCheckBox*, 21> zeige_Kategorie{};    // 1..20; box 1 is "Alle"
    std::array<QPushButton*, 10> Kategorie_Schema{}; // 1..9
    std::array<QRadioButton*, 3> sortieren{};        // 1 "Titel", 2 "Artist"
    QLineEdit* Schnellsuche;

    // --- Window state of the category boxes: whether a change rebuilds the list, the scheme click ---
    Kategorien_Zustand Kategorienzustand;

    // The left button went down on the list and no drag has begun since.
    bool Liste_Maus_gedrueckt = false;

    // --- Window state of the player panel: held buttons, the pressed position slider, the tick ---
    Fernsteuerung_Zustand Panelzustand;

    // --- Autoplay, its random rule and the automatic category change ---
    Autoplay_Zustand autoplay;

    // --- The control under the mouse pointer and the window's normal background colour ---
    Markierung_Zustand Markierungszustand;

    QTimer* Timer; // the poll timer of the player
    QSystemTrayIcon* SysTray;

    // The common height of the caption labels, in twips: that of the category combo box.
    std::int32_t Label_Hoehe = 0;

    void setzte_Label_Höhe();
    // Lays out the column right of the list: as wide as the design has it, or wider where the
    // category boxes need more room for the names they show in the window's font. The window
    // grows with it.
    void ordne_rechte_Spalte_an();
    void zentrieren_Click();
    // The object name of element index of a control array: "name(index)".
    static QString Feldname(const char* name, int index);
    // Places a window in the middle of the screen.
    static void zentriere(QWidget* fenster);
    // One tick of the poll timer: finds the program's player and its state.
    void Timer_Timer();

    // Places a control (or the window) by twips, as the layout rules give them.
    static void setze_Twips(QWidget* w, std::int32_t links, std::int32_t oben, std::int32_t breite, std::int32_t hoehe);
    static std::int32_t Links(const QWidget* w);
    static std::int32_t Oben(const QWidget* w);
    static std::int32_t Breite(const QWidget* w);
    static std::int32_t Hoehe(const QWidget* w);

    // Closes the window as the session's end does: it cannot be cancelled.
    void erzwungen_schliessen();
    // Whether the last close went through (the program ends).
    bool beendet() const { return beendet_; }

    // The tray icon can be shown here; without a system tray, minimising to the tray is
    // minimising to the taskbar.
    bool Tray_verfuegbar() const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void lade();
    void lege_Steuerelemente_an();
    void ordne_an();
    void Groesse_geaendert();
    // The steps of closing; false: the close is cancelled.
    bool frage_beim_Schliessen(bool erzwungen);
    void entlade();

    bool erzwungen_ = false;
    bool beendet_ = false;
    bool entladen_ = false;
    // The list follows the tables' notice of changed songs while the window lives.
    std::unique_ptr<Liedaenderung::Folger> Listenfolger_;
};
