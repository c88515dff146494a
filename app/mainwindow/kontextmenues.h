#pragma once

#include <QMainWindow>

#include <array>

class QAction;
class QMenu;
class Soravel;

// The window that holds every popup menu of the program. It is never shown: its menu bar carries
// the menus, and a window pops one of them up by its position through zeige_Kontextmenue. The
// main window loads it with itself and unloads it with itself.
//
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of the names.)
class Kontextmenüs final : public QMainWindow {
public:
    explicit Kontextmenüs(Soravel& hauptfenster);

    // --- 1: the tray icon's menu ---
    QMenu* OMP_SysTray;
    // The category and scheme entries; the main window's parts caption and check them.
    QMenu* UMP_Kategorien;
    std::array<QAction*, 21> KM_Kategorie{}; // 1..20
    QMenu* UMP_Kategorie_Schemas;
    std::array<QAction*, 10> KM_Schema{}; // 1..9

private:
    Soravel& f_;
};
