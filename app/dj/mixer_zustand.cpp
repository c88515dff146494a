#include "app/dj/mixer_zustand.h"

#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "app/core/winamp_steuerung.h"
#include "app/dj/dj_liste_zustand.h"
#include "app/dj/dj_modus_player.h"
#include "app/dj/dj_titel_zustand.h"
#include "app/dj/wunschliste_zustand.h"
#include "platform/player/player.h"
#include "platform/runtime/val.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace WA = WinAmp_Steuerung;

namespace {

constexpr auto Kommando_Play = static_cast<std::int32_t>(player::CommandPlay);
constexpr auto Kommando_Pause = static_cast<std::int32_t>(player::CommandPause);
constexpr auto Kommando_Stop = static_cast<std::int32_t>(player::CommandStop);

constexpr std::int32_t Crossfade_Mitte = Mixer_Zustand::Crossfade_Max / 2;

// "-" and a time in seconds as minutes of the hour and seconds of the minute, "-nn:ss".
QString Minuszeit(std::int64_t sekunden) {
    const std::int64_t s = std::max<std::int64_t>(0, sekunden);
    return QStringLiteral("-") + Werkzeuge::fuehrende_Nullen((s / 60) % 60, 2) + QLatin1Char(':') +
           Werkzeuge::fuehrende_Nullen(s % 60, 2);
}

} // namespace

Mixer_Zustand::Mixer_Zustand(Anzeige& anzeige, DJ_Modus_Player& player, DJ_Liste_Zustand& liste,
                             Wunschliste_Zustand& wuensche, DJ_Titel_Zustand& titel1, DJ_Titel_Zustand& titel2)
    : anzeige_(anzeige), player_(player), liste_(liste), wuensche_(wuensche), titel_{&titel1, &titel2} {}

bool Mixer_Zustand::geschlossen() const { return player_.geschlossen(); }

void Mixer_Zustand::laden() {
    if (geschlossen()) return;
    const std::int32_t lautstärke = rt::CLng(Lautstaerke_Max * 0.25);
    Lautstaerke_ = {lautstärke, lautstärke};
    Crossfade_ = Crossfade_Mitte;
    Autofade_Scroll_ = {13, 13};
    Autofade_speed_ = 7;
    POF_Punkt_ = 30;
    Blink_Zaehler_ = 1;
    Autofade_aktiv_ = false;
    // The sliders' change handlers run as they are set.
    Gesetz();
    anzeige_.Mixer_zeigen();
}

// --- The crossfader law ---

void Mixer_Zustand::Crossfade_Scroll() {
    if (geschlossen()) return;
    Gesetz();
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Gesetz() {
    double v1 = Lautstaerke_Max - Lautstaerke_[0];
    double v2 = Lautstaerke_Max - Lautstaerke_[1];
    const std::int32_t c = Crossfade_;
    // Both players are full in the centre; the far side falls linearly to 0 at its end.
    if (c > Crossfade_Mitte) v1 = rt::CLng(v1 / 100.0 * (Crossfade_Max - c));
    if (c < Crossfade_Mitte) v2 = rt::CLng(v2 / 100.0 * c);
    std::int32_t l1 = rt::CLng(v1);
    std::int32_t l2 = rt::CLng(v2);
    WA::Winamp_Lautstaerke(player_.hWnd_WinAmp(1), l1);
    WA::Winamp_Lautstaerke(player_.hWnd_WinAmp(2), l2);

    // Play-on-fade: once the crossfader leaves the end zone, the idle players start.
    if (Play_on_fade_ && POF_unten() < c && c < POF_oben()) {
        for (int i = 1; i <= 2; ++i)
            if (!spielt_[ix(i)]) Play_Pause(i);
        Play_on_fade_ = false;
    }
}

std::uint32_t Mixer_Zustand::Mitte_Farbe() const {
    if (Autofade_aktiv_) return Gelb;
    if (Crossfade_ == Crossfade_Mitte) return Gruen;
    return std::abs(Crossfade_ - Crossfade_Mitte) < 10 ? Oliv : Rot;
}

float Mixer_Zustand::POF_Faktor() const { return 4.0f / static_cast<float>(50 - POF_Punkt_); }

float Mixer_Zustand::POF_unten() const { return static_cast<float>(Crossfade_Max * static_cast<double>(POF_Faktor())); }

float Mixer_Zustand::POF_oben() const {
    return static_cast<float>(Crossfade_Max - Crossfade_Max * static_cast<double>(POF_Faktor()));
}

void Mixer_Zustand::setze_Crossfade(std::int32_t wert) {
    Crossfade_ = std::clamp<std::int32_t>(wert, 0, Crossfade_Max);
    Gesetz();
}

// --- The user's changes ---

void Mixer_Zustand::Lautstaerke_Scroll(int i, std::int32_t wert) {
    if (geschlossen()) return;
    wert = std::clamp<std::int32_t>(wert, 0, Lautstaerke_Max);
    Lautstaerke_[ix(i)] = wert;
    if (Link_) Lautstaerke_[ix(3 - i)] = wert;
    Gesetz();
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Lautstaerke_Link_Click(bool angekreuzt) {
    if (geschlossen()) return;
    Link_ = angekreuzt;
    if (angekreuzt)
        Lautstaerke_Scroll(1, Lautstaerke_[0]);
    else
        anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Crossfade_Change(std::int32_t wert) {
    if (geschlossen()) return;
    setze_Crossfade(wert);
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Crossfade_Mitte_Click() { Crossfade_Change(Crossfade_Mitte); }

void Mixer_Zustand::Autofade_speed_Change(std::int32_t wert) {
    if (geschlossen()) return;
    Autofade_speed_ = std::clamp<std::int32_t>(wert, 0, Autofade_speed_Max);
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Autofade_Scroll_Change(int i, std::int32_t wert) {
    if (geschlossen()) return;
    Autofade_Scroll_[ix(i)] = std::clamp<std::int32_t>(wert, 0, Autofade_Scroll_Max_[ix(i)]);
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Autofade_Click(int i, bool angekreuzt) {
    if (geschlossen()) return;
    Autofade_[ix(i)] = angekreuzt;
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Random_after_Autofade_Click(bool angekreuzt) {
    if (geschlossen()) return;
    Random_after_Autofade_ = angekreuzt;
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Play_on_fade_Click(bool angekreuzt) {
    if (geschlossen()) return;
    // The box is disabled while the crossfader is not in an end zone beside an idle player.
    Play_on_fade_ = angekreuzt && Play_on_fade_aktiv_;
    Streifen_setzen();
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::POF_Punkt_Change(std::int32_t wert) {
    if (geschlossen()) return;
    POF_Punkt_ = std::clamp<std::int32_t>(wert, POF_Min, POF_Max);
    Streifen_setzen();
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Fade_anderes_Lied_Click() {
    if (geschlossen()) return;
    Fade_zu_WinAmp(Fade_Taste_Ziel_);
}

void Mixer_Zustand::Play_Pause_Click(int i) {
    if (geschlossen()) return;
    Play_Pause(i);
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Play_Pause(int i) {
    const player::WindowHandle fenster = player_.hWnd_WinAmp(i);
    bool& spielt = spielt_[ix(i)];
    spielt = !spielt;
    // The pause key only toggles a song that is loaded and not stopped; a stopped one needs play.
    WA::Winamp_Kommando(Kommando_Pause, fenster);
    if (spielt && WA::Winamp_Status(fenster) == 3) WA::Winamp_Kommando(Kommando_Play, fenster);
    if (!spielt) geladen_[ix(i)] = false;
}

void Mixer_Zustand::Random_Click(int i) { Zufallslied(i); }

void Mixer_Zustand::Neue_Lieder_starten_Click() {
    if (geschlossen()) return;
    Zufallslied(1);
    Zufallslied(2);
    if (geschlossen()) return;
    // From now on the fades alternate and each faded-out player takes a random song.
    Autofade_ = {true, true};
    Random_after_Autofade_ = true;
    setze_Crossfade(0);
    Play_Pause(1);
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Lied_ablegen(int i, const QString& tag, std::int32_t nr) {
    if (geschlossen() || nr < 1 || nr > Datenbank::Anzahl_Lieder) return;
    if (tag == DJ_Liste_Zustand::Tag) {
        Starte_Lied_Nr(i, nr);
    } else if (tag == Wunschliste_Zustand::Tag) {
        wuensche_.Position_löschen(nr);
        Starte_Lied_Nr(i, nr);
    }
}

// --- Songs and fades ---

void Mixer_Zustand::Starte_Lied_Nr(int i, std::int32_t n) {
    if (geschlossen() || n < 1 || n > Datenbank::Anzahl_Lieder) return;
    const bool gestartet = player_.starte(i, Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n));
    // A start that failed showed a message, and the frame may have been closed meanwhile.
    if (geschlossen()) return;
    // Nothing was started: the program could not be run, or a load of this player was running
    // already and finishes it.
    if (!gestartet) {
        geladen_[ix(i)] = false;
        anzeige_.Mixer_zeigen();
        return;
    }
    Gesetz();
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(n)];
    anzeige_.Titel_zeigen(i, lied.Artist, lied.Titel);
    geladen_[ix(i)] = true;
    Autofade_erfolgt_[ix(i)] = false;
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Zufallslied(int i) {
    if (geschlossen()) return;
    const int anzahl = liste_.Anzahl();
    if (anzahl < 1) return;
    Starte_Lied_Nr(i, liste_.Nr(Werkzeuge::Zufallszahl(1, anzahl) - 1));
}

void Mixer_Zustand::Fade_zu_WinAmp(int ziel) {
    if (geschlossen()) return;
    const int andere = 3 - ziel;
    if (!spielt_[ix(ziel)]) Play_Pause(ziel);
    const std::int32_t s = Autofade_speed_;
    if (s == 0) {
        // A jump ends a fade that was running.
        Autofade_aktiv_ = false;
        setze_Crossfade(ziel == 2 ? Crossfade_Max : 0);
        if (WA::Winamp_Status(player_.hWnd_WinAmp(andere)) == 1) stoppe_nach_Fade(andere);
    } else {
        Autofade_aktiv_ = true;
        Fade_Ziel_ = ziel;
        Autofade_Zaehler_ = 0;
        Autofade_Schritte_ = 2 * s;
        // At least one unit per tick, so that every fade moves.
        const double takte = 2.0 * s;
        Autofade_Schrittweite_ = ziel == 2 ? std::max(1, rt::CLng((Crossfade_Max - Crossfade_) / takte))
                                           : std::min(-1, rt::CLng(-(Crossfade_ / takte)));
    }
    if (!geschlossen()) anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::stoppe_nach_Fade(int i) {
    if (geschlossen()) return;
    WA::Winamp_Kommando(Kommando_Stop, player_.hWnd_WinAmp(i));
    if (Random_after_Autofade_ && liste_.Anzahl() >= 1) Zufallslied(i);
}

// --- The clock ---

void Mixer_Zustand::Timer_Timer() {
    // A player's start may show a message whose event loop lets the clock tick.
    if (geschlossen() || im_Takt_) return;
    const QScopedValueRollback im_Takt(im_Takt_, true);
    const player::QueryScope abfragen;

    // Each player is asked once, before anything is sent to it, so that its state, position and
    // length share one answer; the tick uses these values throughout.
    std::array<std::int32_t, 2> position{};
    std::array<std::int32_t, 2> länge{};
    for (int i = 1; i <= 2; ++i) {
        const player::WindowHandle fenster = player_.hWnd_WinAmp(i);
        spielt_[ix(i)] = WA::Winamp_Status(fenster) == 1;
        position[ix(i)] = WA::Winamp_Position(fenster);
        länge[ix(i)] = WA::Winamp_Laenge(fenster);
    }
    const bool spielt1 = spielt_[0];
    const bool spielt2 = spielt_[1];

    // The fade key fades from the one player that plays to the other.
    Fade_sichtbar_ = spielt1 != spielt2;
    if (Fade_sichtbar_) Fade_Taste_Ziel_ = spielt1 ? 2 : 1;

    // Play-on-fade is armed while the crossfader sits in one player's end zone and the other
    // player is idle.
    Play_on_fade_aktiv_ = (Crossfade_ > POF_oben() && !spielt1) || (Crossfade_ < POF_unten() && !spielt2);
    if (!Play_on_fade_aktiv_) Play_on_fade_ = false;
    Streifen_setzen();

    // A stopped, empty player's random key blinks: a second white, a second plain.
    if (++Blink_Zaehler_ > 4) Blink_Zaehler_ = 1;
    for (int i = 1; i <= 2; ++i) {
        const std::size_t k = ix(i);
        Restzeit_[k] = rt::CLng(länge[k] - position[k] / 1000.0);
        if (länge[k] != 0) {
            Autofade_Scroll_aktiv_[k] = true;
            Autofade_Scroll_Max_[k] = länge[k];
            Autofade_Scroll_[k] = std::min(Autofade_Scroll_[k], länge[k]);
        } else {
            Autofade_Scroll_aktiv_[k] = false;
        }
        // A jump back before the fade time arms the automatic fade again.
        if (Restzeit_[k] > Autofade_Scroll_[k]) Autofade_erfolgt_[k] = false;
    }

    if (Autofade_aktiv_) {
        // A player that is still coming up cannot be heard: the fade waits for it, so that the
        // song it fades out plays on where it is instead of fading into silence.
        if (WA::Winamp_startet(player_.hWnd_WinAmp(Fade_Ziel_))) {
            // Neither the fader nor the count of steps moves.
        } else if (++Autofade_Zaehler_ > Autofade_Schritte_) {
            Autofade_aktiv_ = false;
            stoppe_nach_Fade(3 - Fade_Ziel_);
        } else {
            setze_Crossfade(Crossfade_ + Autofade_Schrittweite_);
        }
    } else {
        // The volumes are sent again twice a second.
        Gesetz();
        for (int i = 1; i <= 2; ++i) {
            const std::size_t k = ix(i);
            // At or below the time, once per song: a tick that skips a second loses nothing.
            if (Autofade_[k] && länge[k] > 0 && spielt_[k] && Restzeit_[k] <= Autofade_Scroll_[k] &&
                !Autofade_erfolgt_[k]) {
                Autofade_erfolgt_[k] = true;
                Fade_zu_WinAmp(3 - i);
            }
            if (geschlossen()) return;
        }
    }
    if (geschlossen()) return;

    for (int i = 1; i <= 2; ++i) {
        const std::size_t k = ix(i);
        if (länge[k] < 1)
            anzeige_.Position_zeigen(i, 1, -1);
        else if (!titel_[k]->Winamp_Scrolling())
            anzeige_.Position_zeigen(i, länge[k], rt::CLng(position[k] / 1000.0));
    }
    anzeige_.Mixer_zeigen();
}

void Mixer_Zustand::Streifen_setzen() {
    if (!Play_on_fade_) return;
    const std::int32_t w = anzeige_.Crossfade_Breite();
    const double f = POF_Faktor();
    const std::int32_t r = std::max(0, rt::CLng((w - 2 * Pfeilbreite) * f + Halber_Knopf));
    if (Crossfade_ < POF_unten()) {
        rot_ = {Pfeilbreite, r};
        gruen_.Links = rot_.Links + r;
        gruen_.Breite = w - gruen_.Links - Pfeilbreite;
    } else {
        rot_ = {std::max(0, w - Pfeilbreite - r), r};
        gruen_.Links = Pfeilbreite;
        gruen_.Breite = rot_.Links - Pfeilbreite;
    }
    gruen_.Breite = std::max(0, gruen_.Breite);
}

// --- What the window shows ---

QString Mixer_Zustand::Anzeige_Lautstaerke(int i) const {
    const double prozent = 100.0 - 100.0 * Lautstaerke_[ix(i)] / Lautstaerke_Max;
    return QString::number(static_cast<std::int64_t>(std::floor(prozent))) + QLatin1Char('%');
}

QString Mixer_Zustand::Autofade_speed_Label() const { return QString::number(Autofade_speed_) + QLatin1Char('s'); }

QString Mixer_Zustand::Autofade_Zeit(int i) const { return Minuszeit(Autofade_Scroll_[ix(i)]); }

QString Mixer_Zustand::Zeit(int i) const { return Minuszeit(Restzeit_[ix(i)]); }
