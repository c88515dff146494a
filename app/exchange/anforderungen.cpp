/*
 * Collects requests from a comparison result and writes them to a file. The index given to
 * anfordern refers to the list shown at that moment, which zeige selects. Requests stay when the
 * shown list changes; neu and leeren drop them. angeforderte_ and texte_ run in parallel, and
 * angefordert_ holds the same numbers as a set against duplicates, so the three must change
 * together.
 */
#include "app/exchange/anforderungen.h"

#include "app/exchange/lied_abgleich.h"
#include "app/maintenance/aufnahme_quellen.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"

#include <algorithm>

namespace {

const QString Titel = QStringLiteral("Anforderungsdatei erstellen");

} // namespace

void Anforderungen::neu(Vergleichsdatei::Ergebnis ergebnis) {
    // Old requests are positions in the previous comparison file and would mean other songs in the
    // new one.
    leeren();
    ergebnis_ = std::move(ergebnis);
}

void Anforderungen::leeren() {
    ergebnis_ = {};
    gezeigt_ = 1;
    keine_Anfordern();
}

void Anforderungen::zeige(int liste) { gezeigt_ = liste == 2 ? 2 : 1; }

const std::vector<QString>& Anforderungen::gezeigte() const {
    return gezeigt_ == 2 ? ergebnis_.andere : ergebnis_.fehlende;
}

QStringList Anforderungen::gezeigte_Texte() const {
    QStringList texte;
    texte.reserve(static_cast<qsizetype>(gezeigte().size()));
    for (const QString& eintrag : gezeigte()) texte.append(Lied_Abgleich::Anzeige(eintrag));
    return texte;
}

bool Anforderungen::anfordern(int index) {
    const std::vector<QString>& liste = gezeigte();
    if (index < 0 || static_cast<std::size_t>(index) >= liste.size()) return false;
    const QString& eintrag = liste[static_cast<std::size_t>(index)];
    const std::int32_t nr = Lied_Abgleich::Nummer(eintrag);
    // The insertion is also the test: it fails for a number already in the set, whichever of the
    // two lists it was requested from.
    if (!angefordert_.insert(nr).second) return false;
    angeforderte_.push_back(nr);
    texte_.append(Lied_Abgleich::Anzeige(eintrag));
    return true;
}

void Anforderungen::alle_anfordern() {
    const auto n = static_cast<int>(gezeigte().size());
    for (int i = 0; i < n; ++i) anfordern(i);
}

int Anforderungen::nicht_anfordern(int p) {
    if (p < 0 || static_cast<std::size_t>(p) >= angeforderte_.size()) return -1;
    // The number is read from the vector here, so the set has to be updated before the vector
    // loses the entry.
    angefordert_.erase(angeforderte_[static_cast<std::size_t>(p)]);
    angeforderte_.erase(angeforderte_.begin() + p);
    texte_.removeAt(p);
    if (angeforderte_.empty()) return -1;
    // Of four requests, withdrawing p = 3 leaves three and answers 2; withdrawing p = 1 answers 1,
    // where the next request has moved up.
    return std::min(p, static_cast<int>(angeforderte_.size()) - 1);
}

void Anforderungen::keine_Anfordern() {
    angeforderte_.clear();
    texte_.clear();
    angefordert_.clear();
}

QByteArray Anforderungen::Inhalt() const { return Anforderungsdatei::Inhalt(angeforderte_); }

bool Anforderungen::Anforderungsdatei_erstellen(QWidget* besitzer) const {
    if (angeforderte_.empty()) {
        forms::MsgBox(QStringLiteral("Es sind keine Lieder angefordert!"), forms::vbInformation, Titel);
        return false;
    }
    const QString pfad = Vergleichsdatei::Speicherziel(
        besitzer, QStringLiteral("Datenbank-Anforderungsdatei (*.MAD)|*.MAD| Alle Dateien (*.*) |*.*"),
        Vergleichsdatei::Frage_ueberschreiben(), Titel);
    if (pfad.isEmpty()) return false;
    if (!rt::writeFileSafely(pfad, Inhalt())) {
        forms::MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben der Anforderungsdatei aufgetreten!"),
                      forms::vbInformation, Titel);
        return false;
    }
    return true;
}
