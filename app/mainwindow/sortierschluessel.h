#pragma once

#include "app/core/datenbank.h"
#include "app/mainwindow/listenaufbau.h"
#include "platform/forms/sortedlist.h"

#include <QString>

#include <cstdint>
#include <string>
#include <vector>

// What the main window's list needs of each song's texts in one sort mode: the entry it sorts and
// searches, the weights of its place in German order, the text of the song's row, and the order
// of all songs. Making these costs more than a rebuild of the list should, so they are kept from
// one rebuild to the next and made anew only for a song whose artist or title changed, or for all
// songs when the sort mode changes; the order is sorted again only then. A kept entry is checked
// against the song's current texts, so it can never be stale.
class Sortierschluessel {
public:
    // Brings the entries of songs 1..anzahl up to date for the sort mode, and their order.
    void aktualisiere(int Sortiermodus, std::int32_t anzahl);

    // After aktualisiere: songs 1..anzahl in the German order of their entries. The songs of any
    // part of the table come in the same order.
    const std::vector<std::int32_t>& Reihenfolge() const { return reihenfolge_; }
    // The sort entry of song nr: Listenaufbau::Schluessel followed by the number with leading
    // zeros to Nummernbreite digits.
    const QString& Eintrag(std::int32_t nr) const { return eintraege_[static_cast<std::size_t>(nr)].Eintrag; }
    // The row text of song nr (1..Max_Lieder) in the sort mode: the kept one where it is current.
    QString Zeile(std::int32_t nr, int Sortiermodus) const;

    static constexpr int Nummernbreite = Listenaufbau::Schluessel_Reserve;

private:
    struct Eintrag_ {
        QString Artist, Titel; // the texts it was made from
        QString Eintrag;
        std::string Gewichte;
        QString Zeile;
    };

    bool aktuell(const Eintrag_& e, const Datenbank::Lied& lied) const;
    Eintrag_ mache(std::int32_t nr) const;

    forms::SortOrder ordnung_;
    int modus_ = 0;
    // Index: the song number; entry 0 stands for no song.
    std::vector<Eintrag_> eintraege_ = std::vector<Eintrag_>(1);
    std::vector<std::int32_t> reihenfolge_;
};
