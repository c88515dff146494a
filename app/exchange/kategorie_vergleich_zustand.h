#pragma once

#include "app/core/datenbank.h"

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// The category comparison with a second database folder (the source database), worked out without
// the window: reading the source's song database file (only read, never written), matching its
// categories to the open database's by name, one entry per song of the open database whose category
// differs from the one a source song of the same title and artist has, and taking a category over.
// Only the category field of the open database's songs changes, in memory.
class Kategorie_vergleich_Zustand {
public:
    // The caption of the comparison's messages.
    static const QString Titel;
    // The message when the two databases' categories differ in count or in a name.
    static const QString Kategorien_ungleich_Meldung;
    // The message when no song's category differs.
    static const QString identisch_Meldung;

    // How reading the source database ended.
    enum class Start {
        bereit,              // read and its categories match those of the open database: vergleiche() may run
        beendet,             // nothing to do, no message of its own: no folder, the open database's folder,
                             // no song database there, or its header check refused it (and said why)
        beschaedigt,         // the file is damaged or incomplete: Meldung() names it
        Kategorien_ungleich, // another count of categories, or a name the open database lacks: Meldung()
    };

    // A song of the open database whose category differs from a source song's.
    struct Eintrag {
        std::int32_t Nr = 0;              // the song of the open database
        QString Zeile;                    // "Artist - Titel" of that song
        std::uint8_t Quell_Kategorie = 0; // the source song's category, as a number of the open database
    };

    // What changing an entry's song came to.
    struct Ergebnis {
        bool erledigt = false; // the song has its source category now and the entry was removed
        int Auswahl = -1;      // the entry to select afterwards; -1 when none is left
    };

    Kategorie_vergleich_Zustand();
    ~Kategorie_vergleich_Zustand();
    Kategorie_vergleich_Zustand(const Kategorie_vergleich_Zustand&) = delete;
    Kategorie_vergleich_Zustand& operator=(const Kategorie_vergleich_Zustand&) = delete;

    // Reads "MP3_Info.MDB" of ordner (found regardless of case) into scratch space and matches the
    // source's categories to the open database's by their exact names. Entries of an earlier run
    // are dropped.
    Start lese_Quelle(const QString& ordner);
    // The message of the last lese_Quelle; empty when it has none of its own.
    const QString& Meldung() const { return meldung_; }
    // The number of the source's categories, and the open database's category of source category
    // k (1..that number) after a start that is bereit; 0 otherwise.
    std::uint8_t Quell_Kat_Anzahl() const { return quell_kat_anzahl_; }
    std::uint8_t Kat_Zuordnung(int k) const;

    // After a start that is bereit: every source song, in file order, against every song of the
    // open database with the same title and artist (case counts), in table order; each pair whose
    // categories differ is an entry. A source song whose category is not one of the source's is
    // left out. The progress shows "Kategorien vergleichen...". The source's songs are let go.
    void vergleiche();

    const std::vector<Eintrag>& Eintraege() const { return eintraege_; }
    bool leer() const { return eintraege_.empty(); }
    // The song of entry zeile (from 0); 0 outside the entries.
    std::int32_t Lied_Nr(int zeile) const;
    // The rows (from 0) of the category lists that show entry zeile's source category and its
    // song's current category; -1 outside the entries.
    int Quelle_Zeile(int zeile) const;
    int Ziel_Zeile(int zeile) const;

    // The song of entry zeile gets category kategorie (1..Anzahl_Kategorien). When that is the
    // entry's source category, the entry is done and removed; the entry at its place is selected,
    // or the new last one when it was the last. An entry or category outside the tables changes
    // nothing.
    Ergebnis setze_Kategorie(int zeile, int kategorie);
    // The song of entry zeile takes its source category.
    Ergebnis uebernimm_Quelle(int zeile);

    // Drops the entries and the source.
    void leeren();

private:
    bool gueltig(int zeile) const { return zeile >= 0 && static_cast<std::size_t>(zeile) < eintraege_.size(); }

    std::unique_ptr<Datenbank::Tabellen> quelle_;
    std::uint8_t quell_kat_anzahl_ = 0;
    std::array<std::uint8_t, Datenbank::Max_Kategorien + 1> kat_zuordnung_{};
    std::vector<Eintrag> eintraege_;
    QString meldung_;
};
