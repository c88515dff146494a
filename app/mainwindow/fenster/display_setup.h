#pragma once

#include "app/mainwindow/fenster/kindfenster.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Soravel;

// "Display/Tasten-Einstellungen": edits the settings of a character display and three push
// buttons on the parallel port. Nothing in the program drives the display; the window only
// edits its settings. The main window is disabled while it is open.
class Display_Setup final : public Kindfenster {
public:
    // Fills the window from the settings and opens it.
    static Display_Setup* zeige(Soravel& hauptfenster);
    // Fills the window from the settings.
    void Reset();

    QLineEdit* LPT_Data;
    QLineEdit* LPT_Stat;
    QLineEdit* LPT_Cont;
    QPushButton* LPT_LPT1;
    QComboBox* Register_Select;
    QComboBox* Enable;
    std::array<QComboBox*, 4> Taster{};       // 1..3
    std::array<QRadioButton*, 4> Hi_aktiv{};  // 1..3
    std::array<QRadioButton*, 4> Low_aktiv{}; // 1..3
    QComboBox* Display_Anzahl_Zeilen;
    QLineEdit* Display_Anzahl_Zeichen;
    std::array<QLineEdit*, 5> Display_Zeilen_Adresse{}; // 1..4
    QLineEdit* Display_Befehls_Zeit;
    QLineEdit* Display_Anzeige_Zeit;
    std::array<QCheckBox*, 5> Display_Init_aktiv{}; // 1..4
    std::array<QLineEdit*, 5> Display_Init_Wert{};  // 1..4
    std::array<QLineEdit*, 5> Display_Init_Zeit{};  // 1..4
    QPushButton* Init_Test;
    QPushButton* Ok;
    QPushButton* Abbruch;

private:
    explicit Display_Setup(Soravel& hauptfenster);
    void Ok_Click();
};
