#pragma once

#include "app/core/datenbank.h"
#include "platform/forms/sortierliste.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// What the main window's list needs of each song's texts in one sort mode: the entry it sorts and
// searches, the entry's place in German order and the text of the song's row. Making these costs
// more than sorting them, so they are kept from one rebuild of the list to the next and made anew
// only for a song whose artist or title changed, or for all songs when the sort mode changes. A
// kept entry is checked against the song's current texts, so it can never be stale.
class Sortierschluessel {
public:
    // Brings the entries of songs 1..anzahl up to date for the sort mode.
    void aktualisiere(int Sortiermodus, std::int32_t anzahl);

    // Of song nr after aktualisiere: the sort entry (Listenaufbau::Schluessel followed by the
    // number with leading zeros to Nummernbreite digits)...
    const QString& Eintrag(std::int32_t nr) const { return eintraege_[static_cast<std::size_t>(nr)].Eintrag; }
    // ... and whether entry a comes before entry b in German order.
    bool vor(std::int32_t a, std::int32_t b) const {
        const Eintrag_& x = eintraege_[static_cast<std::size_t>(a)];
        const Eintrag_& y = eintraege_[static_cast<std::size_t>(b)];
        return ordnung_.vor(x.Eintrag, x.Gewichte, y.Eintrag, y.Gewichte);
    }
    // The row text of song nr (1..Max_Lieder) in the sort mode: the kept one where it is current.
    QString Zeile(std::int32_t nr, int Sortiermodus) const;

    static constexpr int Nummernbreite = 8;

private:
    struct Eintrag_ {
        QString Artist, Titel; // the texts it was made from
        QString Eintrag;
        std::u16string Gewichte;
        QString Zeile;
    };

    bool aktuell(const Eintrag_& e, const Datenbank::Lied& lied) const;
    Eintrag_ mache(std::int32_t nr) const;

    forms::Sortierordnung ordnung_;
    int modus_ = 0;
    // Index: the song number; entry 0 stands for no song.
    std::vector<Eintrag_> eintraege_ = std::vector<Eintrag_>(1);
};
