#pragma once

#include "app/collections/kategorie_aufrufer.h"
#include "app/core/fenster/kategorie_wahl.h"

#include <QWidget>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class Soravel;

// The category editor ("Kategorien"): adds, renames, deletes and reorders the categories of the
// open database, in the live table. One window serves every opener: the main window (its button
// "&Kategorien bearbeiten..."), the category choice, the category assignment and the live
// reconciliation, each through Kategorie_Bearbeiten_Aufrufer. The opener is disabled while the
// editor is open for it; when the editor closes, the main window's category controls are refreshed
// and the opener is told. The right button on the list pops up the fourth popup menu (move up,
// move down, delete).
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of its handlers.)
class Kategorie_bearbeiten final : public QWidget, public Kategorie_Wahl_Editor {
public:
    // Connects itself to the main window's button and popup menu entries, and installs itself as
    // the editor of the category choice.
    explicit Kategorie_bearbeiten(Soravel& hauptfenster);
    ~Kategorie_bearbeiten() override;

    // Opens the editor for aufrufer, whose window is disabled until the editor closes for it. The
    // main window's button opens it for the main window.
    void oeffnen(Kategorie_Bearbeiten_Aufrufer& aufrufer) override;
    // The window of the opener the editor is open for; nullptr while it is closed.
    const QObject* Aufrufer() const { return aufrufer_.Aufruferfenster(); }

    QListWidget* Liste;
    QLabel* Label1;
    QLineEdit* Kategorie_Name;
    QLabel* Label2;
    QLabel* Anz_Lieder;
    QPushButton* add_Kategorie;
    QPushButton* kill_Kategorie;
    QScrollBar* Reihenfolge; // 1 up, 3 down, resting at 2
    QPushButton* Ok;

    // Handlers (kill_Kategorie_Click also runs from the popup menu).
    void Liste_Click();
    void Kategorie_Name_Change();
    void add_Kategorie_Click();
    void kill_Kategorie_Click();
    void Reihenfolge_Change();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The main window as an opener: the editor sits above it, so it serves it itself.
    class Hauptfenster_Aufrufer final : public Kategorie_Bearbeiten_Aufrufer {
    public:
        explicit Hauptfenster_Aufrufer(Soravel& f) : f_(f) {}
        QWidget& Aufruferfenster() override;
        void Kategorien_bearbeitet() override;

    private:
        Soravel& f_;
    };

    // Fills the list with the categories and selects row zeile (from 0).
    void fuelle_Liste(int zeile);
    // The selected category, 1..Anzahl_Kategorien; 0 for none.
    int Auswahl() const;

    Soravel& f_;
    Hauptfenster_Aufrufer hauptfenster_;
    Kategorie_Aufrufer aufrufer_;
};
