/*
 * Holds the state of one opening of the window and hands the global Datenbank tables to the
 * calculating namespaces. laden() starts an opening. lese_Dateidaten() has to come before
 * Grafik(), and lese_Abbruch_Datei() before AOption_Click(), which work on what those stored.
 */
#include "app/statistics/statistik_daten.h"

#include "app/core/datenbank.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/val.h"

// Assigning a fresh object also clears the three flags, so everything is read again.
void Statistik_Daten::laden() { *this = Statistik_Daten(); }

Anzahl_gehoert::Ansicht Statistik_Daten::Option_Click(int k, QStringView x_Text) {
    option_ = k;
    const double x = k == Anzahl_gehoert::x_mal_gespielt ? rt::Val(x_Text) : 0;
    return Anzahl_gehoert::baue(k, x, Datenbank::Lieder, Datenbank::Anzahl_Lieder);
}

const Einsortiert::Dateidaten& Statistik_Daten::lese_Dateidaten() {
    if (!daten_gelesen_) {
        daten_ = Einsortiert::lese_Dateidaten(Datenbank::DB_Verzeichnis, Datenbank::Anzahl_Lieder);
        // Dates read only in part until the session ended count as not read: nothing is shown
        // of them.
        if (forms::shuttingDown()) {
            daten_ = {};
            return daten_;
        }
        daten_gelesen_ = true;
    }
    return daten_;
}

Einsortiert::Grafik Statistik_Daten::Grafik(int jahr, int hoehe, const Einsortiert::Spalten& spalten,
                                            rt::DateTime heute) const {
    return Einsortiert::berechne(daten_.Daten, Datenbank::Anzahl_Lieder, jahr, hoehe, spalten, heute);
}

std::vector<Kategorie_Balken::Zeile> Statistik_Daten::baue_Balken(int voll_Breite) {
    // The rows are not kept: a second call computes them anew, so a caller wanting them once tests
    // Balken_gebaut() first.
    balken_gebaut_ = true;
    return Kategorie_Balken::berechne(Datenbank::Inhalt, voll_Breite);
}

Abbruch_Statistik::Ergebnis Statistik_Daten::lese_Abbruch_Datei() {
    Abbruch_Statistik::Lesung lesung = Abbruch_Statistik::lese(Datenbank::DB_Verzeichnis);
    abbruch_gelesen_ = lesung.ergebnis == Abbruch_Statistik::Ergebnis::gelesen;
    // A failed reading leaves the old sums in place, but the cleared flag keeps AOption_Click()
    // from using them.
    if (abbruch_gelesen_) summen_ = std::move(lesung.summen);
    return lesung.ergebnis;
}

std::vector<Abbruch_Statistik::Zeile> Statistik_Daten::AOption_Click(int k, QStringView Sekunden_Text) {
    // Stored before the check, so the choice is kept even while the file is unread.
    aoption_ = k;
    if (!abbruch_gelesen_) return {};
    return Abbruch_Statistik::Ansicht(k, Abbruch_Statistik::Sekunden_Wert(Sekunden_Text), summen_, Datenbank::Lieder,
                                      Datenbank::Anzahl_Lieder);
}
