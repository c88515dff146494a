#include "app/dj/dj_liste_zustand.h"

#include "app/core/datenbank.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/sortedlist.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace {

bool gueltiges_Lied(std::int32_t nr) { return nr >= 1 && nr <= Datenbank::Anzahl_Lieder; }

// The boxes that stand for a category of the table.
int Boxen() { return std::min<int>(Datenbank::Anzahl_Kategorien, DJ_Liste_Zustand::Kategorien_Anzahl); }

} // namespace

DJ_Liste_Zustand::DJ_Liste_Zustand(Anzeige& anzeige, forms::SortedList& sortier_liste)
    : anzeige_(anzeige), sortier_liste_(sortier_liste) {}

QStringList DJ_Liste_Zustand::Kategorie_Namen() {
    QStringList namen;
    for (int c = 1; c <= Boxen(); ++c) namen << Datenbank::Kategorie_Name[static_cast<std::size_t>(c)];
    return namen;
}

QStringList DJ_Liste_Zustand::Schema_Namen() {
    QStringList namen;
    const int n = std::min<int>(Datenbank::Schemas_Anzahl, Datenbank::Max_Schemas);
    for (int s = 1; s <= n; ++s) namen << Datenbank::Schema_Name[static_cast<std::size_t>(s)];
    return namen;
}

void DJ_Liste_Zustand::laden() {
    Kat_.fill(false);
    for (int c = 1; c <= Kategorien_Anzahl; ++c) anzeige_.Kategorie_zeigen(c, false);
    Kat_Reaktion_ = true;
    suche_.clear();
    Kat_[1] = true;
    anzeige_.Kategorie_zeigen(1, true);
    Kat_Click(1, true);
}

bool DJ_Liste_Zustand::Kategorie(int c) const { return c >= 1 && c <= Kategorien_Anzahl && Kat_[std::size_t(c)]; }

void DJ_Liste_Zustand::Kat_Click(int c, bool angekreuzt) {
    // Only the boxes of the table's categories can be ticked; box 1 stands for every song even
    // in a table without categories.
    if (c < 1 || (c > 1 && c > Boxen())) return;
    Kat_[std::size_t(c)] = angekreuzt;
    // Box 1 (all categories) and the others exclude each other; a box changed here runs this
    // handler too, with its own rebuild.
    if (c == 1 && angekreuzt) {
        for (int k = 2; k <= Boxen(); ++k) {
            if (!Kat_[std::size_t(k)]) continue;
            Kat_[std::size_t(k)] = false;
            anzeige_.Kategorie_zeigen(k, false);
            Kat_Click(k, false);
        }
    } else if (c != 1 && angekreuzt && Kat_[1]) {
        Kat_[1] = false;
        anzeige_.Kategorie_zeigen(1, false);
        Kat_Click(1, false);
    }
    if (Kat_Reaktion_) aufbauen();
}

void DJ_Liste_Zustand::KatSchema_Click(int zeile) {
    const int s = zeile + 1;
    if (s < 1 || s > std::min<int>(Datenbank::Schemas_Anzahl, Datenbank::Max_Schemas)) return;
    {
        const QScopedValueRollback still(Kat_Reaktion_, false);
        // Box 1 unticks the others; ticked already, it has none ticked beside it.
        if (!Kat_[1]) {
            Kat_[1] = true;
            anzeige_.Kategorie_zeigen(1, true);
            Kat_Click(1, true);
        }
        const int anzahl = std::min<int>(Datenbank::Schema_Anzahl[std::size_t(s)], Datenbank::Max_Schema_Kategorien);
        for (int j = 1; j <= anzahl; ++j) {
            const int c = Datenbank::Schema_Kategorie[std::size_t(j)][std::size_t(s)];
            if (c < 1 || c > Boxen() || Kat_[std::size_t(c)]) continue;
            Kat_[std::size_t(c)] = true;
            anzeige_.Kategorie_zeigen(c, true);
            Kat_Click(c, true);
        }
    }
    aufbauen();
}

void DJ_Liste_Zustand::Schnellsuche_Change(const QString& text) {
    suche_ = text;
    aufbauen();
}

std::int32_t DJ_Liste_Zustand::Nr(int index) const {
    return index >= 0 && index < Anzahl() ? nummern_[std::size_t(index)] : 0;
}

void DJ_Liste_Zustand::aufbauen() {
    zeilen_.clear();
    nummern_.clear();
    sortier_liste_.clear();
    const QString q = Werkzeuge::Grossbuchstaben(suche_);
    const bool alle = Kat_[1];
    std::vector<std::int32_t> gefunden;
    for (std::int32_t n = 1; n <= Datenbank::Anzahl_Lieder; ++n) {
        const Datenbank::Lied& lied = Datenbank::Lieder[std::size_t(n)];
        // A song whose category has no box counts as not ticked.
        if (!alle && !Kategorie(lied.Kategorie)) continue;
        QString k = Werkzeuge::Grossbuchstaben(lied.Artist + lied.Titel);
        if (!k.contains(q)) continue;
        sortier_liste_.addItem(k + Werkzeuge::fuehrende_Nullen(n, 8));
        gefunden.push_back(n);
    }
    // The sorted list gives the order; the place each entry was added at gives its song.
    for (int i = 0; i < sortier_liste_.count(); ++i) {
        const std::int32_t n = gefunden[std::size_t(sortier_liste_.index(i))];
        if (!gueltiges_Lied(n)) continue;
        nummern_.push_back(n);
        const Datenbank::Lied& lied = Datenbank::Lieder[std::size_t(n)];
        zeilen_ << lied.Artist + QStringLiteral(" - ") + lied.Titel;
    }
    anzeige_.Liste_zeigen(zeilen_);
}
