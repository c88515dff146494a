#pragma once

#include "app/maintenance/aufloesen_plan.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QWidget>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class Soravel;

// "Datenbank auflösen": copies or moves the songs of the open database into a folder tree with
// readable names. It connects itself to the main window's entry "Datenbank &auflösen". While it
// is open the main window is disabled; closing it enables the main window again and gives it the
// focus.
class auflösen final : public QWidget {
public:
    explicit auflösen(Soravel& hauptfenster);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<auflösen> Eintraege(Soravel& hauptfenster);
    ~auflösen() override;

    // The main window's entry: after the question, the windows of the database close and this one
    // shows with its initial choices. Only with songs.
    void Datenbank_auflösen_Click();

    // Controls.
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QGroupBox* Frame3;
    std::array<QLabel*, 7> Label{};        // 1..3 the levels, 4..6 the name parts
    std::array<QComboBox*, 4> Ebene{};     // 1..3
    std::array<QComboBox*, 4> DName{};     // 1..3
    std::array<QRadioButton*, 3> Aktion{}; // 1 "kopieren", 2 "bewegen"
    QPushButton* Ok;
    QPushButton* Abbruch;

    // Handlers.
    void Ebene_Click(int index);
    void DName_Click(int index);
    void Aktion_Click(int index);
    void Ok_Click();
    void Abbruch_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void zeige_Wahl();
    void entladen();

    Soravel& f_;
    Auflösen_Plan::Wahl ebenen_ = Auflösen_Plan::Standard_Ebenen();
    Auflösen_Plan::Wahl teile_ = Auflösen_Plan::Standard_Namensteile();
    bool bewegen_ = false;
};
