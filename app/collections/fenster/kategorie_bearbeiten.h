#pragma once

#include "app/collections/kategorie_aufrufer.h"
#include "app/core/fenster/kategorie_wahl.h"

#include <QWidget>

#include <cstdint>

class DBadd_Kategorien;
class QCloseEvent;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;
class Soravel;

// The live reconciliation as the category editor reaches it: it sits in a layer above, opens the
// editor from its window (which implements this) and shows the categories of the open database.
class Live_Abgleich_Kategorien {
public:
    virtual ~Live_Abgleich_Kategorien() = default;
    // The editor has closed for it: the reconciliation is enabled again and shows the categories as
    // they are now.
    virtual void Kategorien_bearbeitet() = 0;
};

// The category editor ("Kategorien"): adds, renames, deletes and reorders the categories of the
// open database, in the live table. One window serves every opener: the main window (its button
// "&Kategorien bearbeiten..."), the category choice, the category assignment and the live
// reconciliation. The opener is disabled while the editor is open for it; when the editor closes,
// the main window's category controls are refreshed and the opener is enabled again. The right
// button on the list pops up the fourth popup menu (move up, move down, delete).
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of its handlers.)
class Kategorie_bearbeiten final : public QWidget, public Kategorie_Wahl_Editor {
public:
    // Connects itself to the main window's button and popup menu entries, and installs itself as
    // the editor of the category choice.
    explicit Kategorie_bearbeiten(Soravel& hauptfenster);
    ~Kategorie_bearbeiten() override;

    // Opens the editor for the main window (1): it is disabled until the editor closes for it.
    void oeffnen(std::uint8_t aufrufer);
    // Opens it for the live reconciliation (4), whose window abgleich implements
    // Live_Abgleich_Kategorien: that window and the main window are disabled until the editor
    // closes for it.
    void oeffnen_fuer_Abgleich(QWidget& abgleich);
    // Opens it for a category choice (2).
    void oeffnen(Kategorie_Wahl& wahl) override;
    // Opens it for the category assignment (3).
    void oeffnen(DBadd_Kategorien& zuordnung);
    // The opener the editor is open for; 0 while it is closed.
    std::uint8_t Aufrufer() const { return aufrufer_.Aufrufer(); }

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
    void oeffne(std::uint8_t aufrufer, QWidget* fenster);
    // Fills the list with the categories and selects row zeile (from 0).
    void fuelle_Liste(int zeile);
    // The selected category, 1..Anzahl_Kategorien; 0 for none.
    int Auswahl() const;
    // The table changed: an open live reconciliation shows it at once, whoever opened the editor,
    // since its copies read the categories by number.
    void zeige_im_Abgleich();

    Soravel& f_;
    Kategorie_Aufrufer aufrufer_;
};
