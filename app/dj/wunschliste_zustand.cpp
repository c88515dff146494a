/*
 * Keeps the wished song numbers in nr_liste_ and derives two parallel lists from it: the lines to
 * show and, beside each, the song's number or the separator mark. Every change to the wishes is
 * followed by anzeigen, which rebuilds both and passes the lines to the window. Clicks come in as
 * shown rows, and Nr turns them into song numbers. The separators have no text until laden has
 * run.
 */
#include "app/dj/wunschliste_zustand.h"

#include "app/core/datenbank.h"
#include "app/core/werkzeuge.h"
#include "app/dj/dj_liste_zustand.h"
#include "app/dj/dj_listen.h"

#include <algorithm>

namespace {

bool gueltiges_Lied(std::int32_t nr) { return nr >= 1 && nr <= Datenbank::Anzahl_Lieder; }

// Category 0 stands for a number outside the song table, so that the table is not read beyond its
// ends.
int Kategorie_von(std::int32_t nr) { return gueltiges_Lied(nr) ? Datenbank::Lieder[std::size_t(nr)].Kategorie : 0; }

} // namespace

Wunschliste_Zustand::Wunschliste_Zustand(Anzeige& anzeige) : anzeige_(anzeige) {}

void Wunschliste_Zustand::laden() {
    const std::int32_t w = anzeige_.Listenbreite();
    for (int c = 1; c <= Datenbank::Max_Kategorien; ++c) {
        const QString& name = Datenbank::Kategorie_Name[std::size_t(c)];
        // Dashes until the line fills the list.
        const std::int32_t n = DJ_Listen::Striche_bis(w, [&](std::int32_t d) {
            return anzeige_.Textbreite(QStringLiteral("AA") + name + QString(d, QLatin1Char('-')));
        });
        // The AA is measured but not stored, so this line is narrower than the measured one by
        // about that width.
        Kategorie_Zeilen_[std::size_t(c)] = name + QString(n, QLatin1Char('-'));
    }
    nr_liste_.clear();
    Kategorie_Linie_ = true;
    anzeigen();
}

void Wunschliste_Zustand::anzeigen() { anzeigen(0); }

void Wunschliste_Zustand::anzeigen(std::int32_t auswahl) {
    zeilen_.clear();
    nr_liste2_.clear();
    // A separator marks each change of category, not each category once: wishes of the categories
    // 1, 1, 2, 1 get one before the first, third and fourth. Starting at 0 means that a first wish
    // of category 0 gets none.
    int letzte = 0;
    for (const std::int32_t n : nr_liste_) {
        const int c = Kategorie_von(n);
        if (Kategorie_Linie_ && c != letzte) {
            nr_liste2_ << Trennlinie;
            zeilen_ << Kategorie_Zeile(c);
        }
        nr_liste2_ << Werkzeuge::fuehrende_Nullen(n, 4);
        // A number outside the song table is shown with the texts of entry 0.
        const Datenbank::Lied& lied = Datenbank::Lieder[std::size_t(gueltiges_Lied(n) ? n : 0)];
        zeilen_ << lied.Artist + QStringLiteral(" - ") + lied.Titel;
        letzte = c;
    }
    // Song 7 is looked up as "0007", the form stored above; if it stands twice, its first line is
    // selected.
    anzeige_.Liste_zeigen(
        zeilen_, auswahl <= 0 ? -1 : static_cast<int>(nr_liste2_.indexOf(Werkzeuge::fuehrende_Nullen(auswahl, 4))));
}

void Wunschliste_Zustand::Position_löschen(std::int32_t nr) {
    if (nr_liste_.empty()) return;
    const auto p = std::find(nr_liste_.begin(), nr_liste_.end(), nr);
    if (p != nr_liste_.end()) nr_liste_.erase(p);
    anzeigen();
}

void Wunschliste_Zustand::ablegen(const QString& tag, std::int32_t nr) {
    if (tag != DJ_Liste_Zustand::Tag || !gueltiges_Lied(nr)) return;
    nr_liste_.push_back(nr);
    anzeigen();
}

// Separators shift the rows against nr_liste_: with the rows KL, 0007, KL, 0012, row 3 gives song
// 12, which is wish 1 counted from 0.
std::int32_t Wunschliste_Zustand::Nr(int zeile) const {
    if (zeile < 0 || zeile >= nr_liste2_.size() || nr_liste2_[zeile] == Trennlinie) return 0;
    return nr_liste2_[zeile].toInt();
}

const QString& Wunschliste_Zustand::Kategorie_Zeile(int c) const {
    static const QString leer;
    return c >= 1 && c <= Datenbank::Max_Kategorien ? Kategorie_Zeilen_[std::size_t(c)] : leer;
}

void Wunschliste_Zustand::löschen_Click(int zeile) {
    // The first wish of the song goes, which need not be the line selected.
    if (const std::int32_t n = Nr(zeile); n != 0) Position_löschen(n);
}

void Wunschliste_Zustand::alle_löschen_Click() {
    nr_liste_.clear();
    anzeigen();
}

void Wunschliste_Zustand::sortieren_Click() {
    if (nr_liste_.empty()) return;
    // By category number, wish order kept within one; songs of a category beyond the table's
    // come last, in their order.
    const int anzahl = Datenbank::Anzahl_Kategorien;
    // With 5 categories in use, songs of the categories 3, 0, 1 and 7 get the ranks 3, 6, 1 and 6.
    const auto rang = [anzahl](std::int32_t n) {
        const int c = Kategorie_von(n);
        return c >= 1 && c <= anzahl ? c : anzahl + 1;
    };
    std::stable_sort(nr_liste_.begin(), nr_liste_.end(),
                     [&rang](std::int32_t a, std::int32_t b) { return rang(a) < rang(b); });
    anzeigen();
}

void Wunschliste_Zustand::Kategorie_Linie_Click(bool angekreuzt) {
    Kategorie_Linie_ = angekreuzt;
    anzeigen();
}

void Wunschliste_Zustand::Position_Change(int wert, int zeile) {
    const std::int32_t n = Nr(zeile);
    if (n == 0) return;
    // The row is resolved by song number, so the first wish of a song moves even when a later one
    // is selected. Neighbours are taken from the wishes, not the shown lines: in 7, 12, 9, moving
    // 12 down swaps places 1 and 2 and gives 7, 9, 12. At either end nothing moves.
    const auto p = static_cast<std::size_t>(std::find(nr_liste_.begin(), nr_liste_.end(), n) - nr_liste_.begin());
    std::size_t ziel = p;
    if (wert == 3 && p + 1 < nr_liste_.size()) ziel = p + 1;
    if (wert == 1 && p > 0 && p < nr_liste_.size()) ziel = p - 1;
    if (ziel == p) return;
    std::swap(nr_liste_[p], nr_liste_[ziel]);
    // The moved song's first line is selected again.
    anzeigen(n);
}
