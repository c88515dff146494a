#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// The wish list of the older DJ frame without its window: the songs listeners asked for, in the
// order they were wished (the same song may stand twice), shown with a separator line before each
// run of songs of one category when the separators are on. Held in memory only.
class Wunschliste_Zustand {
public:
    // The tag of the shown list, by which the mixer knows its drags.
    static inline const QString Tag = QStringLiteral("SoravelDJWL");
    // The value of a separator line in the list beside the shown one.
    static inline const QString Trennlinie = QStringLiteral("KL");

    // What the window shows and measures.
    class Anzeige {
    public:
        virtual ~Anzeige() = default;
        // The list was built anew; auswahl is the line to select (-1: none).
        virtual void Liste_zeigen(const QStringList& zeilen, int auswahl) = 0;
        // The width of the shown list and of a text in the window's font, in twips.
        virtual std::int32_t Listenbreite() const = 0;
        virtual std::int32_t Textbreite(const QString& text) const = 0;
    };

    explicit Wunschliste_Zustand(Anzeige& anzeige);

    // The load: the separator text of each category (measured now), an empty list, the
    // separators on, Position at 2.
    void laden();
    // Builds the shown list and the parallel values ("KL" or the song's four-digit number).
    void anzeigen();
    // Removes the first entry of song nr, if any, and shows the list; nothing on an empty list.
    void Position_löschen(std::int32_t nr);
    // A drag dropped on the list: a song of the DJ song list (its tag) is appended.
    void ablegen(const QString& tag, std::int32_t nr);

    // The keys and boxes, with the selected line of the shown list (-1: none).
    void löschen_Click(int zeile);
    void alle_löschen_Click();
    void sortieren_Click();
    void Kategorie_Linie_Click(bool angekreuzt);
    // Position scrolled to wert (1 up, 3 down); it rests at 2 again afterwards.
    void Position_Change(int wert, int zeile);

    bool Kategorie_Linie() const { return Kategorie_Linie_; }
    int Position() const { return 2; }
    // The wishes in order, the shown lines and the value beside each.
    const std::vector<std::int32_t>& Nr_Liste() const { return nr_liste_; }
    const QStringList& Zeilen() const { return zeilen_; }
    const QStringList& Nr_Liste2() const { return nr_liste2_; }
    // The song of shown line zeile; 0 for a separator or outside the list.
    std::int32_t Nr(int zeile) const;
    // The separator text of category c (1..20).
    const QString& Kategorie_Zeile(int c) const;

private:
    // Shows the list with the first line of song auswahl selected (0: none).
    void anzeigen(std::int32_t auswahl);

    Anzeige& anzeige_;
    std::vector<std::int32_t> nr_liste_;
    QStringList zeilen_;
    QStringList nr_liste2_;
    std::array<QString, 21> Kategorie_Zeilen_;
    bool Kategorie_Linie_ = true;
};
