/*
 * Finds songs that two databases hold in common under different categories and lets the caller
 * settle each difference. lese_Quelle has to end with bereit first: it leaves the source's tables
 * in quelle_ and the category mapping in kat_zuordnung_. vergleiche turns both into eintraege_ and
 * frees the tables, so another run needs another lese_Quelle. The row functions and
 * setze_Kategorie then work on eintraege_, whose song numbers point into the open database's
 * table.
 */
#include "app/exchange/kategorie_vergleich_zustand.h"

#include "app/core/fortschritt.h"
#include "app/core/liederfelder.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/db_hinzufuegen.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <unordered_map>

namespace {

// Title and artist of a song, compared exactly.
struct Namen {
    QString Titel;
    QString Artist;
    bool operator==(const Namen&) const = default;
};
// Hashes the same two fields that operator== compares, so equal names share a hash; a field hashed
// here must also take part in the equality.
struct Namen_Streuung {
    std::size_t operator()(const Namen& n) const noexcept { return qHashMulti(0, n.Titel, n.Artist); }
};
struct Text_Streuung {
    std::size_t operator()(const QString& s) const noexcept { return qHash(s); }
};

} // namespace

const QString Kategorie_vergleich_Zustand::Titel = QStringLiteral("Kategorien vergleichen mit Datenbank");
const QString Kategorie_vergleich_Zustand::Kategorien_ungleich_Meldung =
    QStringLiteral("Die Kategorien der beiden Datenbank sind nicht gleich. Bitte passen sie dies an, bevor sie bei "
                   "den Liedern einen Kategorie-Vergleich durchführen!");
const QString Kategorie_vergleich_Zustand::identisch_Meldung =
    QStringLiteral("Die Kategorien der Lieder sind identisch!");

Kategorie_vergleich_Zustand::Kategorie_vergleich_Zustand() = default;
Kategorie_vergleich_Zustand::~Kategorie_vergleich_Zustand() = default;

Kategorie_vergleich_Zustand::Start Kategorie_vergleich_Zustand::lese_Quelle(const QString& ordner) {
    // The old entries go before any check, so a start that ends early leaves nothing of the
    // previous comparison to act on.
    leeren();
    meldung_.clear();
    if (ordner.isEmpty() || Werkzeuge::gleicher_Ordner(ordner, Datenbank::DB_Verzeichnis)) return Start::beendet;
    const QString pfad =
        Werkzeuge::vorhandene_Datei(Werkzeuge::Pfad_mit_Backslash(ordner), QStringLiteral("MP3_Info.MDB"));
    if (pfad.isEmpty()) return Start::beendet;

    // 5000 songs go on the heap, apart from the open database's tables.
    auto t = std::make_unique<Datenbank::Tabellen>();
    // The tables stay in the local t until every check has passed. After a refused start quelle_
    // is therefore null and vergleiche lists nothing.
    switch (DB_Hinzufuegen::lese_Tabellen_von(pfad, *t)) {
    case DB_Hinzufuegen::Lesen::gelesen: break;
    case DB_Hinzufuegen::Lesen::abgelehnt: return Start::beendet;
    case DB_Hinzufuegen::Lesen::beschaedigt:
        meldung_ = DB_Hinzufuegen::beschaedigt_Meldung(pfad);
        return Start::beschaedigt;
    }

    if (t->Anzahl_Kategorien != Datenbank::Anzahl_Kategorien) {
        meldung_ = Kategorien_ungleich_Meldung;
        return Start::Kategorien_ungleich;
    }
    // The open database's categories by their exact names; the first of equal names counts.
    std::unordered_map<QString, std::uint8_t, Text_Streuung> nach_Namen;
    for (int k = 1; k <= Datenbank::Anzahl_Kategorien; ++k)
        nach_Namen.emplace(Datenbank::Kategorie_Name[static_cast<std::size_t>(k)], static_cast<std::uint8_t>(k));
    // Maps source numbers to numbers here. If the source has Pop, Rock, Jazz as 1 to 3 and the
    // open database has Rock, Pop, Jazz, the result is 1 to 2, 2 to 1 and 3 to 3. Order may
    // differ; slot 0 stays 0.
    std::array<std::uint8_t, Datenbank::Max_Kategorien + 1> zuordnung{};
    int gefunden = 0;
    for (int k = 1; k <= t->Anzahl_Kategorien; ++k) {
        const auto it = nach_Namen.find(t->Kategorie_Name[static_cast<std::size_t>(k)]);
        if (it == nach_Namen.end()) continue;
        zuordnung[static_cast<std::size_t>(k)] = it->second;
        ++gefunden;
    }
    // The counts are equal by now, so falling short means that at least one source name has no
    // namesake here.
    if (gefunden < Datenbank::Anzahl_Kategorien) {
        meldung_ = Kategorien_ungleich_Meldung;
        return Start::Kategorien_ungleich;
    }
    quell_kat_anzahl_ = t->Anzahl_Kategorien;
    kat_zuordnung_ = zuordnung;
    quelle_ = std::move(t);
    return Start::bereit;
}

// Category 0 or a number beyond the source's count gives 0, which vergleiche takes as a song
// without a target.
std::uint8_t Kategorie_vergleich_Zustand::Kat_Zuordnung(int k) const {
    return k >= 1 && k <= quell_kat_anzahl_ ? kat_zuordnung_[static_cast<std::size_t>(k)] : 0;
}

void Kategorie_vergleich_Zustand::vergleiche() {
    eintraege_.clear();
    // The list is then empty just as it is for identical categories, so the caller must go by the
    // result of lese_Quelle, not by leer() alone.
    if (!quelle_) return;
    const Datenbank::Tabellen& q = *quelle_;

    // The open database's songs by title and artist, each key with all its songs in table order.
    std::unordered_map<Namen, std::vector<std::int32_t>, Namen_Streuung> hier;
    // The max keeps a negative count from becoming a huge unsigned size.
    hier.reserve(static_cast<std::size_t>(std::max(Datenbank::Anzahl_Lieder, 0)));
    for (std::int32_t j = 1; j <= Datenbank::Anzahl_Lieder; ++j) {
        const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(j)];
        hier[Namen{lied.Titel, lied.Artist}].push_back(j);
    }

    Fortschritt().setze_Beschreibung(QStringLiteral("Kategorien vergleichen..."));
    for (std::int32_t i = 1; i <= q.Anzahl_Lieder; ++i) {
        const Datenbank::Lied& quelllied = q.Lieder[static_cast<std::size_t>(i)];
        const std::uint8_t ziel = Kat_Zuordnung(quelllied.Kategorie);
        const auto gleiche = ziel == 0 ? hier.end() : hier.find(Namen{quelllied.Titel, quelllied.Artist});
        if (gleiche != hier.end()) {
            for (const std::int32_t j : gleiche->second) {
                const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(j)];
                // The source category is compared in its mapped form: source category 1 mapped to
                // 2 makes an entry for a song here in 3 and none for one in 2. Two source songs of
                // the same names can list one song here twice, and settling one entry leaves the
                // other.
                if (lied.Kategorie != ziel)
                    eintraege_.push_back({j, lied.Artist + QStringLiteral(" - ") + lied.Titel, ziel});
            }
        }
        Fortschritt().anzeigen(Werkzeuge::Prozent(q.Anzahl_Lieder, i));
    }
    // Needed for a source without songs, where the loop never reports.
    Fortschritt().anzeigen(100);
    // The entries hold their own number and text, so nothing refers to the tables any more.
    quelle_.reset();
}

std::int32_t Kategorie_vergleich_Zustand::Lied_Nr(int zeile) const {
    return gueltig(zeile) ? eintraege_[static_cast<std::size_t>(zeile)].Nr : 0;
}

// Category numbers start at 1 and list rows at 0, so category 3 is row 2.
int Kategorie_vergleich_Zustand::Quelle_Zeile(int zeile) const {
    return gueltig(zeile) ? eintraege_[static_cast<std::size_t>(zeile)].Quell_Kategorie - 1 : -1;
}

// Reads the category from the song table, not from the entry, so a change made since the
// comparison shows. A song without a valid category gives -1.
int Kategorie_vergleich_Zustand::Ziel_Zeile(int zeile) const {
    const std::int32_t nr = Lied_Nr(zeile);
    if (nr < 1 || nr > Datenbank::Anzahl_Lieder) return -1;
    const int kategorie = Datenbank::Lieder[static_cast<std::size_t>(nr)].Kategorie;
    return kategorie >= 1 && kategorie <= Datenbank::Anzahl_Kategorien ? kategorie - 1 : -1;
}

Kategorie_vergleich_Zustand::Ergebnis Kategorie_vergleich_Zustand::setze_Kategorie(int zeile, int kategorie) {
    const std::int32_t nr = Lied_Nr(zeile);
    // A row outside the entries yields song 0 and stops here, before eintraege_ is indexed below.
    if (nr < 1 || nr > Datenbank::Anzahl_Lieder || kategorie < 1 || kategorie > Datenbank::Anzahl_Kategorien)
        return {false, gueltig(zeile) ? zeile : -1};
    Liederfelder::setze_Kategorie(nr, static_cast<std::uint8_t>(kategorie));
    if (kategorie != eintraege_[static_cast<std::size_t>(zeile)].Quell_Kategorie) return {false, zeile};
    // With 4 entries, settling row 1 selects row 1 again, where the next entry has moved up;
    // settling row 3 leaves 3 entries and selects row 2.
    eintraege_.erase(eintraege_.begin() + zeile);
    const int rest = static_cast<int>(eintraege_.size());
    return {true, rest == 0 ? -1 : std::min(zeile, rest - 1)};
}

Kategorie_vergleich_Zustand::Ergebnis Kategorie_vergleich_Zustand::uebernimm_Quelle(int zeile) {
    if (!gueltig(zeile)) return {false, -1};
    return setze_Kategorie(zeile, eintraege_[static_cast<std::size_t>(zeile)].Quell_Kategorie);
}

// meldung_ is kept; lese_Quelle clears it itself.
void Kategorie_vergleich_Zustand::leeren() {
    quelle_.reset();
    quell_kat_anzahl_ = 0;
    kat_zuordnung_ = {};
    eintraege_.clear();
}
