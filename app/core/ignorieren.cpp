/*
 * Holds pairs of artist and title in memory and moves them between there and a list file in the
 * database folder. Loading locates the file, checks its header and parses the entries into a local
 * list, which replaces the shared one only after a complete read. Ignorieren_geladen spares
 * lade_Ignorieren_Liste a second read, and Ignorieren_geändert marks a list that is due to be
 * written. Listendatei is told of each list that was read or newly made, since writing goes
 * through it.
 */
#include "app/core/ignorieren.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/kopfpruefung.h"
#include "platform/forms/msgbox.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace Ignorieren {

std::int32_t Ignorieren_Anzahl = 0;
// Entries count from 1 and slot 0 stays unused, hence the one extra element.
std::vector<Eintrag> Ignorieren_Liste(Max_Eintraege + 1);
bool Ignorieren_geladen = false;
bool Ignorieren_geändert = false;

using namespace forms;

namespace {

Dateiformat::Datendatei Listendatei(QStringLiteral("LIL"));

const Kopfpruefung::Listenart Listenkopf{
    QStringLiteral("Datenbank Ignorieren-Liste"),
    QStringLiteral("Die Ignorieren-Liste ("),
    QStringLiteral("Die Ignorieren-Liste ist von einer anderen Programmversion."),
    QStringLiteral("Soll die Ignorieren-Liste geöffnet und konvertiert werden?"),
    QStringLiteral("Es ist ein Fehler beim öffnen der Ignorieren-Liste aufgetreten!"),
    10,
};

// The count and the entries after the header; false unless the entries end with the file.
bool lese_Eintraege(rt::LineReader& datei, std::int32_t& anzahl, std::vector<Eintrag>& liste) {
    // A negative count is taken as an empty list.
    anzahl = static_cast<std::int32_t>(
        std::max<std::int64_t>(datei.readInteger(std::numeric_limits<std::int32_t>::min(), Max_Eintraege), 0));
    for (std::int32_t i = 1; i <= anzahl && !datei.failed(); ++i) {
        liste[i].Artist = datei.readLine();
        liste[i].Titel = datei.readLine();
    }
    return !datei.failed() && datei.onlyBlankLinesLeft();
}

// The trial read handed to finde_lesbar: it parses into a throwaway list, so testing a file leaves
// the list in memory as it is.
bool Liste_lesbar(rt::LineReader& datei) {
    std::int32_t anzahl = 0;
    std::vector<Eintrag> liste(Max_Eintraege + 1);
    return lese_Eintraege(datei, anzahl, liste);
}

// After a refused header or a broken entry, the count and list in memory stay as they were; only
// Ignorieren_geändert may have been set by the header check.
bool lese(const Dateiformat::Fundort& fundort) {
    rt::LineReader datei;
    if (!pruefe_Ignorieren_Dateiversion(fundort.pfad, datei)) return false;
    std::int32_t anzahl = 0;
    std::vector<Eintrag> liste(Max_Eintraege + 1);
    if (!lese_Eintraege(datei, anzahl, liste)) {
        MsgBox(Dateiformat::mit_Datei(QStringLiteral("Es ist ein Fehler beim lesen der Ignorieren-Liste aufgetreten!"),
                                      fundort.pfad),
               vbInformation, QStringLiteral("Ignorieren-Liste lesen"));
        return false;
    }
    Ignorieren_Anzahl = anzahl;
    std::swap(Ignorieren_Liste, liste);
    Listendatei.gelesen(fundort, Datenbank::DB_Verzeichnis);
    return true;
}

} // namespace

bool pruefe_Ignorieren_Dateiversion(const QString& pfad, rt::LineReader& datei) {
    const Kopfpruefung::Kopf kopf = Kopfpruefung::pruefe_Listenkopf(pfad, datei, Listenkopf);
    // Marking the list as changed lets the next save write it with the current version in its
    // header.
    if (kopf == Kopfpruefung::Kopf::nach_Frage) Ignorieren_geändert = true;
    return kopf != Kopfpruefung::Kopf::abgelehnt;
}

bool lese_Ignorieren_Liste() {
    const Dateiformat::Fundort fundort = Listendatei.finde_lesbar(
        Datenbank::DB_Verzeichnis, Listenkopf.Kennung, Liste_lesbar, QStringLiteral("Ignorieren-Liste lesen"));
    // This test has to come before the branch for a missing file, or a refused list would be
    // replaced by an empty one.
    if (fundort.abgelehnt) return false;
    if (!fundort.pfad.isEmpty()) {
        if (!lese(fundort)) return false;
        Ignorieren_geladen = true;
        return true;
    }
    Ignorieren_Anzahl = 0;
    Ignorieren_Liste.assign(Max_Eintraege + 1, Eintrag{});
    // Names the folder before the write below, which saves through Listendatei.
    Listendatei.angelegt(Datenbank::DB_Verzeichnis);
    // If the write fails, the list counts as not loaded, and the next lade_Ignorieren_Liste tries
    // again.
    Ignorieren_geladen = schreibe_Ignorieren_Liste();
    return Ignorieren_geladen;
}

bool lade_Ignorieren_Liste() { return Ignorieren_geladen || lese_Ignorieren_Liste(); }

bool schreibe_Ignorieren_Liste() {
    // The count can be changed from outside, so it is limited here to keep the loop within the
    // list.
    const std::int32_t anzahl = std::clamp<std::int32_t>(Ignorieren_Anzahl, 0, Max_Eintraege);
    rt::LineWriter datei;
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(Dateiformat::Programmversion);
    datei.printLine(Listenkopf.Kennung);
    datei.printNumber(anzahl);
    for (std::int32_t i = 1; i <= anzahl; ++i) {
        // Artist goes before title, the order in which lese_Eintraege reads them back.
        datei.printLine(Ignorieren_Liste[i].Artist);
        datei.printLine(Ignorieren_Liste[i].Titel);
    }
    const QString& ordner = Datenbank::DB_Verzeichnis;
    if (!Listendatei.speichere(ordner, datei)) {
        MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben der Ignorieren-Liste aufgetreten!"), vbInformation,
               QStringLiteral("Ignorieren-Liste schreiben"));
        return false;
    }
    return true;
}

std::int32_t ignoriere_Lied() {
    if (Ignorieren_Anzahl >= Max_Eintraege) {
        MsgBox(QStringLiteral("Die Ignorieren-Liste ist voll! Es können maximal ") + QString::number(Max_Eintraege) +
                   QStringLiteral(" Lieder ignoriert werden!"),
               vbInformation, QStringLiteral("Lied ignorieren"));
        return 0;
    }
    // The count rises before the caller fills the entry: with 12 entries it becomes 13, and 13 is
    // the slot to fill.
    return ++Ignorieren_Anzahl;
}

bool entferne(std::int32_t nr) {
    if (nr < 1 || nr > Ignorieren_Anzahl) return false;
    const auto erster = Ignorieren_Liste.begin() + nr;
    // With 5 entries and nr 2, entries 3 to 5 move to 2 to 4, slot 5 is cleared and the count
    // drops to 4. For the last entry nothing moves and only its slot is cleared.
    std::move(erster + 1, Ignorieren_Liste.begin() + Ignorieren_Anzahl + 1, erster);
    Ignorieren_Liste[static_cast<std::size_t>(Ignorieren_Anzahl)] = Eintrag{};
    --Ignorieren_Anzahl;
    Ignorieren_geändert = true;
    return true;
}

void neue_Datenbank() {
    // The reset has to come first, as it clears the loaded mark and makes Listendatei forget its
    // place; both are set anew below.
    reset();
    Ignorieren_geladen = true;
    Listendatei.angelegt(Datenbank::DB_Verzeichnis);
}

void reset() {
    Ignorieren_Anzahl = 0;
    Ignorieren_Liste.assign(Max_Eintraege + 1, Eintrag{});
    Ignorieren_geladen = false;
    Ignorieren_geändert = false;
    Listendatei.vergiss();
}

} // namespace Ignorieren
