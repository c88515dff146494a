/*
 * Decides what autoplay does next, without touching a control or the player. schalte arms the
 * first tick, Tick turns the player's state into a step, and nach_Liedende and per_Knopf name the
 * kind of song that follows. For the automatic category change, merke_Auto_Kategorien must have
 * stored the user's selection before waehle_Kategorie draws from it. Tick does not ask whether
 * autoplay is on; the caller sees to that.
 */
#include "app/mainwindow/autoplay_zustand.h"

#include "platform/runtime/random.h"

#include <algorithm>

namespace {

std::size_t at(int k) { return static_cast<std::size_t>(k); }

// Keeps the loops over categories inside the selection arrays, whatever count comes in.
int begrenzt(int Anzahl_Kategorien) { return std::min(Anzahl_Kategorien, Datenbank::Max_Kategorien); }

} // namespace

bool Autoplay_Zustand::schalte(bool an, bool Wechsel_Status) {
    an_ = an;
    if (!an) return false;
    wartet_ = true;
    Fehlversuche_ = 0;
    return Wechsel_Status;
}

Autoplay_Zustand::Schritt Autoplay_Zustand::Tick(bool Spieler_vorhanden, bool Lied_zu_Ende, bool Wechsel_Status,
                                                 std::int32_t Wechsel_nach_Liedern) {
    Schritt s;
    if (Spieler_vorhanden) {
        if (Lied_zu_Ende) {
            // The count moves only while the change is switched on. With 3 songs per category, the
            // first two ends raise it to 1 and 2; the third sets it back to 0 and asks for both a
            // new category and a song.
            if (Wechsel_Status && ++Lieder_seit_Wechsel_ >= Wechsel_nach_Liedern) {
                Lieder_seit_Wechsel_ = 0;
                s.Kategorie_wechseln = true;
            }
            s.naechstes_Lied = true;
        }
    } else if (wartet_) {
        Lieder_seit_Wechsel_ = 0;
        s.naechstes_Lied = true;
    } else if (++Fehlversuche_ > 3) {
        s.ausschalten = true;
    }
    // Whichever branch ran, the first tick uses up the waiting state, so later ticks without a
    // player count as failed attempts.
    wartet_ = false;
    return s;
}

Autoplay_Zustand::Weiter Autoplay_Zustand::nach_Liedende(int tab, int Zeilen) const {
    if (tab != 0 && tab != 1) return Weiter::nichts;
    if (zufaellig_) return Weiter::Zufallslied;
    if (tab == 1) return Weiter::naechster_Albumtitel;
    return Zeilen < 1 ? Weiter::ausschalten : Weiter::naechste_Zeile;
}

Autoplay_Zustand::Weiter Autoplay_Zustand::per_Knopf(int tab) const {
    if (!an_ || zufaellig_) return Weiter::Zufallslied;
    switch (tab) {
    case 0: return Weiter::naechste_Zeile;
    case 1: return Weiter::naechster_Albumtitel;
    default: return Weiter::nichts;
    }
}

// No selection (-1) leads to row 0, as does the last row; an empty list also gives 0, so the
// caller checks for rows.
int Autoplay_Zustand::naechste_Zeile(int zeile, int anzahl) { return zeile + 1 >= anzahl ? 0 : zeile + 1; }

Autoplay_Zustand::Zeilenschritt Autoplay_Zustand::Knopf_Zeile(int zeile, int anzahl) {
    if (zeile == anzahl - 1) return {0, false};
    return {zeile + 1, true};
}

int Autoplay_Zustand::naechster_Titel(int zeile, const std::vector<bool>& verknuepft) {
    const int anzahl = static_cast<int>(verknuepft.size());
    // The last of the anzahl steps lands on the starting row again, so a lone linked title that is
    // already selected is found once more.
    for (int schritt = 0; schritt < anzahl; ++schritt) {
        zeile = naechste_Zeile(zeile, anzahl);
        if (verknuepft[at(zeile)]) return zeile;
    }
    return -1;
}

void Autoplay_Zustand::merke_Auto_Kategorien(const Auswahl& angezeigt, int Anzahl_Kategorien) {
    for (int k = 2; k <= begrenzt(Anzahl_Kategorien); ++k) Auto_Kategorien_[at(k)] = angezeigt[1] || angezeigt[at(k)];
}

int Autoplay_Zustand::waehle_Kategorie(const Auswahl& angezeigt, int Anzahl_Kategorien,
                                       rt::RandomSource& zufall) const {
    const int anzahl = begrenzt(Anzahl_Kategorien);
    // Without a category beside "Alle" there is nothing to change to.
    if (anzahl < 2) return 0;
    std::vector<int> menge;
    for (int k = 1; k <= anzahl; ++k)
        if (Auto_Kategorien_[at(k)]) menge.push_back(k);
    if (menge.empty()) {
        // Spreads the draw over 2 to anzahl: with 5 categories, 0.5 gives 4 * 0.5 + 2 = 4. The min
        // catches a draw so near 1 that float rounding would reach 6.
        const int n = static_cast<int>(static_cast<float>(anzahl - 1) * static_cast<float>(zufall.next()) + 2.0F);
        return std::min(n, anzahl);
    }
    if (menge.size() == 1) return menge.front();
    // The category shown now is not chosen again; when the user shows them all, nothing changes.
    std::vector<int> frei;
    for (const int k : menge)
        if (!angezeigt[at(k)]) frei.push_back(k);
    if (frei.empty()) return 0;
    const auto i = static_cast<std::size_t>(static_cast<double>(frei.size()) * zufall.next());
    return frei[std::min(i, frei.size() - 1)];
}

bool Autoplay_Zustand::bearbeite_Auto_Kategorien(int Index, int Anzahl_Kategorien) {
    const int anzahl = begrenzt(Anzahl_Kategorien);
    // While the program itself switches the boxes, the kept selection must not be edited.
    if (Wechsel_laeuft_ || Index < 1 || Index > anzahl) return false;
    if (Index != 1) {
        Auto_Kategorien_[at(Index)] = !Auto_Kategorien_[at(Index)];
    } else {
        Auto_Kategorien_[1] = false;
        for (int k = 2; k <= anzahl; ++k) Auto_Kategorien_[at(k)] = true;
    }
    return true;
}

Autoplay_Zustand::Auswahl Autoplay_Zustand::Auswahl_nach_Klick(int Index, int Anzahl_Kategorien) const {
    Auswahl boxen{};
    for (int k = 1; k <= begrenzt(Anzahl_Kategorien); ++k)
        boxen[at(k)] = k == Index ? !Auto_Kategorien_[at(k)] : Auto_Kategorien_[at(k)];
    return boxen;
}
