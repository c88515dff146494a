/*
 * Creates the backup directory, a list of the artist and title pairs already backed up, extends it
 * from the database of an old backup, and sets the size at which the next backup warning appears.
 * Extending loads the list from its file, has lese_altes_Backup hand over the old songs one by
 * one, collects the unknown pairs apart, and only then appends and writes them. The list and its
 * count are shared state in Backup with entries from 1, so the count must go back whenever writing
 * fails.
 */
#include "app/maintenance/backup_pflege.h"

#include "app/core/backup.h"
#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_eintrag.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/db_hinzufuegen.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/val.h"

#include <QSet>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace Backup_Pflege {

using forms::CR;
using forms::MsgBox;

namespace {

const QString Titel_erstellen = QStringLiteral("Backup-Verzeichnis erstellen");
const QString Titel_erweitern = QStringLiteral("Backup-Verzeichnis erweitern");

} // namespace

bool Backup_Verzeichnis_vorhanden() {
    const QString& ordner = Datenbank::DB_Verzeichnis;
    if (ordner.isEmpty()) return false;
    // Either name is enough, so a directory that exists only under its twin name also keeps
    // Backup_Verzeichnis_erstellen from starting a new one.
    return !Werkzeuge::vorhandene_Datei(ordner, Dateiformat::Dateiname(QStringLiteral("BKV"))).isEmpty() ||
           !Werkzeuge::vorhandene_Datei(ordner, Dateiformat::Zwillingsname(QStringLiteral("BKV"))).isEmpty();
}

// Reads the whole old database into tables of its own before the first call of jedes_Lied. Each
// false answer comes before that point, so a caller that gets false has received no songs at all.
// Songs that occur twice are passed on twice; filtering them is up to the callback.
bool lese_altes_Backup(QWidget* besitzer, const QString& Titel,
                       const std::function<void(const QString& Artist, const QString& Titel)>& jedes_Lied) {
    const QString ordner =
        Verzeichniswahl::waehle_Verzeichnis(besitzer, QStringLiteral("Verzeichnis des alten Backups:"));
    if (ordner.isEmpty()) return false;
    const QString pfad =
        Werkzeuge::vorhandene_Datei(Werkzeuge::Pfad_mit_Backslash(ordner), QStringLiteral("MP3_Info.MDB"));
    if (pfad.isEmpty()) {
        MsgBox(QStringLiteral("In diesem Verzeichnis wurde keine Datenbank gefunden."), forms::vbInformation, Titel);
        return false;
    }
    // The tables of 5000 songs go on the heap, apart from the tables of the open database.
    const auto t = std::make_unique<Datenbank::Tabellen>();
    const DB_Hinzufuegen::Lesen gelesen = DB_Hinzufuegen::lese_Tabellen_von(pfad, *t);
    // A refusal ends without a message here, unlike a damaged file, which is reported below.
    if (gelesen == DB_Hinzufuegen::Lesen::abgelehnt) return false;
    if (gelesen == DB_Hinzufuegen::Lesen::beschaedigt) {
        MsgBox(QStringLiteral("Die Datenbank-Datei ") + Werkzeuge::in_Anfuehrungszeichen(pfad) +
                   QStringLiteral(" ist beschädigt oder unvollständig und konnte nicht gelesen werden!") + CR + CR +
                   QStringLiteral("Das alte Backup wurde nicht ausgewertet."),
               forms::vbInformation, Titel);
        return false;
    }
    Fortschritt().setze_Beschreibung(Titel + QStringLiteral("..."));
    for (std::int32_t i = 1; i <= t->Anzahl_Lieder; ++i) {
        const Datenbank::Lied& lied = t->Lieder[static_cast<std::size_t>(i)];
        jedes_Lied(lied.Artist, lied.Titel);
        Fortschritt().anzeigen(Werkzeuge::Prozent(t->Anzahl_Lieder, i));
    }
    // Set outside the loop as well, because a database without songs never enters it.
    Fortschritt().anzeigen(100);
    return true;
}

void Backup_Verzeichnis_erstellen(QWidget* besitzer) {
    if (Backup_Verzeichnis_vorhanden()) {
        MsgBox(QStringLiteral("Es existiert bereits ein Backup-Verzeichnis bei dieser Datenbank!"),
               forms::vbInformation, Titel_erstellen);
        return;
    }
    const QString Frage = QStringLiteral("Das Backup-Verzeichnis dient zum vereinfachen zukünftiger Backups, ") +
                          QStringLiteral("wenn das Backup auf eine CD gebrannt wird.") + CR + CR +
                          QStringLiteral("Es wird ein Verzeichnis der bereits auf CD gesicherten ") +
                          QStringLiteral("MP3-Dateien erstellt, damit beim nächsten Backup nicht wieder erst alle ") +
                          QStringLiteral("CD's eingelegt werden müssen.") + CR + CR +
                          QStringLiteral("Wollen sie ein solches Backup-Verzeichnis erstellen?");
    if (MsgBox(Frage, forms::vbYesNo + forms::vbQuestion, Titel_erstellen) != forms::vbYes) return;
    // The list in memory is begun anew before it is written, so that the new file does not take
    // over entries from an earlier list.
    Backup::beginne_neu();
    // Without a written file there is neither the success message nor the offer to extend, which
    // would start by reading that file.
    if (!Backup::schreibe_Backup_Verzeichnis()) return;
    if (MsgBox(QStringLiteral("Das Backup-Verzeichnis wurde erfolgreich angelegt.") + CR + CR +
                   QStringLiteral("Wollen sie gleich ein Backup darin aufnehmen?"),
               forms::vbYesNo + forms::vbQuestion, Titel_erstellen) == forms::vbYes)
        Backup_Verzeichnis_erweitern(besitzer);
}

void Backup_Verzeichnis_erweitern(QWidget* besitzer) {
    // The list is loaded first because the comparison and the append positions below both rest on
    // its present entries and count.
    if (!Backup::lese_Backup_Verzeichnis()) return;
    MsgBox(QStringLiteral("Bitte geben sie das Verzeichnis an, wo sich das bereits fertige Backup befindet, ") +
               QStringLiteral("mit dem das Backup-Verzeichnis erweitert werden soll."),
           forms::vbInformation, Titel_erweitern);

    // Kept for two uses: new entries go in behind it, and it is the count to return to when the
    // file cannot be written.
    const std::int32_t alt = Backup::Backup_Verzeichnis_Anzahl;
    // Artist and title together identify a song, compared exactly: the same title by another
    // artist, or in other upper and lower case, counts as a new entry.
    QSet<std::pair<QString, QString>> bekannt;
    bekannt.reserve(alt);
    for (std::int32_t i = 1; i <= alt; ++i) {
        const Backup::Eintrag& e = Backup::Backup_Verzeichnis[static_cast<std::size_t>(i)];
        bekannt.insert({e.Artist, e.Titel});
    }
    std::vector<Backup::Eintrag> neue;
    const bool gelesen = lese_altes_Backup(besitzer, Titel_erweitern, [&](const QString& artist, const QString& titel) {
        if (bekannt.contains({artist, titel})) return;
        // Remembered at once, so that a song which the old backup holds twice is added only once.
        bekannt.insert({artist, titel});
        neue.push_back({artist, titel});
    });
    if (!gelesen) return;

    // Added in 64 bits and tested before anything is stored, so that a backup that does not fit
    // leaves the list unchanged instead of being taken in part.
    const std::int64_t gesamt = std::int64_t{alt} + static_cast<std::int64_t>(neue.size());
    if (gesamt > Backup::Max_Eintraege) {
        MsgBox(QStringLiteral("Das Backup-Verzeichnis kann höchstens ") + QString::number(Backup::Max_Eintraege) +
                   QStringLiteral(" Lieder aufnehmen!") + CR + CR + QStringLiteral("Mit diesem Backup wären es ") +
                   QString::number(gesamt) + QStringLiteral(" Lieder; das Backup-Verzeichnis wurde nicht erweitert."),
               forms::vbInformation, Titel_erweitern);
        return;
    }
    // With 3 old entries and 2 new ones, k = 0 and 1 fill places 4 and 5. The count is raised only
    // after that, and before writing, so that it covers the new entries.
    for (std::size_t k = 0; k < neue.size(); ++k)
        Backup::Backup_Verzeichnis[static_cast<std::size_t>(alt) + 1 + k] = std::move(neue[k]);
    Backup::Backup_Verzeichnis_Anzahl = static_cast<std::int32_t>(gesamt);
    if (!Backup::schreibe_Backup_Verzeichnis()) {
        // The message was shown; the table stays as its file is.
        Backup::Backup_Verzeichnis_Anzahl = alt;
        return;
    }
    const std::size_t n = neue.size();
    MsgBox(n == 1 ? QStringLiteral("Es wurde 1 Lied zum Backup-Verzeichnis hinzugefügt.")
                  : QStringLiteral("Es wurden ") + QString::number(n) +
                        QStringLiteral(" Lieder zum Backup-Verzeichnis hinzugefügt."),
           forms::vbInformation, Titel_erweitern);
}

void Backup_Warnung_ändern() {
    // The present size serves only the hints in the question: at 1300 MB they read 1950 and 2000.
    // The box itself starts with the threshold now in force.
    const std::int64_t S = Lied_Eintrag::Datenbankgroesse_MB();
    const QString Frage = QStringLiteral("Ab wieviel MB soll die nächste Backup-Warnung angezeigt werden?") + CR + CR +
                          QStringLiteral("0= Backup-Warnung aus") + CR + QStringLiteral("aktuelle Datenbankgröße: ") +
                          QString::number(S) + QStringLiteral(" MB") + CR +
                          QStringLiteral("aktuelle Datenbankgröße + 650 MB: ") + QString::number(S + 650) +
                          QStringLiteral(" MB") + CR + QStringLiteral("aktuelle Datenbankgröße + 700 MB: ") +
                          QString::number(S + 700) + QStringLiteral(" MB");
    const QString antwort =
        forms::InputBox(Frage, QStringLiteral("Backup-Warnung ändern"), QString::number(Datenbank::Backup_Warnung_MB));
    // An empty answer keeps the present threshold; switching the warning off takes a 0.
    if (antwort.isEmpty()) return;
    // Text that is no number switches the warning off.
    Datenbank::Backup_Warnung_MB = rt::CLng(rt::Val(antwort));
}

} // namespace Backup_Pflege
