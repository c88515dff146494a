#pragma once

#include <QString>

#include <array>
#include <cstdint>

class DJ_Liste_Zustand;
class DJ_Modus_Player;
class DJ_Titel_Zustand;
class Wunschliste_Zustand;

// The mixer of the older DJ frame without its window: two volume sliders (top is loud), their
// link, the crossfader between player 1 (0) and player 2 (200) with its centre label, manual and
// automatic cross-fades, play-on-fade, the play and random keys, drops of songs on the play keys,
// and the clock's 500 ms tick that polls both players and drives every display of the frame.
// Players are numbered 1 and 2.
//
// The mixer holds the values of its sliders, boxes and labels; the window shows them whenever
// it is told (Anzeige::Mixer_zeigen) and hands the user's changes to it.
class Mixer_Zustand {
public:
    static constexpr int Takt_ms = 500;
    static constexpr std::int32_t Lautstaerke_Max = 255;
    static constexpr std::int32_t Crossfade_Max = 200;
    static constexpr std::int32_t Autofade_speed_Max = 100;
    static constexpr std::int32_t POF_Min = 10;
    static constexpr std::int32_t POF_Max = 45;
    // The widths of the crossfader's parts in twips: an arrow key at each end, half the thumb.
    static constexpr std::int32_t Pfeilbreite = 240;
    static constexpr std::int32_t Halber_Knopf = 120;
    // The left edges of the fade key (twips) when it fades towards player 2 or towards player 1.
    static constexpr std::int32_t Fade_Links_zu_2 = 600;
    static constexpr std::int32_t Fade_Links_zu_1 = 2280;

    // Colours of the centre label and the random keys (red in the low byte).
    static constexpr std::uint32_t Gelb = 0x00FFFF;
    static constexpr std::uint32_t Gruen = 0x008000;
    static constexpr std::uint32_t Oliv = 0x008080;
    static constexpr std::uint32_t Rot = 0x0000FF;

    // What the frame's windows show of the mixer.
    class Anzeige {
    public:
        virtual ~Anzeige() = default;
        // The mixer's values changed: the window shows them all again.
        virtual void Mixer_zeigen() = 0;
        // Title display i: the artist and title of the song loaded.
        virtual void Titel_zeigen(int i, const QString& artist, const QString& titel) = 0;
        // Title display i's position slider: its maximum and, unless wert is negative, its value.
        virtual void Position_zeigen(int i, std::int32_t maximum, std::int32_t wert) = 0;
        // The crossfader's width in twips, for the zone stripes.
        virtual std::int32_t Crossfade_Breite() const = 0;
    };

    // A stripe under the crossfader (twips).
    struct Streifen {
        std::int32_t Links = 0;
        std::int32_t Breite = 0;
    };

    Mixer_Zustand(Anzeige& anzeige, DJ_Modus_Player& player, DJ_Liste_Zustand& liste, Wunschliste_Zustand& wuensche,
                  DJ_Titel_Zustand& titel1, DJ_Titel_Zustand& titel2);
    Mixer_Zustand(const Mixer_Zustand&) = delete;
    Mixer_Zustand& operator=(const Mixer_Zustand&) = delete;

    // The load: both volume sliders at 64 (level 191, "74%"), the crossfader at 100, the
    // automatic times 13 s, the fade speed 7 s, POF_Punkt 30, the blink counter at 1, no fade.
    void laden();

    // --- The crossfader law ---
    // Sends both players their volume from the volume sliders and the crossfader, and sets the
    // percentage labels, the centre label's colour and, when it is armed, fires play-on-fade.
    void Crossfade_Scroll();
    // The play-on-fade fraction: 4 / (50 - POF_Punkt), single precision.
    float POF_Faktor() const;
    // The trigger zone (lower, upper) of the crossfader.
    float POF_unten() const;
    float POF_oben() const;

    // --- The user's changes ---
    void Lautstaerke_Scroll(int i, std::int32_t wert);
    void Lautstaerke_Link_Click(bool angekreuzt);
    void Crossfade_Change(std::int32_t wert);
    void Crossfade_Mitte_Click();
    void Autofade_speed_Change(std::int32_t wert);
    void Autofade_Scroll_Change(int i, std::int32_t wert);
    void Autofade_Click(int i, bool angekreuzt);
    void Random_after_Autofade_Click(bool angekreuzt);
    void Play_on_fade_Click(bool angekreuzt);
    void POF_Punkt_Change(std::int32_t wert);
    void Fade_anderes_Lied_Click();
    void Play_Pause_Click(int i);
    void Random_Click(int i);
    void Neue_Lieder_starten_Click();
    // A drag dropped on player i's key or title display: its source's tag and the song it
    // carries. A song of the DJ song list is loaded; one of the wish list is loaded and leaves
    // the wish list; anything else (a separator, a number outside the song table) does nothing.
    void Lied_ablegen(int i, const QString& tag, std::int32_t nr);

    // --- Songs and fades ---
    // Loads song n into player i (left paused) with its artist and title; nothing for a number
    // outside the song table. When no instance was started, the player counts as empty.
    void Starte_Lied_Nr(int i, std::int32_t n);
    void Zufallslied(int i);
    // A cross-fade to player 2 (1): the idle player starts; with speed 0 the crossfader jumps
    // and the other player stops at once, else the fade runs over 2 ticks per second.
    void Fade_zu_WinAmp(int ziel);
    // The end of a fade: player i stops and, with "Random nach Autofade", takes a random song.
    void stoppe_nach_Fade(int i);

    // One tick of the clock.
    void Timer_Timer();

    // --- What the window shows ---
    std::int32_t Lautstaerke(int i) const { return Lautstaerke_[ix(i)]; }
    QString Anzeige_Lautstaerke(int i) const;
    bool Lautstaerke_Link() const { return Link_; }
    std::int32_t Crossfade() const { return Crossfade_; }
    QString Mitte_Text() const { return Autofade_aktiv_ ? QStringLiteral("Auto") : QStringLiteral("Center"); }
    std::uint32_t Mitte_Farbe() const;
    bool Fade_sichtbar() const { return Fade_sichtbar_; }
    std::int32_t Fade_Links() const { return Fade_Taste_Ziel_ == 2 ? Fade_Links_zu_2 : Fade_Links_zu_1; }
    QString Fade_Text() const {
        return Fade_Taste_Ziel_ == 2 ? QStringLiteral("Fade -->") : QStringLiteral("<-- Fade");
    }
    std::int32_t Autofade_speed() const { return Autofade_speed_; }
    QString Autofade_speed_Label() const;
    bool Autofade(int i) const { return Autofade_[ix(i)]; }
    std::int32_t Autofade_Scroll(int i) const { return Autofade_Scroll_[ix(i)]; }
    std::int32_t Autofade_Scroll_Max(int i) const { return Autofade_Scroll_Max_[ix(i)]; }
    bool Autofade_Scroll_aktiv(int i) const { return Autofade_Scroll_aktiv_[ix(i)]; }
    QString Autofade_Zeit(int i) const;
    QString Zeit(int i) const;
    bool Random_after_Autofade() const { return Random_after_Autofade_; }
    bool Play_on_fade() const { return Play_on_fade_; }
    bool Play_on_fade_aktiv() const { return Play_on_fade_aktiv_; }
    std::int32_t POF_Punkt() const { return POF_Punkt_; }
    bool POF_Punkt_aktiv() const { return Play_on_fade_; }
    bool Streifen_sichtbar() const { return Play_on_fade_; }
    Streifen Rot_Streifen() const { return rot_; }
    Streifen Gruen_Streifen() const { return gruen_; }
    bool spielt(int i) const { return spielt_[ix(i)]; }
    bool geladen(int i) const { return geladen_[ix(i)]; }
    // The random key is shown while its player does not play; white in the blink's bright
    // half while the player is idle and empty, else in the window's colour.
    bool Random_sichtbar(int i) const { return !spielt_[ix(i)]; }
    bool Random_weiss(int i) const { return !spielt_[ix(i)] && !geladen_[ix(i)] && Blink_Zaehler_ < 3; }
    std::int32_t Restzeit(int i) const { return Restzeit_[ix(i)]; }
    std::int32_t Blink_Zaehler() const { return Blink_Zaehler_; }
    bool Autofade_aktiv() const { return Autofade_aktiv_; }
    std::int32_t Autofade_Schritte() const { return Autofade_Schritte_; }
    std::int32_t Autofade_Schrittweite() const { return Autofade_Schrittweite_; }

private:
    static std::size_t ix(int i) { return static_cast<std::size_t>(i == 2 ? 1 : 0); }
    // Sets the crossfader from code: its change handler (the law) runs at once.
    void setze_Crossfade(std::int32_t wert);
    void Streifen_setzen();
    // The crossfader law without telling the window; the handler that ran it tells it once.
    void Gesetz();
    // Player i's play key, without telling the window.
    void Play_Pause(int i);
    bool geschlossen() const;

    Anzeige& anzeige_;
    DJ_Modus_Player& player_;
    DJ_Liste_Zustand& liste_;
    Wunschliste_Zustand& wuensche_;
    std::array<DJ_Titel_Zustand*, 2> titel_;

    std::array<std::int32_t, 2> Lautstaerke_{};
    bool Link_ = false;
    std::int32_t Crossfade_ = 100;
    bool Fade_sichtbar_ = false;
    // The player the fade key fades to, as the last tick found the players.
    int Fade_Taste_Ziel_ = 2;
    std::int32_t Autofade_speed_ = 0;
    std::array<bool, 2> Autofade_{};
    std::array<std::int32_t, 2> Autofade_Scroll_{};
    std::array<std::int32_t, 2> Autofade_Scroll_Max_{32767, 32767};
    std::array<bool, 2> Autofade_Scroll_aktiv_{true, true};
    bool Random_after_Autofade_ = false;
    bool Play_on_fade_ = false;
    bool Play_on_fade_aktiv_ = false;
    std::int32_t POF_Punkt_ = 30;
    Streifen rot_;
    Streifen gruen_;
    std::array<bool, 2> spielt_{};
    std::array<bool, 2> geladen_{};
    std::array<std::int32_t, 2> Restzeit_{};
    // The automatic fade of the song loaded into each player has fired.
    std::array<bool, 2> Autofade_erfolgt_{};
    std::int32_t Blink_Zaehler_ = 1;
    bool Autofade_aktiv_ = false;
    // The player the running fade brings in (1 or 2); the other one stops when it ends.
    int Fade_Ziel_ = 2;
    std::int32_t Autofade_Zaehler_ = 0;
    std::int32_t Autofade_Schritte_ = 0;
    std::int32_t Autofade_Schrittweite_ = 0;
    bool im_Takt_ = false;
};
