#pragma once

#include "app/mainwindow/listenaufbau.h"

#include <cstdint>
#include <vector>

namespace rt {
class RandomSource;
}

// The state and the rules of autoplay, worked out without the window: whether autoplay and its
// random rule are on, what a poll tick does while it is on (the next song, the automatic
// category change every few songs, giving up when the player stays away), which song comes next
// in list order, and which category the automatic change shows next.
//
// The window tells it what its boxes show and what the settings say, and applies the answers to
// its controls.
class Autoplay_Zustand {
public:
    using Auswahl = Listenaufbau::Auswahl;

    // What comes next: nothing, a random song, the next row of the song list, the next linked
    // title of the selected album, or autoplay switches itself off.
    enum class Weiter { nichts, Zufallslied, naechste_Zeile, naechster_Albumtitel, ausschalten };

    // What one poll tick of autoplay does, in this order.
    struct Schritt {
        bool Kategorie_wechseln = false;
        bool naechstes_Lied = false;
        bool ausschalten = false;
        bool operator==(const Schritt&) const = default;
    };

    // The rows of the list in order, as the button "nächstes" walks them: the next row, and at
    // the last row back to the first without a start.
    struct Zeilenschritt {
        int Zeile = 0;
        bool starten = false;
        bool operator==(const Zeilenschritt&) const = default;
    };

    bool an() const { return an_; }
    bool zufaellig() const { return zufaellig_; }
    std::int32_t Lieder_seit_Wechsel() const { return Lieder_seit_Wechsel_; }
    // Autoplay was switched on and its first tick has not come yet: that tick starts a song
    // even without a player.
    bool wartet() const { return wartet_; }
    std::uint8_t Fehlversuche() const { return Fehlversuche_; }
    // The user's own category selection (1..20), kept while the automatic change runs.
    const Auswahl& Auto_Kategorien() const { return Auto_Kategorien_; }
    // The program is changing the category boxes for the automatic change right now.
    bool Wechsel_laeuft() const { return Wechsel_laeuft_; }

    // The box "Autoplay". Switched on, the next tick starts a song and the failed attempts count
    // from 0 again; the answer says whether the automatic category change begins now (its
    // setting is on).
    bool schalte(bool an, bool Wechsel_Status);
    // The box "Random": autoplay draws its songs by the random rule.
    void setze_zufaellig(bool zufaellig) { zufaellig_ = zufaellig; }

    // One poll tick while autoplay is on. With a player, a stopped song (Lied_zu_Ende) is
    // followed by the next one and counts towards the automatic change, which is due every
    // Wechsel_nach_Liedern songs while Wechsel_Status is on. Without a player, the tick right
    // after switching on starts a song; otherwise it is a failed attempt, and the fourth one
    // switches autoplay off.
    Schritt Tick(bool Spieler_vorhanden, bool Lied_zu_Ende, bool Wechsel_Status, std::int32_t Wechsel_nach_Liedern);

    // What follows a song's end on tab (0 songs, 1 albums) whose song list has Zeilen rows.
    Weiter nach_Liedende(int tab, int Zeilen) const;
    // What the button "nächstes"/"Random" starts on tab: in list order while autoplay is on
    // without its random rule, a random song otherwise.
    Weiter per_Knopf(int tab) const;

    // The row after zeile in a list of anzahl rows, wrapping to the first (autoplay in list order).
    static int naechste_Zeile(int zeile, int anzahl);
    static Zeilenschritt Knopf_Zeile(int zeile, int anzahl);
    // The next linked title after row zeile (wrapping, one pass at most) among the titles whose
    // link flags are given by row; -1 when none is linked.
    static int naechster_Titel(int zeile, const std::vector<bool>& verknuepft);

    // Remembers the shown boxes 2..Anzahl_Kategorien as the user's selection ("Alle" shown: all
    // of them) before the automatic change clears them.
    void merke_Auto_Kategorien(const Auswahl& angezeigt, int Anzahl_Kategorien);
    // The category the automatic change shows next, 0 for no change: one of the kept selection
    // that is not shown now, drawn from zufall; the only one of a selection of one; with nothing
    // kept, any category but "Alle". Fewer than two categories never change.
    int waehle_Kategorie(const Auswahl& angezeigt, int Anzahl_Kategorien, rt::RandomSource& zufall) const;
    // The right button on box Index while the change runs edits the kept selection: it flips
    // that category, and "Alle" takes every category but itself. False when nothing changed.
    bool bearbeite_Auto_Kategorien(int Index, int Anzahl_Kategorien);
    // The boxes after the user's click on box Index ends the automatic change: the kept
    // selection with that click applied to it (boxes 1..Anzahl_Kategorien).
    Auswahl Auswahl_nach_Klick(int Index, int Anzahl_Kategorien) const;

    // Marks the automatic change as running for the life of the object.
    class Wechsel {
    public:
        explicit Wechsel(Autoplay_Zustand& z) : z_(z) { z_.Wechsel_laeuft_ = true; }
        ~Wechsel() { z_.Wechsel_laeuft_ = false; }
        Wechsel(const Wechsel&) = delete;
        Wechsel& operator=(const Wechsel&) = delete;

    private:
        Autoplay_Zustand& z_;
    };

private:
    bool an_ = false;
    bool zufaellig_ = false;
    std::int32_t Lieder_seit_Wechsel_ = 0;
    bool wartet_ = false;
    std::uint8_t Fehlversuche_ = 0;
    Auswahl Auto_Kategorien_{};
    bool Wechsel_laeuft_ = false;
};
