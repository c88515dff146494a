#pragma once

#include "app/exchange/kategorie_vergleich_zustand.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QWidget>

class QGroupBox;
class QListWidget;
class QPushButton;
class Soravel;

// "Kategorien vergleichen": the songs whose category differs from the one they have in a second
// database folder, taken over one by one. It connects itself to the main window's entry
// "&Kategorien vergleichen"; the main window is disabled while it is open. (No Q_OBJECT: the
// meta-object compiler does not take the umlauts of its handlers.)
class Kategorie_vergleich final : public QWidget {
public:
    explicit Kategorie_vergleich(Soravel& hauptfenster);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<Kategorie_vergleich> Eintraege(Soravel& hauptfenster);
    ~Kategorie_vergleich() override;

    // The start from the main window's entry: asks for the source database, compares and shows
    // the songs whose category differs; nothing (or a message) when there is nothing to compare.
    void starten();
    const Kategorie_vergleich_Zustand& Zustand() const { return zustand_; }

    // Controls.
    QGroupBox* Rahmen_Lied;   // "Lied:"
    QListWidget* Liste;       // the songs whose category differs
    QGroupBox* Rahmen_Quelle; // "Quelldatebank:"
    QListWidget* Quelle;      // the categories; the entry's source category selected
    QGroupBox* Rahmen_Ziel;   // "eingestellte Kategorie:"
    QListWidget* Ziel;        // the categories; the song's current category selected
    QPushButton* Kategorie_stimmt;
    QPushButton* anhören;
    QPushButton* Ok;

    void Liste_Click();
    void Quelle_Click();
    void Ziel_Click();
    void Kategorie_stimmt_Click();
    void anhören_Click();
    void Ok_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Fills both category lists from the open database's categories.
    void laden();
    // Gives the main window back, enabled, with the focus and its list rebuilt.
    void entladen();
    // After a change of the selected entry's song.
    void zeige(const Kategorie_vergleich_Zustand::Ergebnis& ergebnis);

    Soravel& f_;
    Kategorie_vergleich_Zustand zustand_;
    bool geladen_ = false;
};
