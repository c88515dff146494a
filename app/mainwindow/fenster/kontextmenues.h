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
// Every entry forwards to an operation of the window it belongs to: the playlist window, the
// category editor, the intake window, the album manager and the DJ console connect the entries of
// menus 3 to 8 themselves. The window has no state of its own: the check marks mirror state that
// the main window owns. The main window loads it with itself and unloads it with itself.
//
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of the names.)
class Kontextmenüs final : public QMainWindow {
public:
    explicit Kontextmenüs(Soravel& hauptfenster);

    // The entry of that name in any of the menus, or nullptr.
    QAction* Eintrag(const char* name) const;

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
