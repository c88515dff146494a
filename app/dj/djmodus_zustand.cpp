#include "app/dj/djmodus_zustand.h"

#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/mp3_tag.h"
#include "app/core/werkzeuge.h"
#include "app/core/winamp_steuerung.h"
#include "app/core/windows_tools.h"
#include "platform/runtime/val.h"

#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace WA = WinAmp_Steuerung;
namespace WT = Windows_Tools;

namespace {

constexpr auto Kommando_Play = static_cast<std::int32_t>(player::CommandPlay);
constexpr auto Kommando_Pause = static_cast<std::int32_t>(player::CommandPause);

// Blanks only, as a file name may well end in other white space.
QString ohne_Leerzeichen(const QString& text) {
    qsizetype anfang = 0;
    qsizetype ende = text.size();
    while (anfang < ende && text[anfang] == QLatin1Char(' ')) ++anfang;
    while (ende > anfang && text[ende - 1] == QLatin1Char(' ')) --ende;
    return text.mid(anfang, ende - anfang);
}

// The gain of a side of a fader at value v of 0..max: both sides are full in the centre, the far
// side falls linearly to 0 at the end.
std::int32_t Seitenfaktor(std::int32_t v, std::int32_t max, int seite) {
    const double mitte = max / 2.0;
    const double je_Prozent = max / 200.0;
    if (seite == 1) {
        if (v <= mitte) return 100;
        return rt::CLng(100.0 - rt::CLng(v - mitte) / je_Prozent);
    }
    if (seite == 2) {
        if (v <= mitte) return rt::CLng(v / je_Prozent);
        return 100;
    }
    return 0;
}

// Minute of the hour and second of the minute of a time in seconds.
void zeige_Zeit(DJModus_Zustand::Anzeige& anzeige, int i, std::int64_t sekunden) {
    anzeige.Zeit_zeigen(i, static_cast<std::int32_t>((sekunden / 60) % 60), static_cast<std::int32_t>(sekunden % 60));
}

} // namespace

DJModus_Zustand::DJModus_Zustand(Anzeige& anzeige) : anzeige_(anzeige), listen_(anzeige, Fenstertitel) {}

// A console that goes away without its close still ends its players.
DJModus_Zustand::~DJModus_Zustand() { schliessen(); }

DJModus_Zustand::Bereich DJModus_Zustand::Bereich_von(Regler regler) {
    switch (regler) {
    case Regler::Lautstärke: return {0, 100};
    case Regler::Position: return {0, 1000};
    case Regler::Crossfade:
    case Regler::Crossfade_OU: return {0, 200};
    case Regler::Fadezeit_Scroll: return {0, 28};
    case Regler::Autozeit_Scroll: return {0, 57};
    }
    return {};
}

void DJModus_Zustand::laden() {
    // A start that fails says so; the others would fail alike and say it again, so that after one
    // failed start the console opens without the players not yet started: one open, one message.
    bool gescheitert = false;
    for (int i = 1; i <= Player_Anzahl; ++i) {
        if (!gescheitert) gescheitert = !player_.starte_WinAmp(i, QString());
        Sprung_Position_[ix(i)] = -1;
        Position_wird_gesetzt_[ix(i)] = false;
        Player_Lied_[ix(i)] = 0;
    }
    // A start that failed showed a message, and the console may have been closed meanwhile.
    if (geschlossen()) return;

    for (int i = 1; i <= Player_Anzahl; ++i) {
        Positionsbalken_Farbe(i, 0);
        Lautstärke_Regler_setzen(i, 75);
    }
    setze_Regler(Regler::Crossfade, 1, Bereich_von(Regler::Crossfade).Max / 2);
    setze_Regler(Regler::Crossfade, 2, Bereich_von(Regler::Crossfade).Max / 2);
    setze_Regler(Regler::Crossfade_OU, 1, Bereich_von(Regler::Crossfade_OU).Max / 2);
    setze_Regler(Regler::Fadezeit_Scroll, 1, Bereich_von(Regler::Fadezeit_Scroll).Max - 5 + 2);
    Fade_aktiv_.fill(false);
    Fade_Schritt_.fill(0);
    const Bereich auto_Bereich = Bereich_von(Regler::Autozeit_Scroll);
    setze_Regler(Regler::Autozeit_Scroll, 1, auto_Bereich.Min + (auto_Bereich.Max - 13));

    // The panels start paused and empty, with the automatic fade always on and the remaining time.
    for (int i = 1; i <= Player_Anzahl; ++i) {
        spielt_[ix(i)] = false;
        anzeige_.spielt_zeigen(i, false);
        Player_Artist_[ix(i)].clear();
        Player_Titel_[ix(i)].clear();
        anzeige_.Lied_zeigen(i, QString(), QString());
        Auto_1x_[ix(i)] = false;
        Auto_Immer_[ix(i)] = true;
        anzeige_.Auto_zeigen(i, false, true);
        Minus_[ix(i)] = QStringLiteral("-");
        anzeige_.Minus_zeigen(i, Minus_[ix(i)]);
    }
    listen_.laden();
}

void DJModus_Zustand::schliessen() { player_.schliessen(); }

// --- Players ---

void DJModus_Zustand::Titel_laden(int i, const QString& datei) {
    if (geschlossen() || player_.lädt(i)) return;
    // The file may be this player's own, which the load replaces.
    const QString neue_Datei = datei;
    player_.laden(i, neue_Datei);
    if (geschlossen()) return;
    Lautstärke_setzen(i);
    Sprung_Position_[ix(i)] = 0;
    Player_Datei_[ix(i)] = neue_Datei;
}

void DJModus_Zustand::Lied_laden(int i, std::int32_t n) {
    if (geschlossen() || player_.lädt(i) || n < 1 || n > Datenbank::Anzahl_Lieder) return;
    Player_Play_Pause(i, false);
    Titel_laden(i, Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n));
    if (geschlossen()) return;
    Player_Lied_[ix(i)] = n;
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(n)];
    Player_Artist_[ix(i)] = lied.Artist;
    Player_Titel_[ix(i)] = lied.Titel;
    anzeige_.Lied_zeigen(i, lied.Artist, lied.Titel);
}

void DJModus_Zustand::Player_Play_Pause(int i, bool play) {
    if (geschlossen()) return;
    const WindowHandle fenster = Player_Fenster(i);
    const std::int32_t status = WA::Winamp_Status(fenster);
    if (play) {
        if (status == 2 || status == 3) WA::Winamp_Kommando(Kommando_Play, fenster);
        Titel_aus_Listen_entfernen(i);
    } else if (status == 1) {
        WA::Winamp_Kommando(Kommando_Pause, fenster);
    }
    spielt_[ix(i)] = play;
    anzeige_.spielt_zeigen(i, play);
    Positionsbalken_färben(i);
}

bool DJModus_Zustand::Player_spielt(int i) const { return spielt_[ix(i)]; }

// --- Volumes and faders ---

std::int32_t DJModus_Zustand::Crossfade_Faktor(int g, int seite) const {
    if (g < 1 || g > 2) return 0;
    return Seitenfaktor(Crossfade_[gx(g)], Bereich_von(Regler::Crossfade).Max, seite);
}

std::int32_t DJModus_Zustand::Crossfade_OU_Faktor(int seite) const {
    return Seitenfaktor(Crossfade_OU_, Bereich_von(Regler::Crossfade_OU).Max, seite);
}

std::int32_t DJModus_Zustand::Player_Faktor(int i) const {
    std::int32_t paar = 0;
    std::int32_t oben_unten = 0;
    if (i == 1 || i == 2) {
        paar = Crossfade_Faktor(1, i);
        oben_unten = Crossfade_OU_Faktor(1);
    } else if (i == 3 || i == 4) {
        paar = Crossfade_Faktor(2, i - 2);
        oben_unten = Crossfade_OU_Faktor(2);
    } else {
        return 0;
    }
    return rt::CLng(paar * oben_unten / 100.0);
}

void DJModus_Zustand::Lautstärke_setzen(int i) {
    std::int32_t lautstärke = rt::CLng(Lautstärke_lesen(i) * Player_Faktor(i) / 100.0 * 2.5);
    WA::Winamp_Lautstaerke(Player_Fenster(i), lautstärke);
}

void DJModus_Zustand::Lautstärke_Regler_setzen(int i, std::int32_t prozent) {
    const double max = Bereich_von(Regler::Lautstärke).Max;
    setze_Regler(Regler::Lautstärke, i, rt::CLng(max / 100.0 * (100.0 - prozent)));
}

std::int32_t DJModus_Zustand::Lautstärke_lesen(int i) const {
    const double max = Bereich_von(Regler::Lautstärke).Max;
    return rt::CLng((max - Lautstärke_[ix(i)]) / (max / 100.0));
}

void DJModus_Zustand::Positionsbalken_färben(int i) {
    Positionsbalken_Farbe(i, Player_spielt(i) ? Player_Faktor(i) : 0);
}

void DJModus_Zustand::Positionsbalken_Farbe(int i, std::int32_t stufe) {
    const auto c = static_cast<std::uint32_t>(std::clamp<std::int32_t>(rt::CInt(stufe * 2.5), 0, 255));
    anzeige_.Balkenfarbe_zeigen(i, c | (c << 8) | (c << 16));
}

// --- Sliders ---

std::int32_t& DJModus_Zustand::Wert_von(Regler regler, int index) {
    return const_cast<std::int32_t&>(std::as_const(*this).Wert_von(regler, index));
}

const std::int32_t& DJModus_Zustand::Wert_von(Regler regler, int index) const {
    switch (regler) {
    case Regler::Lautstärke: return Lautstärke_[ix(index)];
    case Regler::Position: return Position_[ix(index)];
    case Regler::Crossfade: return Crossfade_[gx(index)];
    case Regler::Crossfade_OU: return Crossfade_OU_;
    case Regler::Fadezeit_Scroll: return Fadezeit_Scroll_;
    case Regler::Autozeit_Scroll: break;
    }
    return Autozeit_Scroll_;
}

std::int32_t DJModus_Zustand::Wert(Regler regler, int index) const { return Wert_von(regler, index); }

std::int32_t DJModus_Zustand::behalte(Regler regler, int index, std::int32_t wert) {
    const Bereich b = Bereich_von(regler);
    return Wert_von(regler, index) = std::clamp(wert, b.Min, b.Max);
}

void DJModus_Zustand::setze_Regler(Regler regler, int index, std::int32_t wert) {
    anzeige_.Regler_zeigen(regler, index, behalte(regler, index, wert));
    Regler_Change(regler, index);
}

void DJModus_Zustand::Regler_geändert(Regler regler, int index, std::int32_t wert) {
    if (geschlossen()) return;
    behalte(regler, index, wert);
    Regler_Change(regler, index);
}

void DJModus_Zustand::Regler_Change(Regler regler, int index) {
    switch (regler) {
    case Regler::Lautstärke: Lautstärke_setzen(index); break;
    case Regler::Position: Position_Change(index); break;
    case Regler::Crossfade:
    case Regler::Crossfade_OU: Crossfade_Change(); break;
    case Regler::Fadezeit_Scroll: Fadezeit_Scroll_Change(); break;
    case Regler::Autozeit_Scroll: Autozeit_Scroll_Change(); break;
    }
}

void DJModus_Zustand::Crossfade_Change() {
    for (int i = 1; i <= Player_Anzahl; ++i) {
        Positionsbalken_färben(i);
        Lautstärke_setzen(i);
    }
}

void DJModus_Zustand::Position_Change(int i) {
    if (Position_wird_gesetzt(i)) return;
    const double max = Bereich_von(Regler::Position).Max;
    const double länge = WA::Winamp_Laenge(Player_Fenster(i));
    Sprung_Position_[ix(i)] = rt::CLng(Position_[ix(i)] / (max / 100.0) / 100.0 * länge * 1000.0);
}

// --- Settings ---

void DJModus_Zustand::Fadezeit_Scroll_Change() {
    const Bereich b = Bereich_von(Regler::Fadezeit_Scroll);
    Fadezeit_ = QString::number(b.Max - Fadezeit_Scroll_ + 2);
    anzeige_.Fadezeit_zeigen(Fadezeit_);
    // The fade must end before the song does: the automatic time stays above the fade time.
    const double f = rt::Val(Fadezeit_);
    if (rt::Val(Autozeit_) <= f) {
        const Bereich a = Bereich_von(Regler::Autozeit_Scroll);
        setze_Regler(Regler::Autozeit_Scroll, 1, rt::CLng(a.Min + a.Max - (f + 1)));
    }
}

void DJModus_Zustand::Autozeit_Scroll_Change() {
    const Bereich b = Bereich_von(Regler::Autozeit_Scroll);
    Autozeit_ = QString::number(b.Max - Autozeit_Scroll_ + 3);
    anzeige_.Autozeit_zeigen(Autozeit_);
    const double a = rt::Val(Autozeit_);
    if (rt::Val(Fadezeit_) >= a) {
        const Bereich f = Bereich_von(Regler::Fadezeit_Scroll);
        setze_Regler(Regler::Fadezeit_Scroll, 1, rt::CLng(f.Max - (a - 1) + 2));
    }
}

// --- Clock and fades ---

void DJModus_Zustand::Timer_Timer() {
    if (geschlossen() || im_Takt_) return;
    const QScopedValueRollback im_Takt(im_Takt_, true);
    // The state, position and length a tick reads of a player are one answer of it.
    const player::QueryScope abfragen;

    for (int i = 1; i <= Player_Anzahl; ++i) {
        if (geschlossen()) return;
        const WindowHandle fenster = Player_Fenster(i);
        if (Sprung_Position_[ix(i)] >= 0) {
            WA::Winamp_springe_zu(fenster, Sprung_Position_[ix(i)]);
            Sprung_Position_[ix(i)] = -1;
        }
        const std::int64_t L = WA::Winamp_Laenge(fenster);
        const std::int64_t P = WA::Winamp_Position(fenster);
        const bool hat_Position = L > 0 && P > 0;

        // Without a position the player shows 99 min 99 s (1:40:39) both as its length and as
        // its position.
        const std::int64_t länge_s = P >= 0 ? L : 6039;
        const std::int64_t position_s = P >= 0 ? rt::CLng64(P / 1000.0) : 6039;
        if (Minus_[ix(i)].isEmpty())
            zeige_Zeit(anzeige_, i, position_s);
        else
            zeige_Zeit(anzeige_, i, std::max<std::int64_t>(0, länge_s - position_s));

        const Bereich b = Bereich_von(Regler::Position);
        std::int32_t v = 0;
        if (hat_Position) {
            const double anteil = static_cast<double>(P) / (static_cast<double>(L) * 1000.0 / 100.0);
            v = rt::CLng(std::clamp(b.Max * anteil / 100.0, static_cast<double>(b.Min), static_cast<double>(b.Max)));
        }
        {
            const QScopedValueRollback wird_gesetzt(Position_wird_gesetzt_[ix(i)], true);
            setze_Regler(Regler::Position, i, v);
        }

        if (Player_spielt(i) && (Auto_1x_[ix(i)] || Auto_Immer_[ix(i)])) {
            const double rest = static_cast<double>(L) - static_cast<double>(P) / 1000.0;
            const int g = (i + 1) / 2;
            if (hat_Position && rt::Val(Autozeit_) >= rest && !Fade_aktiv(g)) {
                // The clock presses the fade key of the player's own number: it fades this
                // player out and its partner in.
                Start_Fade_Click(i);
                Auto_1x_[ix(i)] = false;
                anzeige_.Auto_zeigen(i, false, Auto_Immer_[ix(i)]);
            }
        }

        // A song that ended by itself leaves its player paused with the next song.
        if (Player_spielt(i) && WA::Winamp_Status(Player_Fenster(i)) != 1) {
            Player_Play_Pause(i, false);
            nächster_Titel(i);
        }
    }

    for (int g = 1; g <= 3; ++g) {
        if (geschlossen()) return;
        if (!Fade_aktiv(g)) continue;
        // A player that is still coming up cannot be heard: the fade waits for it, so that the
        // song it fades out plays on where it is instead of fading into silence.
        if (const int p = eingeblendeter_Player(g); p != 0 && WA::Winamp_startet(Player_Fenster(p))) continue;
        const Regler regler = g == 3 ? Regler::Crossfade_OU : Regler::Crossfade;
        const int index = g == 3 ? 1 : g;
        const Bereich b = Bereich_von(regler);
        const std::int64_t v = static_cast<std::int64_t>(Wert(regler, index)) + Fade_Schritt(g);
        // Setting the fader runs its change handler, which sets all four volumes and bar colours.
        int ausgeblendet = 0;
        if (v < b.Min) {
            Fade_aktiv_[gx(g)] = false;
            setze_Regler(regler, index, b.Min);
            ausgeblendet = g == 1 ? 2 : g == 2 ? 4 : 0;
        } else if (v > b.Max) {
            Fade_aktiv_[gx(g)] = false;
            setze_Regler(regler, index, b.Max);
            ausgeblendet = g == 1 ? 1 : g == 2 ? 3 : 0;
        } else {
            setze_Regler(regler, index, static_cast<std::int32_t>(v));
        }
        if (ausgeblendet != 0) {
            Player_Play_Pause(ausgeblendet, false);
            nächster_Titel(ausgeblendet);
        }
    }
}

int DJModus_Zustand::eingeblendeter_Player(int g) const {
    if (g != 1 && g != 2) return 0;
    return Fade_Schritt(g) > 0 ? 2 * g : 2 * g - 1;
}

void DJModus_Zustand::Start_Fade_Click(int index) {
    if (geschlossen() || index < 1 || index > 6) return;
    const int g = (index + 1) / 2;
    Fade_aktiv_[gx(g)] = !Fade_aktiv_[gx(g)];
    if (!Fade_aktiv(g)) return;

    // The step is the whole range over the fade time, whatever the fader's position; it is at
    // least one unit, so that every fade ends.
    const std::int32_t takte = std::max(1, rt::CLng(rt::Val(Fadezeit_) * (1000.0 / Takt_ms)));
    const std::int32_t max = Bereich_von(g == 3 ? Regler::Crossfade_OU : Regler::Crossfade).Max;
    const std::int32_t schritt = std::max(1, rt::CLng(static_cast<double>(max) / takte));
    Fade_Schritt_[gx(g)] = index % 2 == 1 ? schritt : -schritt;

    static constexpr std::array<int, 6> eingeblendet{2, 1, 4, 3, 0, 0};
    if (const int p = eingeblendet[static_cast<std::size_t>(index - 1)]; p != 0) Player_Play_Pause(p, true);
}

void DJModus_Zustand::Start_Center_Click(int index) {
    if (geschlossen()) return;
    if (index == 1 || index == 2)
        setze_Regler(Regler::Crossfade, index, Bereich_von(Regler::Crossfade).Max / 2);
    else if (index == 3)
        setze_Regler(Regler::Crossfade_OU, 1, Bereich_von(Regler::Crossfade_OU).Max / 2);
}

void DJModus_Zustand::Start_Automatik_Click() {
    if (geschlossen()) return;
    for (int i = 1; i <= Player_Anzahl; ++i) Player_Play_Pause(i, false);
    setze_Regler(Regler::Crossfade, 1, 0);
    setze_Regler(Regler::Crossfade, 2, 0);
    setze_Regler(Regler::Crossfade_OU, 1, 0);
    Player_Auto_Immer_Click(1, true);
    Player_Auto_Immer_Click(2, true);
    nächster_Titel(1);
    Player_Play_Pause(1, true);
    nächster_Titel(2);
}

void DJModus_Zustand::Player_Auto_1x_Click(int i, bool angekreuzt) {
    if (geschlossen()) return;
    Auto_1x_[ix(i)] = angekreuzt;
    if (angekreuzt) Auto_Immer_[ix(i)] = false;
    anzeige_.Auto_zeigen(i, Auto_1x_[ix(i)], Auto_Immer_[ix(i)]);
}

void DJModus_Zustand::Player_Auto_Immer_Click(int i, bool angekreuzt) {
    if (geschlossen()) return;
    Auto_Immer_[ix(i)] = angekreuzt;
    if (angekreuzt) Auto_1x_[ix(i)] = false;
    anzeige_.Auto_zeigen(i, Auto_1x_[ix(i)], Auto_Immer_[ix(i)]);
}

void DJModus_Zustand::Player_Minus_Click(int i) {
    if (geschlossen()) return;
    Minus_[ix(i)] = Minus_[ix(i)].isEmpty() ? QStringLiteral("-") : QString();
    anzeige_.Minus_zeigen(i, Minus_[ix(i)]);
}

// --- Panels ---

void DJModus_Zustand::Lied_ablegen(int i, const QString& tag, std::int32_t nr) {
    if (geschlossen()) return;
    if (DJ_Listen::Listennummer(tag) == 0 || nr < 1 || nr > Datenbank::Anzahl_Lieder) return;
    Lied_laden(i, nr);
}

void DJModus_Zustand::Dateien_ablegen(int i, const QStringList& dateien) {
    if (geschlossen() || player_.lädt(i)) return;
    QString datei;
    for (const QString& d : dateien) {
        const QString f = ohne_Leerzeichen(d);
        if (f.size() > 4 && f.right(4).compare(QLatin1String(".MP3"), Qt::CaseInsensitive) == 0 &&
            Werkzeuge::Datei_existiert(f)) {
            datei = f;
            break;
        }
    }
    if (datei.isEmpty()) return;

    Player_Play_Pause(i, false);
    Titel_laden(i, datei);
    if (geschlossen()) return;
    // The file need not belong to the database: the song number stays as it was.
    if (const std::optional<MP3_Tag::Tag> tag = MP3_Tag::lese_ID3_Tag(datei)) {
        Player_Artist_[ix(i)] = tag->Artist;
        Player_Titel_[ix(i)] = tag->Titel;
    } else {
        Player_Artist_[ix(i)] = QStringLiteral("---");
        Player_Titel_[ix(i)] = QStringLiteral("kein Tag/Datei nicht gefunden");
    }
    anzeige_.Lied_zeigen(i, Player_Artist_[ix(i)], Player_Titel_[ix(i)]);
}

void DJModus_Zustand::Taste_nach_Click(int index, int ziel) {
    if (geschlossen() || player_.lädt(ziel)) return;
    const QString datei = Player_Datei(index);
    const QString artist = Player_Artist(index);
    const QString titel = Player_Titel(index);
    const std::int32_t lied = Player_Lied(index);
    // Paused first, so that the next tick does not take the new instance for a song that ended.
    Player_Play_Pause(ziel, false);
    Titel_laden(ziel, datei);
    if (geschlossen()) return;
    Player_Artist_[ix(ziel)] = artist;
    Player_Titel_[ix(ziel)] = titel;
    Player_Lied_[ix(ziel)] = lied;
    anzeige_.Lied_zeigen(ziel, artist, titel);
}

void DJModus_Zustand::Taste_Playlist_Click(int i) {
    if (!geschlossen()) nächster_Titel(i);
}

void DJModus_Zustand::Taste_Random_Click(int i) {
    if (!geschlossen()) Zufallslied_laden(i);
}

// --- Lists ---

void DJModus_Zustand::nächster_Titel(int i) {
    if (geschlossen()) return;
    if (const std::int32_t n = listen_.nächstes_Lied(); n >= 1) Lied_laden(i, n);
}

void DJModus_Zustand::Zufallslied_laden(int i) {
    if (geschlossen()) return;
    if (const std::int32_t n = listen_.Zufallslied(); n >= 1) Lied_laden(i, n);
}

void DJModus_Zustand::Titel_aus_Listen_entfernen(int i) { listen_.Lied_gespielt(Player_Lied(i)); }
