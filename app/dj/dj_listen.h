#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QWidget;

// A song of a DJ list: its number in the song table, 0 when new. The lists hold these entries,
// and an entry changes by a new number.
struct OLong {
    std::int32_t Nr = 0;
};

// The DJ console's three title lists: list 1 the pool (every song that passes the category boxes
// and the quick search, sorted by artist and title), list 2 the play queue (its rows end with the
// random row, which stands for a random song of the pool), list 3 a further list, shown grouped
// by category under a separator row per category. Songs come from the lists by drag and drop,
// the queue and list 3 are saved to list files and filled from list files and albums.
//
// The lists know what each of their rows stands for; the window shows the rows and tells which
// one is selected. Lists are numbered 1..3, rows from 0 (as the window counts them),
// entries from 1.
class DJ_Listen {
public:
    static constexpr int Listen_Anzahl = 3;
    static constexpr int Kategorien_Anzahl = 20;
    // The text of the random row of list 2, between its dashes.
    static const QString Zufallszeile;

    // What the window shows of the lists.
    class Anzeige {
    public:
        virtual ~Anzeige() = default;
        // The rows of list k, replacing those it showed.
        virtual void Liste_zeigen(int k, const QStringList& zeilen) = 0;
        // Category box c (1..20) ticked or not.
        virtual void Kategorie_zeigen(int c, bool angekreuzt) = 0;
        // The scheme list shows these names; an empty list hides it.
        virtual void Schemas_zeigen(const QStringList& namen) = 0;
        virtual void Suche_zeigen(const QString& text) = 0;
        // List k is shown, with its keys and the search box as Tasten_sichtbar and
        // Suche_sichtbar say.
        virtual void Listen_Modus_zeigen(int k) = 0;
        // The inner width of list k and the width of a text in its font, both in twips.
        virtual std::int32_t Listenbreite(int k) const = 0;
        virtual std::int32_t Textbreite(int k, const QString& text) const = 0;
    };

    // What the lists ask of the window: the caption of the questions and the owner of the
    // file dialogs.
    DJ_Listen(Anzeige& anzeige, QString titel);

    // The window's owner of the file dialogs (may stay null).
    void setze_Besitzer(QWidget* besitzer) { besitzer_ = besitzer; }

    // What the console's load does with the lists: list 1 shown, box 1 ticked (which builds the
    // pool), lists 2 and 3 drawn.
    void laden();

    // --- Lists ---
    const std::vector<OLong>& Liste(int k) const { return listen_[kx(k)]; }
    // The song numbers of list k in list order.
    std::vector<std::int32_t> Nummern(int k) const;
    void anhängen(int k, std::int32_t nr);
    int Listen_Modus() const { return Listen_Modus_; }

    // The pool anew from the search text and the category boxes.
    void Pool_aufbauen();
    // Redraws list 2 or list 3 (the pool is redrawn by Pool_aufbauen only).
    void Liste2_anzeigen();
    void Liste3_anzeigen();
    // The number of dashes that fit before text in width w (twips) of list k.
    std::int32_t Striche_passend(int k, std::int32_t w, const QString& text) const;
    // The first number of dashes n (from 0) with which a line is breite(n) wide, reaching w;
    // a font whose dash has no width stops at w dashes.
    static std::int32_t Striche_bis(std::int32_t w, const std::function<std::int32_t(std::int32_t n)>& breite);
    // The entry of list 3 that row r stands for; 0 for a separator row or no row.
    std::int32_t Listeneintrag_Liste3(int r) const;

    // A random song of the pool, 0 when it is empty.
    std::int32_t Zufallslied() const;
    // The song a player takes next: the head of the queue, else a random pool song, else 0.
    std::int32_t nächstes_Lied() const;
    // Song nr started playing: every entry of it leaves lists 2 and 3.
    void Lied_gespielt(std::int32_t nr);

    // --- Drags ---
    // The list number of a drag key ("Soravel - DJ-Modus Liste 1" .. "3"), 0 for any other.
    static int Listennummer(const QString& tag);
    // The song a drag from the list with that key and selected row r (-1 for none) carries;
    // 0 for none.
    std::int32_t Lied_aus_Ziehquelle(const QString& tag, int r) const;
    // A song dragged onto the mode key of list k (2 or 3) joins that list.
    void Listen_Mode_ablegen(int k, const QString& tag, std::int32_t nr);

    // --- The controls ---
    void Schnellsuche_Change(const QString& text);
    // Esc in the search box: a text is emptied, an empty box builds the pool again.
    void Schnellsuche_Esc();
    const QString& Suche() const { return Suche_; }
    void Kategorie_Click(int c, bool angekreuzt);
    bool Kategorie(int c) const { return c >= 1 && c <= Kategorien_Anzahl && Kategorie_[std::size_t(c)]; }
    void Kategorie_Schema_Click();
    // The scheme of row r (from 0; -1 for none) of the scheme list was chosen; the list is hidden.
    void Kat_Schemas_Click(int r);
    void Listen_Mode_Click(int k);
    // List key 1..5 with row r of the list shown selected: the row to select afterwards, or
    // nothing when the selection stays. Key 5 (load) opens the window's menu and does nothing
    // here.
    std::optional<int> Listen_Taste_Click(int index, int r);
    // Which list keys and whether the search box the list mode k shows.
    static std::array<bool, 5> Tasten_sichtbar(int k);
    static bool Suche_sichtbar(int k) { return k == 1; }

    // --- List files and albums ---
    // Writes list k to the file, one song file per line; asks before it replaces a file. False
    // when nothing was written.
    bool Liste_speichern(int k, const QString& pfad);
    // The songs of the open database a list file names join list k, or replace it. A file that
    // cannot be read leaves the list as it was.
    bool Liste_laden(int k, bool ersetzen, const QString& pfad);
    // The songs of album a that the database holds join list k, or replace it.
    void Album_in_Liste(int k, bool ersetzen, std::int32_t a);
    // Asks whether the songs to come join the list shown (Ja) or replace it (Nein); an empty list
    // is replaced without a question.
    bool ersetzen_fragen() const;
    // The list shown from a list file the user picks.
    void Liste_laden_Playlist();
    // Before an album is picked for the list shown: the album file is read; false after the
    // message when there is none or it cannot be read, or while the album manager is open.
    bool Alben_bereit() const;

private:
    static std::size_t kx(int k) { return static_cast<std::size_t>(k - 1); }
    void Listen_Taste_speichern();
    QString Dateiwahl(bool speichern) const;
    void anzeigen(int k);
    QString Trennzeile(int c) const;

    Anzeige& anzeige_;
    QString titel_;
    QWidget* besitzer_ = nullptr;
    std::array<std::vector<OLong>, Listen_Anzahl> listen_;
    // The entry each row of list 3 stands for, 0 for a separator row. The rows of lists 1 and 2
    // are their entries in order (list 2's last row is the random row).
    std::vector<std::int32_t> Einträge_Liste3_;
    int Listen_Modus_ = 1;
    bool Kategorie_Sperre = false;
    std::array<bool, Kategorien_Anzahl + 1> Kategorie_{};
    QString Suche_;
};
