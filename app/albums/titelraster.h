#pragma once

// The title grid of the album manager: 13 rows showing the titles of the selected album from the
// first visible one on, and the scroll bar whose value is the selected title (1..count) and whose
// maximum is the album's count of titles (at least 1, also for an album without titles or when
// no album is selected). The selected title always lies within the rows shown: selecting one
// above the first row makes it the first, one below the last row makes it the last.
class Titelraster {
public:
    static constexpr int Zeilen = 13;

    // An album with that many titles was selected (or none, anzahl 0): first visible 1, value 1,
    // maximum anzahl (at least 1).
    void Album_gewaehlt(int anzahl);
    // The album's count of titles changed to anzahl; the selected title becomes wert (kept within
    // 1..maximum), and the rows follow it.
    void setze(int anzahl, int wert);
    // The scroll bar's value became wert (kept within 1..maximum); the rows follow it.
    void waehle(int wert);

    int Wert() const { return wert_; }
    int Maximum() const { return maximum_; }
    int Erster() const { return erster_; }
    // The title shown in row z (1..13) of an album with anzahl titles; 0 when the row is empty.
    int Titel_in_Zeile(int zeile, int anzahl) const;
    // The row (1..13) that shows title t; 0 when it is not shown.
    int Zeile_von(int titel) const;

private:
    void folge();

    int wert_ = 1;
    int maximum_ = 1;
    int erster_ = 1;
};
