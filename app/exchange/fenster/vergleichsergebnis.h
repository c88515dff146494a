#pragma once

#include "app/exchange/anforderungen.h"
#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QWidget>

#include <array>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class Soravel;

// "Vergleichs-Ergebnis": the songs of another computer's comparison file that are missing here or
// differ, and the requests made of them. It connects itself to the main window's entries that
// write a comparison file, compare with one and check the database against its files, and installs
// itself as the main window's Vergleich_Fenster. It is loaded (shown) from a successful comparison
// until it is closed; its lists and requests live in Anforderungen.
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of its names.)
class Vergleichsergebnis final : public QWidget, public Vergleichsfenster {
public:
    explicit Vergleichsergebnis(Soravel& hauptfenster);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<Vergleichsergebnis> Eintraege(Soravel& hauptfenster);
    ~Vergleichsergebnis() override;

    void schliessen() override;

    const Anforderungen& Daten() const { return daten_; }

    // Controls.
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    std::array<QRadioButton*, 3> anzeigen{}; // 1..2
    QListWidget* Liste;
    QLabel* Label2;
    QLabel* Liste_Anzahl;
    QLabel* Label1;
    QLabel* gleiche;
    QGroupBox* Frame3;
    QListWidget* AListe;
    QLabel* Label3;
    QLabel* AListe_Anzahl;
    QPushButton* anfordern;
    QPushButton* alle_anfordern;
    QPushButton* nicht_anfordern;
    QPushButton* keine_Anfordern;
    QPushButton* Anfrderungsdatei;
    QPushButton* Ok;

    // Handlers.
    void anzeigen_Click(int index);
    void Liste_DblClick();
    void AListe_DblClick();
    void anfordern_Click();
    void alle_anfordern_Click();
    void nicht_anfordern_Click();
    void keine_Anfordern_Click();
    void Anfrderungsdatei_Click();
    void Ok_Click();

    // The main window's menu entries it serves.
    void Vergleichsdatei_erstellen_Click();
    void Datenbank_vergleichen_Click();
    void Check_DB_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void zeige_Anforderungen();
    // Unloads the window and gives the main window the focus back.
    void beenden();

    Soravel& f_;
    Anforderungen daten_;
};
