/*
 * Keeps one flag per song of the open database for whether it is still in the backup, and cuts the
 * flagged songs into portion files. alle_Lieder sets the flags, count and size afresh; a backup
 * directory or an old backup database then takes songs out again through Herausnahme and
 * nimm_heraus. For the files, Reihenfolge sorts what is left, Portionen cuts it at the limit from
 * Grenze, and schreibe_Portionsdateien writes one file per portion. Ok puts its checks and
 * questions before that run. The flags are indexed by song number, so the open database must not
 * change while a plan is in use.
 */
#include "app/maintenance/backup_plan.h"

#include "app/core/backup.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/backup_pflege.h"
#include "app/maintenance/portionsdatei.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/sortedlist.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/val.h"

#include <QHash>

#include <algorithm>
#include <utility>

namespace {

using forms::CR;
using forms::MsgBox;

const QString Titel_Portionsdateien = QStringLiteral("Portionsdateien erstellen");

// nr counts from 1 and is not checked here, so callers pass only numbers they have already limited
// to the songs present.
const Datenbank::Lied& Lied(std::int32_t nr) { return Datenbank::Lieder[static_cast<std::size_t>(nr)]; }

// The songs still in the backup by artist and title, each run in ascending numbers, so that an
// entry takes the first of its run that no entry took before.
class Herausnahme {
public:
    // Copies the numbers out of the flags, so songs that leave the plan later do not change the
    // runs. Build it after the flags are set, and use one object for a whole list of entries.
    explicit Herausnahme(const std::vector<bool>& im_backup) {
        for (std::size_t i = 1; i < im_backup.size(); ++i)
            if (im_backup[i]) {
                const Datenbank::Lied& lied = Lied(static_cast<std::int32_t>(i));
                folgen_[{lied.Artist, lied.Titel}].nummern.push_back(static_cast<std::int32_t>(i));
            }
    }
    // The song to take out for the entry; 0 when none is left.
    std::int32_t naechstes(const QString& artist, const QString& titel) {
        // Artist and title must both match exactly. With songs 3 and 7 alike, the first such entry
        // gets 3, the second 7 and a third 0; an unknown pair gets 0 as well, which nimm_heraus
        // ignores.
        const auto it = folgen_.find({artist, titel});
        if (it == folgen_.end() || it->naechste >= it->nummern.size()) return 0;
        return it->nummern[it->naechste++];
    }

private:
    // naechste is the position in nummern of the first song not handed out yet; once it reaches
    // the size, the run is used up.
    struct Folge {
        std::vector<std::int32_t> nummern;
        std::size_t naechste = 0;
    };
    // The key keeps artist and title apart, so "AB" with "C" is not taken for "A" with "BC".
    QHash<std::pair<QString, QString>, Folge> folgen_;
};

} // namespace

void Backup_Plan::Reset() {
    alle_Lieder();
    if (!Backup_Pflege::Backup_Verzeichnis_vorhanden()) return;
    if (MsgBox(QStringLiteral("Für diese Datenbank existiert ein Backup-Verzeichnis.") + CR + CR +
                   QStringLiteral("Soll dieses Verzeichnis benutzt werden?"),
               forms::vbYesNo + forms::vbQuestion, QStringLiteral("Backup-Verzeichnis")) != forms::vbYes)
        return;
    if (!Backup::lese_Backup_Verzeichnis()) return;
    // Limits the stored count to the entries the directory can hold, so the loop below stays
    // inside the array.
    const std::int32_t anzahl = std::clamp<std::int32_t>(Backup::Backup_Verzeichnis_Anzahl, 0, Backup::Max_Eintraege);
    Fortschritt().setze_Beschreibung(QStringLiteral("Backup-Verzeichnis berücksichtigen..."));
    // One object serves all entries: its positions make a repeated entry take the next equal song
    // instead of the same one again.
    Herausnahme h(im_backup_);
    for (std::int32_t e = 1; e <= anzahl; ++e) {
        const Backup::Eintrag& eintrag = Backup::Backup_Verzeichnis[static_cast<std::size_t>(e)];
        nimm_heraus(h.naechstes(eintrag.Artist, eintrag.Titel));
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, e));
    }
    Fortschritt().anzeigen(100);
}

void Backup_Plan::alle_Lieder() {
    const std::int32_t n = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    // One element more than there are songs, so that a song number is its own index; element 0
    // stands for no song and stays false.
    im_backup_.assign(static_cast<std::size_t>(n) + 1, true);
    im_backup_[0] = false;
    anzahl_ = n;
    größe_ = 0;
    // Starting at 1 keeps the minimum portion at 1 MB or more, even for an empty database.
    std::int32_t größtes = 1;
    for (std::int32_t i = 1; i <= n; ++i) {
        größe_ += Lied(i).Dateigröße;
        größtes = std::max(größtes, Lied(i).Dateigröße);
    }
    // Kilobytes to megabytes plus one: a largest song of 4096 KB gives 5 MB, a limit of 5120 KB,
    // so it fits. The value is worked out only here; taking songs out leaves it unchanged.
    mindest_ = rt::CLng(static_cast<double>(größtes) / 1024.0 + 1.0);
}

void Backup_Plan::nimm_heraus(std::int32_t nr) {
    // Ignores 0 and songs already out, so count and size are reduced once per song at most.
    if (!im_Backup(nr)) return;
    im_backup_[static_cast<std::size_t>(nr)] = false;
    --anzahl_;
    // Takes off the same Dateigröße that alle_Lieder added; the total stays right only while the
    // song table is unchanged.
    größe_ -= Lied(nr).Dateigröße;
}

void Backup_Plan::berücksichtigen(QWidget* besitzer) {
    // Starts from the present flags, so a second old backup takes out further songs on top of
    // those already gone.
    Herausnahme h(im_backup_);
    std::vector<std::int32_t> heraus;
    // The songs leave the plan only when the whole file was read.
    if (!Backup_Pflege::lese_altes_Backup(
            besitzer, QStringLiteral("altes Backup berücksichtigen"),
            [&](const QString& artist, const QString& titel) { heraus.push_back(h.naechstes(artist, titel)); }))
        return;
    // The list may hold zeros for entries without a matching song; nimm_heraus passes over them.
    for (const std::int32_t nr : heraus) nimm_heraus(nr);
}

bool Backup_Plan::im_Backup(std::int32_t nr) const {
    // Before the first alle_Lieder the vector holds element 0 alone, so every number is answered
    // with false.
    return nr >= 1 && static_cast<std::size_t>(nr) < im_backup_.size() && im_backup_[static_cast<std::size_t>(nr)];
}

bool Backup_Plan::Größe_reicht(const QString& Portionsgröße) const {
    return rt::Val(Portionsgröße) >= static_cast<double>(mindest_);
}

// The portion count is worked out from the total size alone. Portionen keeps songs whole and in
// order, so it can come to more portions than shown here.
Backup_Plan::Anzeige Backup_Plan::berechne(const QString& Portionsgröße) const {
    Anzeige a;
    a.Anzahl_Lieder = QString::number(anzahl_);
    const std::int64_t M = rt::CLng(static_cast<double>(größe_) / 1024.0);
    a.Gesamtgröße = QString::number(M);
    if (!Größe_reicht(Portionsgröße)) {
        a.Anzahl_Portionen = QStringLiteral("min. ") + QString::number(mindest_) + QStringLiteral(" MB");
        return a;
    }
    // At least the minimum, which is at least 1.
    const std::int64_t P = std::max<std::int64_t>(rt::CLng(rt::Val(Portionsgröße)), 1);
    // Division rounded up: with P = 650, 1300 MB give 1949 / 650 = 2 portions, and 1301 MB give
    // 1950 / 650 = 3.
    a.Anzahl_Portionen = QString::number((M + P - 1) / P);
    return a;
}

// Megabytes as typed to kilobytes, the unit of Dateigröße: "650" gives 665600.
std::int64_t Backup_Plan::Grenze(const QString& Portionsgröße) { return rt::CLng64(rt::Val(Portionsgröße) * 1024.0); }

std::vector<std::int32_t> Backup_Plan::Reihenfolge() const {
    std::vector<std::int32_t> nummern;
    nummern.reserve(static_cast<std::size_t>(anzahl_));
    forms::SortedList liste;
    for (std::size_t i = 1; i < im_backup_.size(); ++i) {
        if (!im_backup_[i]) continue;
        const auto nr = static_cast<std::int32_t>(i);
        const Datenbank::Lied& lied = Lied(nr);
        // Leading zeros make text order agree with number order: category 3 becomes "03" and comes
        // before "10". The number at the end settles the order of songs with equal category,
        // artist and title.
        liste.addItem(Werkzeuge::fuehrende_Nullen(lied.Kategorie, 2) + lied.Artist + lied.Titel +
                      Werkzeuge::fuehrende_Nullen(nr, 8));
        nummern.push_back(nr);
    }
    std::vector<std::int32_t> reihenfolge(nummern.size());
    // index(k) is the position at which the k-th sorted text was added, the same as its position
    // in nummern. If songs 4 and 9 were added and 9 sorts first, index(0) is 1 and reihenfolge[0]
    // becomes 9.
    for (int k = 0; k < liste.count(); ++k)
        reihenfolge[static_cast<std::size_t>(k)] = nummern[static_cast<std::size_t>(liste.index(k))];
    return reihenfolge;
}

std::vector<std::vector<std::int32_t>> Backup_Plan::Portionen(const std::vector<std::int32_t>& reihenfolge,
                                                              std::int64_t grenze) {
    std::vector<std::vector<std::int32_t>> portionen;
    // Larger than the limit, so that the first song opens the first portion.
    std::int64_t laufend = 0;
    for (const std::int32_t nr : reihenfolge) {
        const std::int64_t größe = Lied(nr).Dateigröße;
        // A portion may reach the limit exactly; only passing it opens the next one. With a limit
        // of 1000, sizes 600, 300 and 200 give 600 + 300 = 900 in the first portion, and 200 opens
        // the second because 1100 is too much. Earlier portions are not filled up afterwards,
        // which keeps the sorted order across the files.
        if (portionen.empty() || größe + laufend > grenze) {
            portionen.emplace_back();
            laufend = 0;
        }
        portionen.back().push_back(nr);
        laufend += größe;
    }
    return portionen;
}

namespace {

void melde_Schreibfehler(const QString& was) {
    MsgBox(was + CR + CR +
               QStringLiteral("Bitte prüfen sie, ob das Verzeichnis existiert, beschreibbar ist und genug ") +
               QStringLiteral("freien Speicher hat."),
           forms::vbInformation, Titel_Portionsdateien);
}

} // namespace

// An answer of 0 also stands for a plan without songs or a run stopped early, so callers take it
// as "no complete set".
int Backup_Plan::schreibe_Portionsdateien(const QString& ordner, const QString& name, std::int64_t grenze) const {
    const std::vector<std::vector<std::int32_t>> portionen = Portionen(Reihenfolge(), grenze);
    // Each file is written whole and takes its name, and all of them go to the disk together
    // before the user hears that they are there.
    rt::DurableBatch batch;
    // The batch exists before the first write, since the files are written with Sync::Later and
    // rely on makeDurable below.
    batch.add(Werkzeuge::Pfad_mit_Backslash(ordner));
    bool alle = true;
    {
        const auto gesamt = static_cast<std::int64_t>(portionen.size());
        Arbeitsfortschritt arbeit(QStringLiteral("Portionsdateien schreiben..."), gesamt);
        for (std::int64_t n = 1; n <= gesamt; ++n) {
            // Files are numbered from 1, while the portions in the vector start at 0.
            const QString pfad = Portionsdatei::Pfad(ordner, name, static_cast<int>(n));
            if (!rt::writeFileSafely(pfad, Portionsdatei::Inhalt(portionen[static_cast<std::size_t>(n - 1)]),
                                     rt::Sync::Later)) {
                melde_Schreibfehler(QStringLiteral("Die Portionsdatei ") + Werkzeuge::in_Anfuehrungszeichen(pfad) +
                                    QStringLiteral(" konnte nicht geschrieben werden!"));
                return 0;
            }
            // At the end of the session the files written so far are made durable whole, but the set is
            // not complete: it is not reported as made.
            if (!arbeit.weiter(n)) {
                // A stop after the last file still leaves a complete set: at 3 of 3 the answer is
                // 3, at 2 of 3 it is 0.
                alle = n == gesamt;
                break;
            }
        }
    }
    // Runs after an early stop too, and only once the progress display of the block above is gone.
    if (!batch.makeDurable()) {
        melde_Schreibfehler(QStringLiteral("Die Portionsdateien im Verzeichnis ") +
                            Werkzeuge::in_Anfuehrungszeichen(ordner) +
                            QStringLiteral(" konnten nicht vollständig geschrieben werden!"));
        return 0;
    }
    return alle ? static_cast<int>(portionen.size()) : 0;
}

Backup_Plan::Ergebnis Backup_Plan::Ok(QWidget* besitzer, const QString& Portionsgröße) const {
    if (anzahl_ == 0) {
        MsgBox(QStringLiteral("Es sind keine Lieder  für dieses Backup vorgesehen."), forms::vbInformation,
               Titel_Portionsdateien);
        return {};
    }
    // Without this check Portionen would put a song above the limit into a portion larger than the
    // user asked for.
    if (!Größe_reicht(Portionsgröße)) {
        MsgBox(QStringLiteral("Die minimale Größe einer Portion dieses Backups beträgt ") + QString::number(mindest_) +
                   QStringLiteral(" MB!"),
               forms::vbInformation, Titel_Portionsdateien);
        return {};
    }
    const QString ordner =
        Verzeichniswahl::waehle_Verzeichnis(besitzer, QStringLiteral("Verzeichnis der Positionsdateien:"));
    // An empty answer here or for the name ends the run before anything is written; the default
    // result says erstellt = false.
    if (ordner.isEmpty()) return {};
    const QString name = forms::InputBox(
        QStringLiteral("Bitte geben sie den Dateinamen, ohne Erweiterung, für die Positionsdateien an"),
        Titel_Portionsdateien, QStringLiteral("MP3-BACKUP vom ") + rt::Now().format(rt::DateFormat::MediumDate));
    if (name.isEmpty()) return {};

    const int anzahl = schreibe_Portionsdateien(ordner, name, Grenze(Portionsgröße));
    // No message here: a failed write has already been reported, and an early stop is left
    // unreported.
    if (anzahl == 0) return {};
    Ergebnis e;
    e.erstellt = true;
    e.erste_Portion = Portionsdatei::Pfad(ordner, name, 1);
    const QString erstellt = anzahl == 1 ? QStringLiteral("Es wurde 1 Portionsdatei erstellt.")
                                         : QStringLiteral("Es wurden ") + QString::number(anzahl) +
                                               QStringLiteral(" Portionsdateien erstellt.");
    // Answering no leaves erstellt true, so the caller can tell finished files from a run that
    // made none.
    e.Backup_anlegen =
        MsgBox(erstellt + CR + CR +
                   QStringLiteral("Soll gleich für die erste Portion eine Backup-Datenbank angelegt werden?"),
               forms::vbYesNo + forms::vbQuestion, Titel_Portionsdateien) == forms::vbYes;
    return e;
}

void Backup_Plan::Erinnerung() {
    MsgBox(QStringLiteral("Vergesen sie nicht Ihre Backup-Warnungs-Grenze für das nächste Backup ") +
               QStringLiteral("hochzusetzen (Optionen/Backup-Warnung)!"),
           forms::vbInformation, QStringLiteral("Backup-Warnung"));
}
