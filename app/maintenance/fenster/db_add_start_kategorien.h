#pragma once

#include "app/maintenance/db_add_start_zustand.h"

#include <QWidget>

#include <array>

class QCheckBox;
class QGroupBox;
class QPushButton;

namespace forms {
class DialogWait;
}

// The small dialog in which the user chooses the categories of another database whose songs are
// added ("Kategorien hinzufügen"). It shows the categories in Kat_Anzahl_Hinzufuegen and
// Kat_Namen_Hinzufuegen and leaves the choice in Kat_Wahl_Hinzufuegen. It stays hidden until
// wählen shows it. (No Q_OBJECT: the meta-object compiler does not take the umlaut of wählen.)
class DB_add_start_Kategorien final : public QWidget {
public:
    explicit DB_add_start_Kategorien(QWidget* parent = nullptr);
    ~DB_add_start_Kategorien() override;

    // Controls.
    QGroupBox* Rahmen;                                                             // "Kategorien:"
    std::array<QCheckBox*, DB_add_start_Zustand::Max_Boxen + 1> zeige_Kategorie{}; // 1..20
    QPushButton* Ok;
    QPushButton* Abbruch;

    // Disables the main window, shows the boxes of the categories with box 1 checked and waits
    // until the user chooses. Answers whether the choice was cancelled: by Abbruch, by the close
    // box, or by the end of the program. Then the main window is enabled again; after Ok the choice
    // is in Kat_Wahl_Hinzufuegen.
    bool wählen(QWidget* hauptfenster);

    // Handlers.
    void zeige_Kategorie_Click(int Index);
    void zeige_Kategorie_MouseUp(int Index, Qt::MouseButton Button);
    void Ok_Click();
    void Abbruch_Click();

private:
    void zeige_Haken();

    DB_add_start_Zustand zustand_;
    forms::DialogWait* warten_;
    bool abgebrochen_ = false;
};
