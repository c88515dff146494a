/*
 * Works out what the category boxes and scheme buttons do and hands the result back as data,
 * without touching a widget. The box rules answer a sequence of changes that the caller must carry
 * out in order, because setting a box runs its handler and with it nach_Klick again. The scheme
 * functions read and write the tables in Datenbank directly; the object itself holds just the
 * click mode and the rebuild switch.
 */
#include "app/mainwindow/kategorien_zustand.h"

#include "app/core/datenbank.h"

#include <algorithm>

namespace {

bool ist_Schema(int s) { return s >= 1 && s <= Datenbank::Max_Schemas; }

} // namespace

std::optional<Kategorien_Zustand::Schema_Modus> Kategorien_Zustand::Schema_Klick(int s) {
    if (!ist_Schema(s)) return std::nullopt;
    const Schema_Modus modus = Modus_;
    // The chosen mode lasts for one click: after Schema_zuweisen, a click on button 3 answers
    // speichern and the following one anwenden.
    Modus_ = Schema_Modus::anwenden;
    return modus;
}

int Kategorien_Zustand::setze_Schemas_Anzahl(int anzahl) {
    // Limited before the cast to eight bits, where 300 would turn into 44.
    const int n = std::clamp(anzahl, 0, Datenbank::Max_Schemas);
    Datenbank::Schemas_Anzahl = static_cast<std::uint8_t>(n);
    Modus_ = Schema_Modus::anwenden;
    return n;
}

void Kategorien_Zustand::speichere_Schema(int s, const Auswahl& angehakt) {
    Listenaufbau::speichere_Schema(s, angehakt);
}

bool Kategorien_Zustand::beschreibe_Schema(int s, const QString& Text) {
    if (!ist_Schema(s) || Text.isEmpty()) return false;
    Datenbank::Schema_Name[static_cast<std::size_t>(s)] = Text;
    return true;
}

bool Kategorien_Zustand::Schema_vorhanden(int s) { return s >= 1 && s <= Datenbank::Schemas_Anzahl; }

std::vector<Kategorien_Zustand::Menueeintrag> Kategorien_Zustand::Schema_Menue() {
    std::vector<Menueeintrag> eintraege(static_cast<std::size_t>(Datenbank::Max_Schemas) + 1);
    const int n = std::min<int>(Datenbank::Schemas_Anzahl, Datenbank::Max_Schemas);
    for (int s = 1; s <= Datenbank::Max_Schemas; ++s) {
        Menueeintrag& e = eintraege[static_cast<std::size_t>(s)];
        // With no schemes the maximum with 1 keeps entry 1 visible, which then carries "---".
        e.sichtbar = s <= std::max(n, 1);
        if (s <= n) e.Text = Datenbank::Schema_Name[static_cast<std::size_t>(s)];
    }
    if (n == 0) eintraege[1].Text = QStringLiteral("---");
    return eintraege;
}

Kategorien_Zustand::Haken_Folge Kategorien_Zustand::nach_Klick(int Index, bool an) {
    Haken_Folge folge;
    // A cleared box answers nothing, which ends the chain when the changes below run the handler
    // again.
    if (!an) return folge;
    if (Index == 1) {
        for (int k = 2; k <= Datenbank::Max_Kategorien; ++k) folge.push_back({k, false});
    } else {
        folge.push_back({1, false});
    }
    return folge;
}

Kategorien_Zustand::Haken_Folge Kategorien_Zustand::Schema_Haken(int s, int Anzahl_Kategorien) {
    Haken_Folge folge;
    for (int k = 1; k <= Anzahl_Kategorien; ++k) folge.push_back({k, false});
    for (const int k : Listenaufbau::Schema_Kategorien(s)) folge.push_back({k, true});
    return folge;
}

// With 4 categories and Index 3 unticked, boxes 1, 2 and 4 are cleared and then 3 is ticked. With
// 3 ticked, boxes 1, 2 and 4 are ticked, then 1 and 3 cleared.
Kategorien_Zustand::Haken_Folge Kategorien_Zustand::nur_Kategorie(int Index, bool angehakt, int Anzahl_Kategorien) {
    Haken_Folge folge;
    for (int k = 1; k <= Anzahl_Kategorien; ++k)
        if (k != Index) folge.push_back({k, angehakt});
    if (angehakt) {
        folge.push_back({1, false});
        folge.push_back({Index, false});
    } else {
        folge.push_back({Index, true});
    }
    return folge;
}

// Anzahl_Kategorien must not exceed Datenbank::Max_Kategorien, the last index of auswahl.
Kategorien_Zustand::Haken_Folge Kategorien_Zustand::Haken_von(const Auswahl& auswahl, int Anzahl_Kategorien) {
    Haken_Folge folge;
    for (int k = 1; k <= Anzahl_Kategorien; ++k) folge.push_back({k, auswahl[static_cast<std::size_t>(k)]});
    return folge;
}
