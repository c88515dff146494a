/*
 * Compares another database's folder with the open database and copies songs over from it. beginne
 * loads the source tables and sorts their songs into fehlende_ and andere_, or counts them in
 * gleiche_. modus_ decides which of the two lists is shown, and each position passed in refers to
 * that list. kopiere appends one song and drops its entry; alle_hinzufuegen repeats this over the
 * shown list and takes it all back if the files cannot be secured on the disk. Positions shift
 * when an entry goes, so a caller must not keep them across a change.
 */
#include "app/exchange/live_abgleich_zustand.h"

#include "app/core/cshfileop.h"
#include "app/core/doppelte_suche.h"
#include "app/core/fortschritt.h"
#include "app/core/ignorieren.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/liedaenderung.h"
#include "app/core/liederfelder.h"
#include "app/core/werkzeuge.h"
#include "app/exchange/lied_abgleich.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "app/maintenance/lieder_kopieren.h"
#include "app/maintenance/stapel.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

using forms::CR;

const QString Titel_Abgleich = QStringLiteral("Live abgleich mit Datenbank");
const QString Titel_Hinzufuegen = QStringLiteral("Lied hinzufügen");

void Meldung(const QString& text) { forms::MsgBox(text, forms::vbInformation, Titel_Abgleich); }

// The category asked for song nr; no answer means category 1.
std::uint8_t gefragt(const Live_Abgleich_Zustand::Frage& frage, std::int32_t nr) {
    // 0 stands for no answer here.
    const std::uint8_t k = Kategorien_Abbildung::frage_nach(frage, nr);
    return k == 0 ? std::uint8_t{1} : k;
}

} // namespace

Live_Abgleich_Zustand::Live_Abgleich_Zustand() = default;
Live_Abgleich_Zustand::~Live_Abgleich_Zustand() = default;

// Every result but gelistet leaves the object empty: the early checks return before a member is
// filled, the later exits call leeren first.
Live_Abgleich_Zustand::Start Live_Abgleich_Zustand::beginne(const QString& ordner) {
    leeren();
    // The trailing backslash matters later too, as Quelldatei puts the file name straight behind
    // quelle_.
    const QString quelle = Werkzeuge::Pfad_mit_Backslash(ordner);
    if (Werkzeuge::gleicher_Ordner(quelle, Datenbank::DB_Verzeichnis)) {
        Meldung(QStringLiteral("Sie können nicht die Datenbank mit sich selbst vergleichen!"));
        return Start::abgebrochen;
    }
    const QString datei = Werkzeuge::vorhandene_Datei(quelle, QStringLiteral("MP3_Info.MDB"));
    if (datei.isEmpty()) {
        Meldung(QStringLiteral("In dem angegebenem Verzeichnis existiert keine Soravel!"));
        return Start::abgebrochen;
    }
    // Read into a local pointer, so that a refused or damaged file never reaches tabellen_.
    auto tabellen = std::make_unique<Datenbank::Tabellen>();
    switch (DB_Hinzufuegen::lese_Tabellen_von(datei, *tabellen)) {
    case DB_Hinzufuegen::Lesen::gelesen: break;
    case DB_Hinzufuegen::Lesen::abgelehnt:
        Meldung(QStringLiteral("Es ist ein Fehler beim öffnen der Soravel aufgetreten."));
        return Start::abgebrochen;
    case DB_Hinzufuegen::Lesen::beschaedigt:
        Meldung(DB_Hinzufuegen::beschaedigt_Meldung(datei));
        return Start::abgebrochen;
    }

    // The ignore list counts only when it could be read and holds something.
    const bool Liste_gelesen = Ignorieren::lade_Ignorieren_Liste();
    // A set of title and artist pairs turns the check of each source song into one lookup. It
    // stays empty when the list could not be read, and then no song is ignored.
    QSet<std::pair<QString, QString>> ignoriert;
    if (Liste_gelesen)
        for (std::int32_t k = 1; k <= std::min(Ignorieren::Ignorieren_Anzahl, Ignorieren::Max_Eintraege); ++k) {
            const Ignorieren::Eintrag& e = Ignorieren::Ignorieren_Liste[static_cast<std::size_t>(k)];
            ignoriert.insert({e.Titel, e.Artist});
        }

    quelle_ = quelle;
    tabellen_ = std::move(tabellen);
    // Slot 0 is no category, so the names are taken from slot 1 on: a count of 3 copies slots 1 to
    // 3. The min keeps the range inside the array whatever count the file gave.
    kategorien_.init(QStringList(tabellen_->Kategorie_Name.begin() + 1,
                                 tabellen_->Kategorie_Name.begin() + 1 +
                                     std::min<int>(tabellen_->Anzahl_Kategorien, Datenbank::Max_Kategorien)));

    const std::int32_t hier = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    // Must be declared before bestand, which keeps a reference to it.
    const Lied_Abgleich::Dateidaten daten =
        Doppelte_Suche::lese_Datei_Daten(hier, QStringLiteral("Erstellungsdatum der MP3-Dateien einlesen..."));
    // At the end of the session the comparison stops and lists nothing; it has changed nothing.
    const auto abgebrochen = [this] {
        leeren();
        return Start::abgebrochen;
    };
    if (forms::shuttingDown()) return abgebrochen();
    const Lied_Abgleich::Bestand bestand(Datenbank::Lieder, hier, daten);

    const std::int32_t anzahl = std::clamp<std::int32_t>(tabellen_->Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    Arbeitsfortschritt arbeit(QStringLiteral("Datenbanken vergleichen..."), anzahl);
    const rt::DateTime ohne_Datei = Lied_Abgleich::Datum_ohne_Datei();
    const rt::FolderFiles dateien(quelle_);
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        const Datenbank::Lied& lied = tabellen_->Lieder[static_cast<std::size_t>(i)];
        // The file name comes from the song number, so table slot i and file i describe the same
        // song.
        const rt::DateTime datum = dateien.modificationTime(Lied_Dienste::Lied_Dateiname(i)).value_or(ohne_Datei);
        Lied_Abgleich::Ergebnis ergebnis = bestand.finde(lied.Titel, lied.Artist, lied.Dateigröße, datum).ergebnis;
        // An ignored song is scored as identical: it appears in neither list and raises gleiche_.
        // A song that is identical anyway skips the lookup.
        if (ergebnis != Lied_Abgleich::Ergebnis::gleich && ignoriert.contains({lied.Titel, lied.Artist}))
            ergebnis = Lied_Abgleich::Ergebnis::gleich;
        const Eintrag eintrag{i, lied.Artist + QStringLiteral(" - ") + lied.Titel};
        switch (ergebnis) {
        case Lied_Abgleich::Ergebnis::fehlt: fehlende_.push_back(eintrag); break;
        case Lied_Abgleich::Ergebnis::geaendert: andere_.push_back(eintrag); break;
        case Lied_Abgleich::Ergebnis::gleich: ++gleiche_; break;
        }
        // A partly filled list would pass for the whole result, so a stop throws it away.
        if (!arbeit.weiter(i)) return abgebrochen();
    }

    // Ignored songs count here: of 10 source songs, 8 identical and 2 ignored give 10, and the
    // databases are reported as identical. A source without songs ends here as well, with 0 equal
    // to 0.
    if (gleiche_ == anzahl) {
        Meldung(QStringLiteral("Die beiden Datenbanken scheinen identisch zu seien."));
        leeren();
        return Start::identisch;
    }
    modus_ = 1;
    return Start::gelistet;
}

// Lists and tables have to go together, because kopiere looks up an entry's category in tabellen_
// by its number.
void Live_Abgleich_Zustand::leeren() {
    quelle_.clear();
    tabellen_.reset();
    fehlende_.clear();
    andere_.clear();
    gleiche_ = 0;
    modus_ = 1;
    kategorien_.init({});
}

// Other values change nothing, so modus_ stays 1 or 2 and Liste need only test for 2.
void Live_Abgleich_Zustand::zeige(int modus) {
    if (modus == 1 || modus == 2) modus_ = modus;
}

const std::vector<Live_Abgleich_Zustand::Eintrag>& Live_Abgleich_Zustand::Liste() const {
    return modus_ == 2 ? andere_ : fehlende_;
}

// The writable counterpart of Liste. Both must pick the same list, or entferne would drop another
// entry than the one kopiere has copied.
std::vector<Live_Abgleich_Zustand::Eintrag>& Live_Abgleich_Zustand::gezeigte() {
    return modus_ == 2 ? andere_ : fehlende_;
}

QStringList Live_Abgleich_Zustand::Zeilen() const {
    QStringList zeilen;
    for (const Eintrag& e : Liste()) zeilen << e.Text;
    return zeilen;
}

// An empty result marks a position outside the shown list; kopiere, ignoriere and Info rely on it
// as their range check. The file follows the entry's song number, not its row: row 0 holding song
// 17 gives the file of song 17.
QString Live_Abgleich_Zustand::Quelldatei(int position) const {
    if (position < 0 || position >= static_cast<int>(Liste().size())) return {};
    return quelle_ + Lied_Dienste::Lied_Dateiname(Liste()[static_cast<std::size_t>(position)].Nr);
}

// A single copy gets a file operation of its own, while alle_hinzufuegen passes in the one of its
// Stapel.
Live_Abgleich_Zustand::Kopierergebnis Live_Abgleich_Zustand::kopiere_Lied_aus_Quelle(int position, const Frage& frage,
                                                                                     QWidget* besitzer) {
    CSHFileOp op;
    op.ParentWnd = besitzer;
    return kopiere(position, frage, op);
}

// The order of steps protects the song table: everything that can refuse or fail comes first, then
// the file is transferred, and only then does the table grow.
Live_Abgleich_Zustand::Kopierergebnis Live_Abgleich_Zustand::kopiere(int position, const Frage& frage, CSHFileOp& op) {
    const QString quelle = Quelldatei(position);
    if (quelle.isEmpty()) return {};
    const Lied_Eintrag::Aufnahme laeuft;
    // The new song is told once it has its category.
    const Liedaenderung::Sammlung einmal;
    // A copy, so that number and text do not depend on the list, from which entferne removes the
    // entry further down.
    const Eintrag eintrag = Liste()[static_cast<std::size_t>(position)];

    if (Datenbank::Anzahl_Lieder >= Datenbank::Max_Lieder) {
        forms::MsgBox(QStringLiteral("Die Datenbank ist voll! Es können maximal ") +
                          QString::number(Datenbank::Max_Lieder) + QStringLiteral(" Lieder in einer Datenbank sein!"),
                      forms::vbInformation, Titel_Hinzufuegen);
        return {Kopie::voll, 0};
    }
    if (!Lied_Eintrag::Ordner_da(Titel_Hinzufuegen)) return {Kopie::kein_Ordner, 0};
    const std::int64_t laenge = Werkzeuge::Datei_Laenge(quelle);
    // A negative length means that the source file could not be measured; it is reported like a
    // failed transfer.
    if (laenge < 0) {
        Lieder_Kopieren::melde_Uebertragungsfehler(quelle, false);
        return {Kopie::fehlgeschlagen, 0};
    }
    // The length is in bytes and the free space is compared in kilobytes: 5242880 bytes count as
    // 5120. Dividing as double keeps the fraction, so 1025 bytes count as a little more than 1.
    // The question appears only when space looks short, and Yes carries on with the copy.
    if (static_cast<double>(laenge) / 1024.0 >
            static_cast<double>(Werkzeuge::freier_Speicher(Datenbank::DB_Verzeichnis)) &&
        forms::MsgBox(
            QStringLiteral("Es ist eventuell nicht genügend Platz auf dem Ziellaufwerk vorhanden, um das Lied") + CR +
                CR + eintrag.Text + CR + CR + QStringLiteral("zu kopieren.") + CR + CR +
                QStringLiteral("Soll trotzdem versucht werden das Lied hinzuzufügen?"),
            forms::vbYesNo | forms::vbQuestion, Titel_Hinzufuegen) != forms::vbYes)
        return {Kopie::abgelehnt, 0};

    // With 250 songs here, the copy takes the file name of song 251.
    const QString ziel = Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(Datenbank::Anzahl_Lieder + 1);
    // A file that a killed run left at the next number is the program's own and goes unasked.
    if (!Lied_Eintrag::mache_Nummer_frei(Datenbank::Anzahl_Lieder + 1)) {
        Lieder_Kopieren::melde_Uebertragungsfehler(quelle, false);
        return {Kopie::fehlgeschlagen, 0};
    }
    // Returning here keeps a song out of the table when its file did not arrive.
    if (!Lieder_Kopieren::uebertrage(op, quelle, ziel, laenge, false)) return {Kopie::fehlgeschlagen, 0};

    // Looked up with the song's number in the source, since its category is numbered by the
    // source. A result of 0 means that no category here is settled for it; the song is then
    // appended with 0 for the time being.
    const std::uint8_t kategorie = kategorien_.Ziel(tabellen_->Lieder[static_cast<std::size_t>(eintrag.Nr)].Kategorie);
    const std::int32_t nr = Lied_Eintrag::haenge_an(kategorie);
    // The entry goes before any question, so that the list is right while the question waits.
    entferne(position);
    // An empty frage leaves the 0 in place. alle_hinzufuegen uses this to collect such songs and
    // ask about them at the end.
    if (kategorie == 0 && frage) Liederfelder::setze_Kategorie(nr, gefragt(frage, nr));
    return {Kopie::kopiert, nr};
}

bool Live_Abgleich_Zustand::alle_hinzufuegen_bestaetigt() const {
    const auto n = static_cast<std::int64_t>(Liste().size());
    // With nothing listed the answer is no, without a question.
    if (n < 1) return false;
    return forms::MsgBox(QStringLiteral("Wollen sie wirklich alle ") + QString::number(n) + QLatin1Char(' ') +
                             (n == 1 ? QStringLiteral("Lied") : QStringLiteral("Lieder")) +
                             QStringLiteral(" hinzufügen?"),
                         forms::vbYesNo | forms::vbQuestion, QStringLiteral("Lieder hinzufügen")) == forms::vbYes;
}

std::int32_t Live_Abgleich_Zustand::alle_hinzufuegen(const Frage& frage, QWidget* besitzer) {
    // No save can name the new songs before their files are on the disk: the tables are not saved
    // while this runs.
    const Lied_Eintrag::Aufnahme laeuft;
    // The songs are told once, when the pass is whole: all of them with their categories, or none.
    const Liedaenderung::Sammlung einmal;
    // Fixed before the loop, because the list shrinks with each song taken; this way each listed
    // entry is tried at most once.
    const auto anzahl = static_cast<std::int64_t>(Liste().size());
    // The old song count and copies of both lists are what the pass is taken back to if securing
    // the files fails.
    const std::int32_t m0 = Datenbank::Anzahl_Lieder;
    const std::vector<Eintrag> vorher_fehlende = fehlende_;
    const std::vector<Eintrag> vorher_andere = andere_;
    Stapel stapel(besitzer, false);
    stapel.Ordner(Datenbank::DB_Verzeichnis);
    std::vector<std::int32_t> zu_fragen;
    std::int32_t genommen = 0;
    // Moves on only past entries that stay. With A, B, C listed and B failing, A is copied from 0
    // and goes, B fails at 0, and C is then copied from 1, which leaves B in the list.
    int position = 0;
    Arbeitsfortschritt arbeit(QStringLiteral("Lieder hinzufügen..."), anzahl);
    for (std::int64_t k = 1; k <= anzahl; ++k) {
        // No question function is passed, so category questions do not interrupt the pass.
        const Kopierergebnis ergebnis = kopiere(position, {}, stapel.Kopie());
        if (ergebnis.kopie == Kopie::kopiert) {
            ++genommen;
            if (Datenbank::Lieder[static_cast<std::size_t>(ergebnis.nr)].Kategorie == 0)
                zu_fragen.push_back(ergebnis.nr);
        } else {
            // It stays listed; the pass goes on with the next one.
            ++position;
        }
        // A full database or a missing folder would stop each further song too, whereas a failed
        // or declined copy concerns just that one.
        if (ergebnis.kopie == Kopie::voll || ergebnis.kopie == Kopie::kein_Ordner) break;
        // At the end of the session nothing new is started; what was taken is kept.
        if (!arbeit.weiter(k)) break;
    }
    // Secured once for the whole pass, and not at all when nothing was taken.
    if (genommen > 0 && !stapel.sichere()) {
        forms::MsgBox(QStringLiteral("Die neuen Lieder konnten nicht vollständig auf den Datenträger geschrieben "
                                     "werden!") +
                          CR + CR + QStringLiteral("Es wurde kein Lied hinzugefügt."),
                      forms::vbInformation, QStringLiteral("Lieder hinzufügen"));
        // The files must go before the count is reset, as the loop runs up to the current count:
        // with m0 at 250 and 3 songs taken it removes the files of 251 to 253.
        for (std::int32_t nr = m0 + 1; nr <= Datenbank::Anzahl_Lieder; ++nr)
            QFile::remove(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(nr));
        Datenbank::Anzahl_Lieder = m0;
        // With the entries back in their lists, the songs can be added in another attempt.
        fehlende_ = vorher_fehlende;
        andere_ = vorher_andere;
        return 0;
    }
    // Asked only after the files are secured, so no one answers for songs that are then taken
    // back. The numbers are still right, since the pass only appends.
    for (const std::int32_t nr : zu_fragen) Liederfelder::setze_Kategorie(nr, gefragt(frage, nr));
    return genommen;
}

// Returns the position to select next: of 5 entries, removing 1 gives 1 and removing 4 gives 3. No
// value means that the position was invalid or that the list is now empty.
std::optional<int> Live_Abgleich_Zustand::entferne(int position) {
    std::vector<Eintrag>& liste = gezeigte();
    if (position < 0 || position >= static_cast<int>(liste.size())) return std::nullopt;
    liste.erase(liste.begin() + position);
    if (liste.empty()) return std::nullopt;
    return std::min(position, static_cast<int>(liste.size()) - 1);
}

// auswahl is written only when true is returned. After false, for a bad position or an ignore list
// that could not be loaded, the entry stays listed.
bool Live_Abgleich_Zustand::ignoriere(int position, std::optional<int>& auswahl) {
    const QString quelle = Quelldatei(position);
    if (quelle.isEmpty()) return false;
    if (!Ignorieren::lade_Ignorieren_Liste()) return false;
    if (const std::int32_t nr = Ignorieren::ignoriere_Lied(); nr > 0) {
        Ignorieren::Eintrag& e = Ignorieren::Ignorieren_Liste[static_cast<std::size_t>(nr)];
        Lied_Dienste::lese_MP3_Tag(quelle, e.Titel, e.Artist);
        Ignorieren::Ignorieren_geändert = true;
    }
    // Removed from the shown list only; the source's own files and tables are not touched.
    auswahl = entferne(position);
    return true;
}

// Title and artist come from the file's tag, so they can differ from the row's text, which beginne
// built from the source's table.
QString Live_Abgleich_Zustand::Info(int position) const {
    const QString quelle = Quelldatei(position);
    if (quelle.isEmpty()) return {};
    QString titel, artist;
    Lied_Dienste::lese_MP3_Tag(quelle, titel, artist);
    // A file that cannot be measured has a negative length and shows as 0. The division rounds
    // down, so 2047 bytes show as 1.
    const std::int64_t kilobytes = std::max<std::int64_t>(Werkzeuge::Datei_Laenge(quelle), 0) / 1024;
    return QStringLiteral("Titel: ") + titel + CR + QStringLiteral("Artist: ") + artist + CR +
           QStringLiteral("Dateigröße: ") + QString::number(kilobytes) + QStringLiteral(" kBytes") + CR +
           QStringLiteral("Dateiname: ") + quelle;
}
