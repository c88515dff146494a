#pragma once

#include "app/maintenance/text_ausgabe.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class Soravel;

// "Liedernamen in Datei ausgeben": writes the songs the main window lists into a text file. It
// connects itself to the main window's entry and popup entry "ASCII_Datei". While it is open the
// main window is disabled; closing it enables the main window again and gives it the focus.
class Datei_ausgabe final : public QWidget {
public:
    explicit Datei_ausgabe(Soravel& hauptfenster);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<Datei_ausgabe> Eintraege(Soravel& hauptfenster);
    ~Datei_ausgabe() override;

    // Shows the window with its initial choices, when the main window lists songs.
    void zeigen();

    // Controls.
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    std::array<QLabel*, 8> Label{};                // 1..6 the columns, 7 the file name
    std::array<QComboBox*, 7> Spalte{};            // 1..6
    std::array<QRadioButton*, 5> Spaltentrenner{}; // 1..4
    QLineEdit* Spaltentrennzeichen;
    QLineEdit* Dateiname;
    QPushButton* Dateiname_suchen;
    QPushButton* Ok;
    QPushButton* Abbruch;

    // Handlers.
    void Spaltentrenner_Click(int index);
    void Dateiname_suchen_Click();
    void Ok_Click();
    void Abbruch_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void entladen();

    Soravel& f_;
    Text_Ausgabe ausgabe_;
};
