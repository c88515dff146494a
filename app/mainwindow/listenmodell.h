#pragma once

#include "app/mainwindow/listenaufbau.h"
#include "app/mainwindow/sortierschluessel.h"
#include "platform/forms/sortedlist.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <utility>
#include <vector>

// The rows of the main window's list without the window: the song number (on the album tab the
// album number) behind each row, in the order shown, and what the window asks of them — the
// row texts and totals, the number of a row, the row of a number, the selected album and song —
// with the sort mode and the hidden sorted work list the rows are built with.
// Rows count from 0; the tab is 0 for songs and 1 for albums, as the window's tab bar gives it.
class Listenmodell {
public:
    // The rows with their texts and the totals of the songs among them.
    struct Zeilen {
        QStringList Texte;
        Listenaufbau::Summen Summen;
    };

    // 1 title first, 2 artist first: the order of the songs and the text of their rows.
    int Sortiermodus() const { return Sortiermodus_; }
    void setze_Sortiermodus(int modus) { Sortiermodus_ = modus; }
    // The hidden sorted work list; the playlist and DJ windows use it too.
    forms::SortedList& Sortier_Liste() { return Sortier_Liste_; }

    void leeren() { nummern_.clear(); }
    // Exactly these numbers, in this order.
    void setze(std::vector<std::int32_t> nummern) { nummern_ = std::move(nummern); }
    // The songs that pass the filter (Listenaufbau::gezeigt) and whose key contains the search
    // text, in German order of their keys and, for equal keys, by ascending number; the work list
    // keeps their sort entries. Songs beyond the song table are never read.
    void fuelle_Lieder(const Listenaufbau::Auswahl& auswahl, const QString& suche);
    // The albums of the open database, sorted (see Listenaufbau::Albenliste).
    void fuelle_Alben();

    int Anzahl() const { return static_cast<int>(nummern_.size()); }
    const std::vector<std::int32_t>& Nummern() const { return nummern_; }
    // The number in row zeile; 0 outside the list.
    std::int32_t Nummer(int zeile) const;
    // The first row holding nr; -1 when none does.
    int Zeile(std::int32_t nr) const;

    // The rows as songs: the text of each song in the sort mode and the totals. A number outside
    // the song table gives an empty row that counts, but adds nothing to size and time.
    Zeilen Liederzeilen() const;
    // The rows as albums: "Artist - Titel" of each.
    QStringList Albenzeilen() const;

    // The album of the selected row on the album tab with the album file loaded; 0 otherwise.
    std::int32_t Album_Nr(int tab, int zeile) const;
    // The song linked to the selected title (titelzeile, from 0) of that album; 0 when there is
    // none or it is not in the database.
    std::int32_t Album_Lied_Nr(int tab, int zeile, int titelzeile) const;
    // The selected song: the selected row on the song tab, the selected album title's song on
    // the album tab; 0 for none.
    std::int32_t gewaehltes_Lied(int tab, int zeile, int titelzeile) const;

private:
    std::vector<std::int32_t> nummern_;
    int Sortiermodus_ = 2;
    forms::SortedList Sortier_Liste_;
    Sortierschluessel schluessel_;
};
