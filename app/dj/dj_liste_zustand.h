#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

namespace forms {
class SortedList;
}

// The song browser of the older DJ frame without its windows: the category boxes and schemes of
// "Kategorien" and the song list of "Lieder" with its quick search. The list holds every song that
// passes the ticked boxes and contains the search text, in the order of the main window's hidden
// sorted list (artist and title, case-insensitive; equal ones by number); beside each line stands
// the song's number. Box 1 means all categories and excludes the others.
class DJ_Liste_Zustand {
public:
    // The tag of the song list, by which the mixer and the wish list know its drags.
    static inline const QString Tag = QStringLiteral("SoravelDJ");
    static constexpr int Kategorien_Anzahl = 20;

    // What the two windows show. Every call says one change.
    class Anzeige {
    public:
        virtual ~Anzeige() = default;
        // The song list was built anew: its lines ("Artist - Titel").
        virtual void Liste_zeigen(const QStringList& zeilen) = 0;
        // Box c (1..20) was ticked or unticked by the browser (its handler has run).
        virtual void Kategorie_zeigen(int c, bool angekreuzt) = 0;
    };

    // The sorted list is the main window's hidden work list, borrowed for each rebuild.
    DJ_Liste_Zustand(Anzeige& anzeige, forms::SortedList& sortier_liste);

    // The load of "Kategorien": search empty, box 1 ticked, which fills the list with every song.
    void laden();
    // The captions of boxes 1..count (the category names) and the scheme names 1..count.
    static QStringList Kategorie_Namen();
    static QStringList Schema_Namen();

    // Box c was clicked to the state given: box 1 unticks the others, another box unticks box 1;
    // each box changed so runs this handler too; then, unless a scheme is being applied, the
    // list is built anew.
    void Kat_Click(int c, bool angekreuzt);
    bool Kategorie(int c) const;
    // Scheme line zeile (from 0) was chosen: exactly its categories are ticked, and the list is
    // built once. Nothing for a line that is no scheme.
    void KatSchema_Click(int zeile);
    // The search text changed: the list is built anew.
    void Schnellsuche_Change(const QString& text);
    const QString& Schnellsuche() const { return suche_; }

    // The list: its lines and the song number of each (from 0).
    int Anzahl() const { return static_cast<int>(nummern_.size()); }
    const QStringList& Zeilen() const { return zeilen_; }
    const std::vector<std::int32_t>& Nummern() const { return nummern_; }
    // The song of line index; 0 outside the list.
    std::int32_t Nr(int index) const;

private:
    void aufbauen();

    Anzeige& anzeige_;
    forms::SortedList& sortier_liste_;
    std::array<bool, Kategorien_Anzahl + 1> Kat_{};
    bool Kat_Reaktion_ = true;
    QString suche_;
    QStringList zeilen_;
    std::vector<std::int32_t> nummern_;
};
