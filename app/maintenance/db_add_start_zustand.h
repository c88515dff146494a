#pragma once

#include "app/core/datenbank.h"

#include <array>

// The category boxes of the dialog that chooses which categories of another database are added,
// worked out without the window. Box 1 stands for all songs, whatever their category; boxes
// 1..Anzahl() stand for the categories of the other database and are the ones shown.
class DB_add_start_Zustand {
public:
    static constexpr int Max_Boxen = Datenbank::Max_Kategorien;

    // The start of a choice among anzahl categories (limited to 0..Max_Boxen): box 1 alone is
    // checked.
    void beginne(int anzahl);
    int Anzahl() const { return anzahl_; }
    bool sichtbar(int box) const { return box >= 1 && box <= anzahl_; }
    bool an(int box) const;

    // Box box was checked or cleared: checking box 1 clears every other box, checking another box
    // clears box 1.
    void Klick(int box, bool an);
    // The right mouse button was released over box box: it alone of the shown boxes is checked.
    void nur(int box);
    // Ok: Kat_Wahl_Hinzufuegen(i) becomes box i for i = 1..Anzahl(); the entries above keep their
    // values.
    void uebernehmen() const;

private:
    int anzahl_ = 0;
    std::array<bool, Max_Boxen + 1> an_{}; // 1..Max_Boxen
};
