#pragma once

#include "app/maintenance/backup_plan.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class Soravel;
class Aufnahme_Fenster;

// The window that plans a backup in portions ("Backup planen"): it shows the songs, the size and
// the number of portions of the backup and writes the portion files. It also binds the main
// window's menu entries of the backup directory and the backup warning. While it is open the main
// window is disabled; closing it enables the main window again. (No Q_OBJECT: the meta-object
// compiler does not take the umlauts of its handlers.)
class Backup_Portionen final : public QWidget {
public:
    Backup_Portionen(Soravel& hauptfenster, Aufnahme_Fenster& aufnahme);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<Backup_Portionen> Eintraege(Soravel& hauptfenster);
    ~Backup_Portionen() override;

    // Plans the backup anew (all songs, less those of the backup directory when the user wants it
    // used) and shows the window.
    void Reset();

    // Controls.
    QGroupBox* Frame1;
    QLabel* Label1;
    QLabel* Backup_Anzahl_Lieder;
    QLabel* Label2;
    QLabel* Backup_Gesamtgröße;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Backup_Portionsgröße;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Backup_Anzahl_Portionen;
    QPushButton* Backup_berücksichtigen;
    QPushButton* Ok;
    QPushButton* Abbruch;

    // Handlers.
    void Backup_Portionsgröße_Change();
    void Backup_berücksichtigen_Click();
    void Ok_Click();
    void Abbruch_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void zeige_Plan();
    void entladen(bool Hauptfenster_freigeben);

    Soravel& f_;
    Aufnahme_Fenster& aufnahme_;
    Backup_Plan plan_;
};
