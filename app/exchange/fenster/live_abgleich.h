#pragma once

#include "app/core/kategorie_bearbeiten_aufrufer.h"
#include "app/core/liedaenderung.h"
#include "app/exchange/live_abgleich_zustand.h"
#include "app/mainwindow/fenster/abgleichfenster.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QWidget>

#include <array>
#include <optional>

class LA_Ignorieren;
class QCloseEvent;
class QComboBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class Kategorie_bearbeiten;
class Soravel;

// "Live abgleich mit Datenbank": the songs of a second database folder that are missing here or
// differ, to be copied in, exchanged, ignored or removed from the list. It connects itself to the
// main window's entry "&Live abgleich mit Datenbank" and installs itself as the main window's
// Abgleich_Fenster. Its lists and the category mapping live in Live_Abgleich_Zustand.
// (No Q_OBJECT: the meta-object compiler does not take the umlauts of its controls.)
class Live_abgleich final : public QWidget,
                            public Live_Abgleichfenster,
                            public Kategorie_Bearbeiten_Aufrufer,
                            private Liedaenderung::Folger {
public:
    Live_abgleich(Soravel& hauptfenster, Kategorie_bearbeiten& editor, LA_Ignorieren& ignorier_Liste);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<Live_abgleich> Eintraege(Soravel& hauptfenster);
    ~Live_abgleich() override;

    // Unloads the window: it is hidden and its lists are forgotten.
    void schliessen() override;
    // The category editor opened by Kategorie_Edit disables this window and the main window until
    // it closes for this window: then both are enabled again.
    QWidget& Aufruferfenster() override { return *this; }
    void Kategorien_bearbeitet() override;
    // The drop-down and the lines of KatListe show the categories as they are now. The window
    // follows every change of the tables so, whichever window changed the categories, since its
    // copies read the categories by number.
    void Kategorien_geaendert();

    // The start from the main window's menu entry: the folder of the source database, then the
    // comparison; the window shows when something is listed.
    void starten();

    // Fills neue_Kategorie: asking, then the categories of the open database.
    void Init_neue_Kategorien_Liste();
    // Writes every line of KatListe and its colour.
    void Init_KatListe();

    const Live_Abgleich_Zustand& Zustand() const { return zustand_; }

    // Controls.
    QGroupBox* Rahmen_anzeigen;              // "anzeigen:"
    std::array<QRadioButton*, 3> anzeigen{}; // 1 missing, 2 changed
    QGroupBox* Rahmen_Unterschiede;          // "Unterschiede:"
    QListWidget* Liste;
    QLabel* Label2; // "Anzahl:"
    QLabel* Liste_Anzahl;
    QPushButton* zeige_ignorieren_Liste;
    QPushButton* ignorieren;
    QPushButton* löschen;
    QPushButton* Lied_Info;
    QPushButton* anhören;
    QPushButton* austauschen;
    QPushButton* hinzufügen;
    QPushButton* alle_hinzufügen;
    QGroupBox* Rahmen_Kategorie; // "Kategorie in der Quell-Datenbank:"
    QListWidget* KatListe;
    QLabel* Label3; // "wird zu:"
    QComboBox* neue_Kategorie;
    QPushButton* Kategorie_Edit;
    QLabel* Label1; // "gleiche MP3's:"
    QLabel* gleiche;
    QPushButton* Ok;

    // Handlers.
    void anzeigen_Click(int Index);
    void KatListe_Click();
    void neue_Kategorie_Click(int eintrag);
    void Kategorie_Edit_Click();
    void hinzufügen_Click();
    void alle_hinzufügen_Click();
    void austauschen_Click();
    void ignorieren_Click();
    void löschen_Click();
    void Lied_Info_Click();
    void anhören_Click();
    void zeige_ignorieren_Liste_Click();
    void Ok_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    // Liste anew from the shown list, with its count; auswahl is the row to select.
    void zeige_Liste(std::optional<int> auswahl = std::nullopt);
    void zeige_KatListe_Zeile(int k);
    // The buttons that copy into the database wait while an intake runs.
    void aktualisiere_Kopierknoepfe();
    // The category question for a song just entered.
    Live_Abgleich_Zustand::Frage Kategoriefrage();
    void entlade();
    void Lieder_geaendert(Liedaenderung::Art) override { Kategorien_geaendert(); }

    Soravel& f_;
    Kategorie_bearbeiten& editor_;
    LA_Ignorieren& ignorieren_;
    Live_Abgleich_Zustand zustand_;
    Liedaenderung::Anmeldung folgt_den_Tabellen_{*this};
};
