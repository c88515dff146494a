#pragma once

#include "app/albums/alben_liste.h"
#include "app/albums/titelraster.h"
#include "app/core/liedaenderung.h"
#include "app/mainwindow/fenster/albenfenster.h"
#include "app/mainwindow/fenster/menueeintraege.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class Album_importieren;
class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollBar;
class Soravel;

// The album manager ("Alben-Verwaltung"): the albums of the open database with their titles, each
// title standing for a song of the database or for one it does not hold. Every edit acts on the
// album tables at once; closing the window writes the album file. It is made once with the main
// window, connects itself to the main window's entries that open it, centre it and play an album,
// and to the popup menu of its titles. Its list and grid follow Alben_Liste and Titelraster, its
// operations Album_Bearbeitung. (No Q_OBJECT: the meta-object compiler does not take the umlauts
// of its handlers.)
class Alben_Verwaltung final : public QWidget, public Albenfenster, private Liedaenderung::Folger {
public:
    explicit Alben_Verwaltung(Soravel& hauptfenster);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<Alben_Verwaltung> Eintraege(Soravel& hauptfenster);
    ~Alben_Verwaltung() override;

    // What the main window asks of it.
    void alle_aus_Datenbank_hinzufügen() override;
    void Liste_Click();
    void schliessen(bool mit_Hauptfenster) override;

    // The main window's entries: open the manager (after the album file is there), and open and
    // centre it.
    void zeige_Alben_Verwaltung();
    void zentrieren();

    // Shows the list and the window, with the first album selected.
    void Init();
    // Builds the album list anew; the selected album stays selected.
    void zeige_Alben_Liste();
    // The selected album's number; 0 when none is.
    std::int32_t gewähltes_Album() const;
    // The selected title's number; 0 when no album with titles is selected.
    std::int32_t gewählter_Titel() const;
    // Plays the selected title when it stands for a song of the database.
    void starte_aktuelles_Lied();
    // Links the album's titles to the songs of the same artist and title; with Meldung it says
    // how many it found.
    void Scanne_DB(std::int32_t album, bool Meldung);
    // Deletes the selected title after the question.
    void Titel_löschen_Click();
    const Titelraster& Raster() const { return raster_; }
    const Alben_Liste& Listendaten() const { return liste_; }
    Album_importieren& Import() { return *import_; }

    // Controls.
    QMenuBar* Menüleiste;
    QMenu* OMP_Datei;
    QAction* beenden;
    QMenu* OMP_Album;
    QAction* Neues_Album;
    QAction* Album_importieren_Eintrag; // "&Von anderer Datenbank importieren"
    QAction* Album_löschen;
    QAction* Album_starten;
    QAction* Album_zur_Playlist;
    QMenu* OMP_Titel;
    QAction* Neuer_Titel;
    QAction* Titel_löschen;
    QAction* alle_auf_0;
    QAction* Scanne_Datenbank;
    QAction* Zeit_übernehmen;
    QListWidget* Liste;
    QLineEdit* Schnellsuche;
    QLabel* Anz_Label;
    QLabel* Liste_Anzahl;
    QLineEdit* Interpret;
    QLineEdit* Album_Titel;
    QLineEdit* Jahr;
    QCheckBox* Maxi_CD;
    QLabel* Anzahl_Titel;
    QLabel* Album_Zeit;
    std::array<QLabel*, Titelraster::Zeilen + 1> Lied_Nr{}; // 1..13
    std::array<QLabel*, Titelraster::Zeilen + 1> Lied_Artist{};
    std::array<QLabel*, Titelraster::Zeilen + 1> Lied_Titel{};
    std::array<QLabel*, Titelraster::Zeilen + 1> Lied_Zeit{};
    QScrollBar* Lieder_Scroll;
    QScrollBar* Lied_Position;
    QLineEdit* Artist;
    QLineEdit* Titel;
    QLineEdit* Zeit;
    QLineEdit* Datenbank_Nr;
    QCheckBox* in_Datenbank;
    QPushButton* aktuelles_Lied;

    // Handlers.
    void Schnellsuche_Change();
    void Interpret_Change();
    void Album_Titel_Change();
    void Jahr_Change();
    void Maxi_CD_Click();
    void Lieder_Scroll_Change();
    void Lied_Position_Change();
    void Artist_Change();
    void Titel_Change();
    void Zeit_Change();
    void Datenbank_Nr_Change();
    void in_Datenbank_Click();
    void aktuelles_Lied_Click();
    void Neues_Album_Click();
    void Album_löschen_Click();
    void Album_starten_Click();
    void Album_zur_Playlist_Click();
    void Album_importieren_Click();
    void Neuer_Titel_Click();
    void alle_auf_0_Click();
    void Scanne_Datenbank_Click();
    void Zeit_übernehmen_Click();
    // A click on row z (1..13) of the grid selects its title; a double click plays it.
    void Zeile_Click(int zeile);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void laden();
    // Closes the loaded window; with the main window it leaves the main window alone.
    void entladen(bool mit_Hauptfenster);
    void wähle_Album(std::int32_t album);
    void zeige_Album_Titel();
    void zeige_Lied_Info(std::int32_t titel);
    // The selection of the scroll bar changed or a title command ran: the rows follow it and the
    // title fields show it.
    void zeige_Auswahl();
    // The album's count of titles changed; wert is the title to select then.
    void setze_Titelzahl(std::int32_t album, int wert);
    // A song dropped on the grid.
    void Lied_abgelegt(std::int32_t nr);
    void setze_Scroll();
    // Songs came, went or changed their names in the tables: the loaded window shows the selected
    // album's titles again, its selected title staying selected.
    void Lieder_geaendert(Liedaenderung::Art art) override;

    Soravel& f_;
    Alben_Liste liste_;
    Titelraster raster_;
    std::unique_ptr<Album_importieren> import_;
    Liedaenderung::Anmeldung folgt_den_Tabellen_{*this};
};
