#pragma once

#include "app/core/liedaenderung.h"
#include "app/mainwindow/fenster/playlistfenster.h"
#include "app/playlist/playlist_liste.h"

#include <QWidget>

#include <array>
#include <cstdint>

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class Soravel;
class neue_Lieder_Liste;

// The playlist window ("WinAmp-Playlist"): songs of the open database that the user collects,
// orders, saves as a playlist file, opens again, hands to the player, copies into the main
// window's list or makes a new database of. It is made once with the main window and is loaded
// ("Playlist\Status") while it is shown; unloading empties its list. Its list and its files
// live in Playlist_Liste. (No Q_OBJECT: the meta-object compiler does not take the umlauts of its
// handlers.)
class Playlist final : public QWidget, public Playlistfenster, private Liedaenderung::Folger {
public:
    Playlist(Soravel& hauptfenster, neue_Lieder_Liste& aufnahme);
    ~Playlist() override;

    // What the main window asks of it.
    void zeigen() override;
    void add_Lied(std::int32_t nr, bool nachfragen) override;
    bool Neu() override { return Neu_Click(); }
    // The songs' names changed: the entries take them again (while loaded).
    void aktualisieren();
    void Fensterzustand(Qt::WindowStates zustand) override;
    void verstecken() override;
    void platzieren(std::int32_t links, std::int32_t oben, std::int32_t breite, std::int32_t hoehe) override;
    bool schliessen_mit_Hauptfenster(bool erzwungen) override;

    bool geladen() const { return geladen_; }
    const Playlist_Liste& Eintraege() const { return liste_; }

    // Controls.
    QMenuBar* Menüleiste;
    QMenu* OMP_Playlist;
    QAction* Playlist_starten;
    QAction* erstelle_DB_Liste;
    QAction* erstelle_Datenbank;
    QAction* Dateigröße;
    QAction* Playlist_sortieren;
    QAction* Neu_Eintrag; // "&Neu"
    QAction* speichern;
    QAction* öffnen;
    QAction* beenden;
    QMenu* OMP_Einstellungen;
    QAction* AOT;
    QMenu* Menü_autoshow;
    std::array<QAction*, 4> autoshow{}; // 1..3
    QAction* Position_merken;
    QAction* zentrieren;
    QAction* minimieren;
    QListWidget* Liste;
    QLabel* Anz_Label;
    QLabel* Liste_Anzahl;
    QLabel* Reihenfolge_Label;
    QScrollBar* Reihenfolge;
    QPushButton* starten;
    QPushButton* löschen;
    QPushButton* alle_löschen;

    // Handlers (also reached from the popup menu of the list and from the main window).
    void starten_Click();
    void löschen_Click();
    void alle_löschen_Click();
    // False when the list was not started anew: the user cancelled, the save failed or the
    // entries were kept.
    bool Neu_Click();
    // False when nothing was saved: the user cancelled or the file could not be written. An empty
    // list has nothing to save and answers true.
    bool speichern_Click();
    void öffnen_Click();
    void Playlist_sortieren_Click();
    void Dateigröße_Click();
    void erstelle_DB_Liste_Click();
    void erstelle_Datenbank_Click();
    void Reihenfolge_Change();
    void AOT_Click();
    void autoshow_Click(int index);
    void Position_merken_Click();
    void minimieren_Click();
    void zentrieren_Click();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void laden();
    void entladen();
    // Whether the window may go: asks about an unsaved list unless erzwungen (and saves on Yes).
    bool darf_schliessen(bool erzwungen);
    void merke_Position();
    // Takes the place (twips).
    void stelle(std::int32_t links, std::int32_t oben, std::int32_t breite, std::int32_t hoehe);
    void zeige_Eintraege(int auswahl);
    void zeige_Anzahl();
    // Writes the list to the file (sichern: as the user's saved playlist); false after the message.
    bool schreibe_Playlist(const QString& pfad, bool sichern);
    void setze_Haken();
    // Songs came, went or changed their names in the tables: the entries take their names again.
    void Lieder_geaendert(Liedaenderung::Art art) override {
        if (art == Liedaenderung::Art::Bestand) aktualisieren();
    }

    Soravel& f_;
    neue_Lieder_Liste& aufnahme_;
    Playlist_Liste liste_;
    bool geladen_ = false;
    bool laedt_ = false;
    Liedaenderung::Anmeldung folgt_den_Tabellen_{*this};
};
