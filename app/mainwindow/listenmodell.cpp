/*
 * Holds the numbers behind the list's rows and answers questions about them. One of the fill
 * methods, or setze, replaces nummern_; the row texts, totals and selection are then derived from
 * it on demand. The same numbers mean songs or albums depending on the last fill, so the caller
 * must ask for the matching kind of rows and pass the matching tab.
 */
#include "app/mainwindow/listenmodell.h"

#include "app/core/alben.h"
#include "app/core/datenbank.h"
#include "app/core/werkzeuge.h"

#include <algorithm>

void Listenmodell::fuelle_Lieder(const Listenaufbau::Auswahl& auswahl, const QString& suche) {
    const std::int32_t anzahl = std::min<std::int32_t>(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder);
    // Must come before the loop, which takes both order and entries from schluessel_ for this sort
    // mode and count.
    schluessel_.aktualisiere(Sortiermodus_, anzahl);
    // The keys are upper-cased by the same function, so "abba" finds "ABBA".
    const QString Suchtext = Werkzeuge::Grossbuchstaben(suche);
    nummern_.clear();
    // In the order of all songs, the songs that pass come in their own order.
    for (const std::int32_t i : schluessel_.Reihenfolge()) {
        if (!Listenaufbau::gezeigt(auswahl, Datenbank::Lieder[static_cast<std::size_t>(i)])) continue;
        // The search looks in the key, not in the number behind it.
        if (!Suchtext.isEmpty() &&
            !QStringView(schluessel_.Eintrag(i)).chopped(Sortierschluessel::Nummernbreite).contains(Suchtext))
            continue;
        nummern_.push_back(i);
    }
    Sortier_Liste_.clear();
    // Filled after the filter, so the work list holds the sort entries of the shown songs and no
    // others.
    for (const std::int32_t nr : nummern_) Sortier_Liste_.addItem(schluessel_.Eintrag(nr));
}

void Listenmodell::fuelle_Alben() { nummern_ = Listenaufbau::Albenliste(Sortier_Liste_); }

// 0 can stand for "none" because songs and albums count from 1.
std::int32_t Listenmodell::Nummer(int zeile) const {
    if (zeile < 0 || zeile >= Anzahl()) return 0;
    return nummern_[static_cast<std::size_t>(zeile)];
}

int Listenmodell::Zeile(std::int32_t nr) const {
    const auto it = std::find(nummern_.begin(), nummern_.end(), nr);
    return it == nummern_.end() ? -1 : static_cast<int>(it - nummern_.begin());
}

Listenmodell::Zeilen Listenmodell::Liederzeilen() const {
    Zeilen z;
    z.Texte.reserve(Anzahl());
    for (const std::int32_t nr : nummern_) {
        if (nr < 1 || nr > Datenbank::Max_Lieder) {
            // setze takes numbers unchecked. The empty text keeps row i of Texte in step with row
            // i of nummern_.
            z.Texte << QString();
            continue;
        }
        z.Texte << schluessel_.Zeile(nr, Sortiermodus_);
        z.Summen.addiere(Datenbank::Lieder[static_cast<std::size_t>(nr)]);
    }
    // Set from the row count, as addiere does not count and the empty rows belong to it.
    z.Summen.Anzahl = Anzahl();
    return z;
}

QStringList Listenmodell::Albenzeilen() const {
    QStringList zeilen;
    zeilen.reserve(Anzahl());
    for (const std::int32_t a : nummern_) zeilen << Albendaten::Anzeigetext(0, a);
    return zeilen;
}

std::int32_t Listenmodell::Album_Nr(int tab, int zeile) const {
    if (tab != 1 || !Albendaten::Alben_geladen || Anzahl() < 1) return 0;
    return Nummer(zeile);
}

std::int32_t Listenmodell::Album_Lied_Nr(int tab, int zeile, int titelzeile) const {
    const std::int32_t a = Album_Nr(tab, zeile);
    // Album_Nr answers 0 without a selected album, so a is tested before it is used to look up the
    // album.
    if (a <= 0 || Albendaten::Alben(0, a).Titelzahl < 1 || titelzeile < 0) return 0;
    // Title rows count from 0, titles from 1: row 0 asks for title 1.
    return Albendaten::Lied_von(a, titelzeile + 1);
}

std::int32_t Listenmodell::gewaehltes_Lied(int tab, int zeile, int titelzeile) const {
    switch (tab) {
    case 0: return Nummer(zeile);
    case 1: return Album_Lied_Nr(tab, zeile, titelzeile);
    default: return 0;
    }
}
