#pragma once

#include "app/dj/dj_listen.h"
#include "app/dj/dj_modus_player.h"
#include "platform/player/player.h"

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// The DJ console's state and rules, worked out without the window: its four players (one
// instance of the player program each, started with a class of its own), the volume of each
// player from its own slider and the three faders, the position sliders and jumps, the clock
// with its time displays, the fades and the automatic cross-fade, the two time settings, and what
// the panels do with dropped songs and files and with their keys.
//
// The console holds the values of its sliders, check boxes and labels; the window shows them and
// hands the user's changes to it. Every change the console makes itself is told to the window
// through its Anzeige. Players are numbered 1..4 (1 and 2 the upper pair, 3 and 4 the lower),
// fade groups 1..3 (group 1 moves Crossfade(1), group 2 Crossfade(2), group 3 Crossfade_OU).
class DJModus_Zustand {
public:
    using WindowHandle = player::WindowHandle;

    static constexpr int Player_Anzahl = 4;
    // The console's caption, also the title of its messages.
    static inline const QString Fenstertitel = QStringLiteral("Soravel - DJ-Modus");
    // The clock's interval.
    static constexpr int Takt_ms = 500;

    // The sliders of the console. Lautstärke and Position have the index 1..4, Crossfade 1..2,
    // the others only 1.
    enum class Regler { Lautstärke, Position, Crossfade, Crossfade_OU, Fadezeit_Scroll, Autozeit_Scroll };

    struct Bereich {
        std::int32_t Min = 0;
        std::int32_t Max = 0;
    };
    // The fixed range of each slider: volume 0..100 (read upside down: 0 is full volume), position
    // 0..1000, the faders 0..200 (centre 100), Fadezeit_Scroll 0..28 (fades of 2..30 s),
    // Autozeit_Scroll 0..57 (3..60 s before the end).
    static Bereich Bereich_von(Regler regler);

    // What the window shows of the console, its lists included. Every call says one change.
    class Anzeige : public DJ_Listen::Anzeige {
    public:
        // A slider's value, set by the console (its change was handled already).
        virtual void Regler_zeigen(Regler regler, int index, std::int32_t wert) = 0;
        // The play key of player i is shown while it plays, the pause key otherwise.
        virtual void spielt_zeigen(int i, bool spielt) = 0;
        virtual void Lied_zeigen(int i, const QString& artist, const QString& titel) = 0;
        // The colour (red in the low byte) of player i's position bar.
        virtual void Balkenfarbe_zeigen(int i, std::uint32_t farbe) = 0;
        virtual void Zeit_zeigen(int i, std::int32_t minuten, std::int32_t sekunden) = 0;
        virtual void Auto_zeigen(int i, bool einmal, bool immer) = 0;
        // The sign of player i's time display: "" for the elapsed time, "-" for the remaining.
        virtual void Minus_zeigen(int i, const QString& zeichen) = 0;
        virtual void Fadezeit_zeigen(const QString& text) = 0;
        virtual void Autozeit_zeigen(const QString& text) = 0;
    };

    explicit DJModus_Zustand(Anzeige& anzeige);
    ~DJModus_Zustand();
    DJModus_Zustand(const DJModus_Zustand&) = delete;
    DJModus_Zustand& operator=(const DJModus_Zustand&) = delete;

    // What the console's load does, in this order: an empty instance per player,
    // the members reset, every position bar black, every volume slider at 75 percent, the faders
    // centred, the fade time 5 s and the automatic time 16 s (through the sliders' change
    // handlers), the check boxes (Auto_1x clear, Auto ticked), the time signs ("-") and the
    // lists (DJ_Listen::laden).
    void laden();
    // The close: from now on the clock, loads and keys do nothing; every player gets WM_CLOSE
    // (a handle of 0 is sent as it is). A load that is still running when this happens closes
    // the instance it started and stops.
    void schliessen();
    bool geschlossen() const { return player_.geschlossen(); }

    // --- Players ---
    // Replaces player i's instance by one that holds the file, paused, at the volume of its
    // slider, with a jump to 0 pending. A second load into player i while one is running is
    // ignored.
    void Titel_laden(int i, const QString& datei);
    // Pauses player i and loads song n of the database, with its artist and title.
    void Lied_laden(int i, std::int32_t n);
    // Play (the song leaves the lists 2 and 3) or pause; switches the two keys and the bar colour.
    void Player_Play_Pause(int i, bool play);
    bool Player_spielt(int i) const;

    // --- Volumes and faders ---
    // The gain 0..100 of a side (1 or 2) of Crossfade(g) and of Crossfade_OU; 0 for another side.
    std::int32_t Crossfade_Faktor(int g, int seite) const;
    std::int32_t Crossfade_OU_Faktor(int seite) const;
    // The combined gain 0..100 of player i; 0 for another i.
    std::int32_t Player_Faktor(int i) const;
    // Sends player i's volume: percent of its slider * gain / 100 * 2.5, rounded (250 at full).
    void Lautstärke_setzen(int i);
    // The volume slider of player i at a percent (its change handler runs), and back.
    void Lautstärke_Regler_setzen(int i, std::int32_t prozent);
    std::int32_t Lautstärke_lesen(int i) const;
    void Positionsbalken_färben(int i);
    void Positionsbalken_Farbe(int i, std::int32_t stufe);

    // A slider was moved (by the user): its value is kept and its change handler runs.
    void Regler_geändert(Regler regler, int index, std::int32_t wert);
    std::int32_t Wert(Regler regler, int index = 1) const;

    // --- Clock, fades and settings ---
    // One tick of the clock. A tick that comes while one runs is ignored.
    void Timer_Timer();
    void Start_Fade_Click(int index);   // 1..6
    void Start_Center_Click(int index); // 1..3
    void Start_Automatik_Click();
    void Player_Auto_1x_Click(int i, bool angekreuzt);
    void Player_Auto_Immer_Click(int i, bool angekreuzt);
    void Player_Minus_Click(int i);

    // --- Panels ---
    // A song dragged from a list onto panel i: the source's tag and the song's number. Only a
    // drag from one of the console's lists with a song of the database loads.
    void Lied_ablegen(int i, const QString& tag, std::int32_t nr);
    // Files dropped onto panel i: the first existing file whose name ends in ".MP3" (any case)
    // is loaded, with its tag's artist and title.
    void Dateien_ablegen(int i, const QStringList& dateien);
    // The send key of panel index to player ziel: the receiving player is paused and takes the
    // panel's file, song number, artist and title.
    void Taste_nach_Click(int index, int ziel);
    void Taste_Playlist_Click(int i);
    void Taste_Random_Click(int i);

    // --- Lists ---
    DJ_Listen& Listen() { return listen_; }
    const DJ_Listen& Listen() const { return listen_; }
    // Player i takes the head of the queue, else a random song of the pool; with both empty it
    // keeps its song. The head stays in the queue until it plays.
    void nächster_Titel(int i);
    // Player i takes a random song of the pool, when there is one.
    void Zufallslied_laden(int i);
    // The song of player i started playing: it leaves lists 2 and 3.
    void Titel_aus_Listen_entfernen(int i);

    // --- State, for the window and for checks ---
    WindowHandle Player_Fenster(int i) const { return player_.hWnd_WinAmp(i); }
    const QString& Player_Datei(int i) const { return Player_Datei_[ix(i)]; }
    std::int32_t Player_Lied(int i) const { return Player_Lied_[ix(i)]; }
    const QString& Player_Artist(int i) const { return Player_Artist_[ix(i)]; }
    const QString& Player_Titel(int i) const { return Player_Titel_[ix(i)]; }
    std::int32_t Sprung_Position(int i) const { return Sprung_Position_[ix(i)]; }
    bool Position_wird_gesetzt(int i) const { return Position_wird_gesetzt_[ix(i)]; }
    bool Player_Auto_1x(int i) const { return Auto_1x_[ix(i)]; }
    bool Player_Auto_Immer(int i) const { return Auto_Immer_[ix(i)]; }
    const QString& Player_Minus(int i) const { return Minus_[ix(i)]; }
    bool Fade_aktiv(int g) const { return Fade_aktiv_[gx(g)]; }
    std::int32_t Fade_Schritt(int g) const { return Fade_Schritt_[gx(g)]; }
    const QString& Fadezeit() const { return Fadezeit_; }
    const QString& Autozeit() const { return Autozeit_; }

private:
    static std::size_t ix(int i) { return static_cast<std::size_t>(i - 1); }
    static std::size_t gx(int g) { return static_cast<std::size_t>(g - 1); }

    // Keeps a slider's value, brought into its range, and answers it.
    std::int32_t behalte(Regler regler, int index, std::int32_t wert);
    // Sets a slider, shows it and runs its change handler, as the program's own change does.
    void setze_Regler(Regler regler, int index, std::int32_t wert);
    std::int32_t& Wert_von(Regler regler, int index);
    const std::int32_t& Wert_von(Regler regler, int index) const;
    void Regler_Change(Regler regler, int index);
    void Crossfade_Change();
    void Fadezeit_Scroll_Change();
    void Autozeit_Scroll_Change();
    void Position_Change(int i);
    // The player that the running fade of group g (1 or 2) brings in; 0 for the faders' group 3,
    // which ends no player.
    int eingeblendeter_Player(int g) const;

    Anzeige& anzeige_;
    DJ_Listen listen_;
    // The four instances; their close is the console's.
    DJ_Modus_Player player_{Player_Anzahl};
    bool im_Takt_ = false;

    std::array<QString, Player_Anzahl> Player_Datei_;
    std::array<std::int32_t, Player_Anzahl> Player_Lied_{};
    std::array<QString, Player_Anzahl> Player_Artist_;
    std::array<QString, Player_Anzahl> Player_Titel_;
    std::array<std::int32_t, Player_Anzahl> Sprung_Position_{-1, -1, -1, -1};
    std::array<bool, Player_Anzahl> Position_wird_gesetzt_{};
    std::array<bool, Player_Anzahl> spielt_{};
    std::array<bool, Player_Anzahl> Auto_1x_{};
    std::array<bool, Player_Anzahl> Auto_Immer_{};
    std::array<QString, Player_Anzahl> Minus_;

    std::array<std::int32_t, Player_Anzahl> Lautstärke_{};
    std::array<std::int32_t, Player_Anzahl> Position_{};
    std::array<std::int32_t, 2> Crossfade_{};
    std::int32_t Crossfade_OU_ = 0;
    std::int32_t Fadezeit_Scroll_ = 0;
    std::int32_t Autozeit_Scroll_ = 0;
    QString Fadezeit_;
    QString Autozeit_;

    std::array<bool, 3> Fade_aktiv_{};
    std::array<std::int32_t, 3> Fade_Schritt_{};
};
