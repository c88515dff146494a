#pragma once

#include "app/mainwindow/fenster/menueeintraege.h"
#include "app/statistics/statistik_daten.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <vector>

class Monatsgrafik;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class Soravel;

// "Statistik": play counts, songs added per year and month, songs per category and aborted plays
// of the open database. It connects itself to the main window's entry "&Statistik"; the main
// window is disabled while it is open. (No Q_OBJECT: the meta-object compiler does not take the
// umlauts of its controls.)
class Statistik final : public QWidget {
public:
    explicit Statistik(Soravel& hauptfenster);
    // The main window's entries that reach this window (see menueeintraege.h).
    static Menueeintraege<Statistik> Eintraege(Soravel& hauptfenster);
    ~Statistik() override;

    // The main window's entry: loads the window, selects option 1 of both list views and shows it.
    void starten();
    const Statistik_Daten& Daten() const { return daten_; }

    // Controls.
    QTabWidget* Ansicht;
    // "&Anzahl gehört"
    std::array<QRadioButton*, 4> Option{}; // 1..3
    QLineEdit* Anzahl_gespielt;
    QListWidget* Liste;
    QLabel* Liste_Anzahl;
    QLabel* Liste_Durchschnitt;
    QLabel* Insgesamt_gehört;
    QPushButton* Lied_starten;
    QPushButton* in_Playlist;
    // "&Einsortiert"
    QListWidget* Einsortiert_Jahr;
    QLabel* Einsortiert_Anzahl;
    Monatsgrafik* Einsortiert_Grafik;
    std::array<QLabel*, 13> Einsortiert_X{}; // 1..12
    std::array<QLabel*, 11> Einsortiert_Y{}; // 0..10
    std::array<QLabel*, 13> Monat_Anzahl{};  // 1..12
    // "&Kategorien": element 0 of each is the hidden design element of a row.
    std::vector<QLabel*> Kategorie_Name;
    std::vector<QFrame*> Kategorie_Balken;
    std::vector<QLabel*> Kategorie_Anzahl;
    // "Abbgebrochene"
    std::array<QRadioButton*, 5> AOption{}; // 1..4
    QLineEdit* ASekunden;
    QListWidget* AListe;
    QPushButton* ALied_starten;
    QPushButton* Ain_Playlist;
    QPushButton* Ok;

    void Option_Click(int k);
    void AOption_Click(int k);
    void Ansicht_Click();
    void Einsortiert_Jahr_Click();
    void Einsortiert_Grafik_MouseMove(int x, int y);
    // The pointer over the tab control or an axis label.
    void Achsen_MouseMove();
    void Lied_starten_Click();
    void in_Playlist_Click();
    void ALied_starten_Click();
    void Ain_Playlist_Click();
    void Ok_Click();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* baue_Anzahl_Seite();
    QWidget* baue_Einsortiert_Seite();
    QWidget* baue_Kategorien_Seite();
    QWidget* baue_Abbruch_Seite();
    void laden();
    void entladen();
    void lese_Einsortiert();
    void baue_Kategorien();
    void lese_Abbruch();
    // The song of the selected line of a list; 0 when no line is selected.
    static std::int32_t gewähltes_Lied(const QListWidget* liste);
    void spiele(std::int32_t nr);
    void zur_Playlist(std::int32_t nr);

    Soravel& f_;
    Statistik_Daten daten_;
    QGridLayout* Kategorie_Raster = nullptr;
    bool geladen_ = false;
};
