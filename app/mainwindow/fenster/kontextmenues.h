#pragma once

#include <QMainWindow>

#include <array>

class QAction;
class QMenu;
class Soravel;

// The window that holds every popup menu of the program. It is never shown: its menu bar carries
// the menus, and a window pops one of them up by its position through zeige_Kontextmenue:
//   1 OMP_SysTray           the tray icon
//   2 OMP_LiederListe       the main window's song list
//   3 OMP_Playlist          the playlist window's list
//   4 OMP_Kategorien        the category editor's list
//   5 OMP_neueLieder1       the new-songs window, the songs found
//   6 OMP_neueLieder2       the new-songs window, the songs to be added
//   7 OMP_Alben_Verwaltung  the album manager's title fields
//   8 DJModus_Playlist_laden the DJ console's list buttons
// Every entry forwards to an operation of the window it belongs to. The window has no state of its
// own: the check marks mirror state that the main window owns. The main window loads it with
// itself and unloads it with itself.
//
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of the names.)
class Kontextmenüs final : public QMainWindow {
public:
    explicit Kontextmenüs(Soravel& hauptfenster);

    QMenu* OMP_SysTray;
    QMenu* OMP_LiederListe;
    QMenu* OMP_Playlist;
    QMenu* OMP_Kategorien;
    QMenu* OMP_neueLieder1;
    QMenu* OMP_neueLieder2;
    QMenu* OMP_Alben_Verwaltung;
    QMenu* DJModus_Playlist_laden;

    // The entries of the tray menu whose check marks the main window sets: the autoplay box's
    // value and the setting that hides the player.
    QAction* Random_Play;
    QAction* WinAmp_verstecken;
    // The category and scheme entries; the main window's parts caption and check them.
    QMenu* UMP_Kategorien;
    std::array<QAction*, 21> KM_Kategorie{}; // 1..20
    QMenu* UMP_Kategorie_Schemas;
    std::array<QAction*, 10> KM_Schema{}; // 1..9

private:
    Soravel& f_;
};

// What the popup menus need of the windows that own menus 3 to 8 (playlist, category editor,
// new-songs window, album manager, DJ console). Each hook runs one operation of its window and
// loads that window first when it is not loaded. The defaults do nothing.
class Kontextmenü_Hooks {
public:
    virtual ~Kontextmenü_Hooks() = default;
    // The playlist: play it, remove the selected song, remove all songs.
    virtual void Playlist_starten() {}
    virtual void Playlist_loeschen() {}
    virtual void Playlist_alle_loeschen() {}
    // The category editor: sets its order scroll bar to wert (1 moves the selected category up,
    // 3 down); deletes the selected category.
    virtual void Kategorie_Reihenfolge(int /*wert*/) {}
    virtual void Kategorie_loeschen() {}
    // The new-songs window: takes over the selected found song or all of them, reads the tags;
    // drops the selected song to be added or all of them.
    virtual void neue_Lieder_add_dieses() {}
    virtual void neue_Lieder_add_alle() {}
    virtual void neue_Lieder_Tags_lesen() {}
    virtual void neue_Lieder_del_dieses() {}
    virtual void neue_Lieder_del_alle() {}
    // The album manager: sets its position scroll bar to wert (1 moves the selected title up,
    // 3 down); plays the selected title; deletes it.
    virtual void Alben_Lied_Position(int /*wert*/) {}
    virtual void Alben_Lied_starten() {}
    virtual void Alben_Titel_loeschen() {}
    // The DJ console: fills the list of the button that opened the menu from a playlist or an
    // album.
    virtual void DJ_Liste_laden_Playlist() {}
    virtual void DJ_Liste_laden_Album() {}
};
// Installs the hooks (nullptr: the defaults). The caller keeps ownership.
void setze_Kontextmenue_Hooks(Kontextmenü_Hooks* hooks);
Kontextmenü_Hooks& Kontextmenue_hooks();
