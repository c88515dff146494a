/*
 * Brings albums of another database into the open one in steps. lies must succeed first, as it
 * fills set 1, which the title lines, the choice and the copying then read. Auswahl collects album
 * numbers of set 1, and importiere copies those records into set 0 and reports the range of new
 * numbers. The remaining functions build the list lines and the messages around these steps.
 */
#include "app/albums/album_import.h"

#include "app/core/alben.h"
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/sortedlist.h"

#include <algorithm>

namespace Album_Import {

using Albendaten::Alben;
using Albendaten::Alben_Titel;

namespace {

bool schon_da(const Albendaten::Album& album) {
    // The count is asked afresh on each call, so albums added earlier in the same import are
    // compared too.
    const std::int32_t anzahl = Albendaten::Anzahl(0);
    for (std::int32_t k = 1; k <= anzahl; ++k) {
        const Albendaten::Album& vorhanden = Alben(0, k);
        if (vorhanden.Titel == album.Titel && vorhanden.Interpret == album.Interpret) return true;
    }
    return false;
}

} // namespace

Start lies(const QString& ordner) {
    // Tested before any reading, so set 1 keeps its contents when the open database itself is
    // picked.
    if (ordner == Datenbank::DB_Verzeichnis) return Start::gleiche_Datenbank;
    const QString datei = ordner.isEmpty()
                              ? QString()
                              : Werkzeuge::vorhandene_Datei(ordner, Dateiformat::Dateiname(QStringLiteral("ALB")));
    // An empty folder name skips the file search and ends here as well.
    if (datei.isEmpty()) return Start::keine_Datei;
    if (!Albendaten::lese_Alben_Datei(datei)) return Start::nicht_gelesen;
    // A file that was read properly can still hold no album, which is told apart from a failed
    // read.
    return Albendaten::Anzahl(1) < 1 ? Start::keine_Alben : Start::bereit;
}

QString Meldung(Start start) {
    switch (start) {
    case Start::gleiche_Datenbank:
        return QStringLiteral("Sie können nicht von der aktuellen Datenbank Alben importieren!");
    case Start::keine_Datei: return QStringLiteral("In der gewählten Datenbank existiert keine Alben-Verwaltung!");
    case Start::keine_Alben: return QStringLiteral("Es sind keine Alben in der anderen Datenbank vorhanden!");
    case Start::bereit:
    case Start::nicht_gelesen: break;
    }
    return {};
}

QStringList Albumzeilen(int satz) {
    QStringList zeilen;
    const std::int32_t anzahl = Albendaten::Anzahl(satz);
    for (std::int32_t a = 1; a <= anzahl; ++a) zeilen.append(Albendaten::Anzeigetext(satz, a));
    return zeilen;
}

QStringList Titelzeilen(std::int32_t album) {
    QStringList zeilen;
    // A number outside set 1 gives an empty list, so the records below are read only for an
    // existing album.
    if (album < 1 || album > Albendaten::Anzahl(1)) return zeilen;
    const Albendaten::Album& a = Alben(1, album);
    const int n = Albendaten::Titelzahl(1, album);
    for (int t = 1; t <= n; ++t) {
        const Albendaten::Album_Titel& titel = Alben_Titel(1, album, t);
        zeilen.append(titel.Interpret == a.Interpret ? titel.Titel
                                                     : titel.Interpret + QStringLiteral(" - ") + titel.Titel);
    }
    return zeilen;
}

bool Auswahl::hinzufuegen(std::int32_t album) {
    if (album < 1 || album > Albendaten::Anzahl(1)) return false;
    // A search through the whole choice keeps each number unique, while the vector keeps the order
    // of choosing.
    if (std::find(nummern_.begin(), nummern_.end(), album) != nummern_.end()) return false;
    nummern_.push_back(album);
    return true;
}

void Auswahl::alle() {
    // Emptied first, because the loop adds without looking for duplicates.
    nummern_.clear();
    const std::int32_t anzahl = Albendaten::Anzahl(1);
    for (std::int32_t a = 1; a <= anzahl; ++a) nummern_.push_back(a);
}

void Auswahl::entferne(int zeile) {
    if (zeile < 0 || zeile >= static_cast<int>(nummern_.size())) return;
    nummern_.erase(nummern_.begin() + zeile);
}

QStringList Auswahl::Zeilen() const {
    QStringList zeilen;
    for (const std::int32_t a : nummern_) zeilen.append(Albendaten::Anzeigetext(1, a));
    return zeilen;
}

QString Frage(std::size_t n) {
    return QStringLiteral("Wollen sie ") + QString::number(n) +
           (n == 1 ? QStringLiteral(" Album") : QStringLiteral(" Alben")) + QStringLiteral(" importieren?");
}

Ergebnis importiere(const std::vector<std::int32_t>& nummern) {
    Ergebnis ergebnis;
    ergebnis.vorher = Albendaten::Anzahl(0);
    for (const std::int32_t m : nummern) {
        if (m < 1 || m > Albendaten::Anzahl(1)) continue;
        const Albendaten::Album& quelle = Alben(1, m);
        // Comes before neues_Album, so a duplicate takes up no new place in set 0.
        if (schon_da(quelle)) continue;
        const std::int32_t k = Albendaten::neues_Album();
        if (k == 0) continue;
        // The whole record is copied, title count included; the titles are stored apart and follow
        // one by one.
        Alben(0, k) = quelle;
        const int n = Albendaten::Titelzahl(1, m);
        for (int t = 1; t <= n; ++t) Alben_Titel(0, k, t) = Alben_Titel(1, m, t);
    }
    // Taken from the counts, so skipped albums drop out by themselves: 10 before and 13 after four
    // choices with one duplicate give 3, and the new albums are 11 to 13.
    ergebnis.hinzugefuegt = Albendaten::Anzahl(0) - ergebnis.vorher;
    if (ergebnis.hinzugefuegt > 0) Albendaten::Alben_geändert = true;
    return ergebnis;
}

QString Ergebnis_Meldung(std::int32_t hinzugefuegt) {
    if (hinzugefuegt < 1) return QStringLiteral("Es wurde kein Album hinzugefügt.");
    const bool eins = hinzugefuegt == 1;
    // Singular and plural share the sentence: "n " completes "Es wurde" to "Es wurden", and the
    // last letter makes "diesem" or "diesen".
    return QStringLiteral("Es wurde") +
           (eins ? QStringLiteral(" 1 Album")
                 : QStringLiteral("n ") + QString::number(hinzugefuegt) + QStringLiteral(" Alben")) +
           QStringLiteral(" hinzugefügt.") + forms::CR + forms::CR + QStringLiteral("Soll bei diese") +
           (eins ? QLatin1Char('m') : QLatin1Char('n')) +
           QStringLiteral(" gleich die Datenbank nach Titeln gescannt werden?");
}

std::vector<Wahlzeile> Wahlzeilen() {
    forms::SortedList Sortier_Liste;
    const std::int32_t anzahl = Albendaten::Anzahl(0);
    // The albums are added in the order 1 to n, which is what lets the position be turned back
    // into an album number below.
    for (std::int32_t a = 1; a <= anzahl; ++a) Sortier_Liste.addItem(Albendaten::Anzeigetext(0, a));
    std::vector<Wahlzeile> zeilen;
    // After sorting, index(i) still tells the place at which a line was added, counted from 0, so
    // adding 1 gives the album number.
    zeilen.reserve(static_cast<std::size_t>(Sortier_Liste.count()));
    for (int i = 0; i < Sortier_Liste.count(); ++i)
        zeilen.push_back({Sortier_Liste.item(i), Sortier_Liste.index(i) + 1});
    return zeilen;
}

} // namespace Album_Import
