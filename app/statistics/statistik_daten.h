#pragma once

#include "app/statistics/abbruch_statistik.h"
#include "app/statistics/anzahl_gehoert.h"
#include "app/statistics/einsortiert.h"
#include "app/statistics/kategorie_balken.h"

#include <QStringView>

#include <cstdint>
#include <vector>

// What the statistics window holds while it is open: the chosen options of the two list views
// and, once read, the file dates, the category rows and the sums of the aborted plays. Each of
// the three is worked out once per opening of the window; it reads the open database and its
// folder and writes nothing.
class Statistik_Daten {
public:
    // The window is loaded: nothing read yet, option 1 in both list views.
    void laden();

    // The play-count view for option k (1..3); x_Text is the text of "nur x mal gespielt".
    Anzahl_gehoert::Ansicht Option_Click(int k, QStringView x_Text);
    int Option() const { return option_; }

    // "Einsortiert": the dates of the song files, read on the first call of an opening.
    bool Daten_gelesen() const { return daten_gelesen_; }
    const Einsortiert::Dateidaten& lese_Dateidaten();
    const Einsortiert::Dateidaten& Dateidaten() const { return daten_; }
    Einsortiert::Grafik Grafik(int jahr, int hoehe, const Einsortiert::Spalten& spalten, rt::DateTime heute) const;

    // "Kategorien": the rows, worked out on the first call of an opening.
    bool Balken_gebaut() const { return balken_gebaut_; }
    std::vector<Kategorie_Balken::Zeile> baue_Balken(int voll_Breite);

    // "Abbgebrochene": reads the file of the open database; only a whole reading counts, so that
    // a failed one is tried again at the next visit.
    bool Abbruch_gelesen() const { return abbruch_gelesen_; }
    Abbruch_Statistik::Ergebnis lese_Abbruch_Datei();
    // The aborted view for option k (1..4) and the text of the seconds field; empty while the file
    // has not been read.
    std::vector<Abbruch_Statistik::Zeile> AOption_Click(int k, QStringView Sekunden_Text);
    int AOption() const { return aoption_; }

private:
    int option_ = Anzahl_gehoert::meistgespielte_zuerst;
    int aoption_ = Abbruch_Statistik::alle;
    bool daten_gelesen_ = false;
    bool balken_gebaut_ = false;
    bool abbruch_gelesen_ = false;
    Einsortiert::Dateidaten daten_;
    Abbruch_Statistik::Summen summen_;
};
