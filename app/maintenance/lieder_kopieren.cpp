#include "app/maintenance/lieder_kopieren.h"

#include "app/core/cshfileop.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/stapel.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/files.h"
#include "platform/runtime/val.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <exception>
#include <optional>

namespace Lieder_Kopieren {

using forms::CR;

namespace {

// Asks about one suspect; true when the file is to be taken anyway.
bool trotzdem_hinzufuegen(const QString& quelle, rt::DateTime zeit, const QString& titel, const QString& artist,
                          std::int32_t lied, rt::DateTime zeit_lied) {
    const Datenbank::Lied& vorhanden = Datenbank::Lieder[static_cast<std::size_t>(lied)];
    const QString text = QStringLiteral("Die folgende Datei ist eventuell schon einmal in der Datenbank vorhanden:") +
                         CR + CR + QStringLiteral("Dateiname: ") + quelle + CR + QStringLiteral("Datum/Zeit: ") +
                         Werkzeuge::Datum_Zeit_lang(zeit) + CR + QStringLiteral("Titel: ") + titel + CR +
                         QStringLiteral("Artist: ") + artist + CR + CR +
                         QStringLiteral("Bereits vorhandenes Lied in der Datenbank:") + CR + CR +
                         QStringLiteral("Datum/Zeit: ") + Werkzeuge::Datum_Zeit_lang(zeit_lied) + CR +
                         QStringLiteral("Titel: ") + vorhanden.Titel + CR + QStringLiteral("Artist: ") +
                         vorhanden.Artist + CR + CR + QStringLiteral("Soll dieses Lied trotzdem hinzugefügt werden?");
    return forms::MsgBox(text, forms::vbYesNo, QStringLiteral("Lied hinzufügen")) == forms::vbYes;
}

void melde_Fehler_beim_Hinzufuegen(const QString& quelle) {
    forms::MsgBox(QStringLiteral("Es ist ein Fehler beim hinzufügen des Liedes ") +
                      Werkzeuge::in_Anfuehrungszeichen(quelle) + QStringLiteral(" aufgetreten!"),
                  forms::vbInformation, QStringLiteral("Lieder hinzufügen"));
}

} // namespace

void melde_Uebertragungsfehler(const QString& quelle, bool bewegen, const QString& grund) {
    forms::MsgBox(QStringLiteral("Es ist ein Fehler beim ") +
                      (bewegen ? QStringLiteral("bewegen") : QStringLiteral("kopieren")) +
                      QStringLiteral(" der Datei") + CR + CR + quelle + CR + CR + QStringLiteral("aufgetreten!") +
                      (grund.isEmpty() ? QString() : QString(CR) + CR + grund),
                  forms::vbInformation, QStringLiteral("Lied hinzufügen"));
}

namespace {

// Whether the file quelle arrived whole at ziel, however it went; see uebertrage. gemeldet: the file
// operation has shown its error already; grund: why the copy failed, where that is known.
bool angekommen(const QString& quelle, const QString& ziel, std::int64_t laenge, bool bewegen, bool gemeldet,
                const QString& grund = {}) {
    // Only the source's bytes count: the same file under a second name, or a copy of it. A file of
    // the same length that lay there before is not the song.
    const std::optional<rt::FileStatus> ziel_status = rt::fileStatus(ziel);
    if (ziel_status && ziel_status->size == laenge && Lied_Eintrag::gleicher_Inhalt(quelle, ziel)) return true;
    if (!gemeldet) melde_Uebertragungsfehler(quelle, bewegen, grund);
    const QFileInfo ziel_info(ziel);
    if (!ziel_info.exists() && !ziel_info.isSymLink()) return false;
    // The source of a move went (with a move that failed, or by another program's hand): what
    // arrived is the only copy left. It stays, so that nothing is lost; the target was made free
    // before, so it is what this copy brought.
    if (bewegen && !QFileInfo::exists(quelle)) return true;
    QFile::remove(ziel);
    return false;
}

// What the system said of a failed copy; nothing for one the user cancelled.
QString Fehlergrund(int fehler) { return fehler > 0 ? QString::fromLocal8Bit(std::strerror(fehler)) : QString(); }

} // namespace

bool uebertrage(CSHFileOp& op, const QString& quelle, const QString& ziel, std::int64_t laenge, bool bewegen) {
    op.ClearSourceFiles();
    op.AddSourceFile(quelle);
    op.ClearDestFiles();
    op.AddDestFile(ziel);
    const bool gelungen = bewegen ? op.MoveFiles() : op.CopyFiles();
    // A file operation that went through made the target itself; after one that did not, what
    // arrived decides.
    if (gelungen) {
        const std::optional<rt::FileStatus> ziel_status = rt::fileStatus(ziel);
        if (ziel_status && ziel_status->size == laenge) return true;
    }
    return angekommen(quelle, ziel, laenge, bewegen, op.Fehler_gezeigt());
}

void Doppel_Index::fuelle(std::int32_t m0) {
    const std::int32_t anzahl = std::clamp<std::int32_t>(m0, 0, Datenbank::Max_Lieder);
    nach_Groesse_.clear();
    zeiten_.assign(static_cast<std::size_t>(anzahl) + 1, std::nullopt);
    ordner_ = std::make_unique<rt::FolderFiles>(Datenbank::DB_Verzeichnis);
    Arbeitsfortschritt arbeit(QStringLiteral("Sammle Informationen..."), anzahl);
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        nach_Groesse_[Datenbank::Lieder[static_cast<std::size_t>(nr)].Dateigröße].Lieder.push_back(nr);
        if (!arbeit.weiter(nr)) break;
    }
}

std::vector<std::int32_t> Doppel_Index::Verdaechtige(std::int32_t kilobytes, rt::DateTime zeit) {
    std::vector<std::int32_t> verdaechtig;
    const auto gleich_gross = nach_Groesse_.find(kilobytes);
    if (gleich_gross == nach_Groesse_.end()) return verdaechtig;
    Gruppe& gruppe = gleich_gross->second;
    if (!gruppe.angesehen) {
        for (const std::int32_t nr : gruppe.Lieder)
            zeiten_[static_cast<std::size_t>(nr)] = ordner_->modificationTime(Lied_Dienste::Lied_Dateiname(nr));
        gruppe.angesehen = true;
    }
    for (const std::int32_t nr : gruppe.Lieder) {
        const std::optional<rt::DateTime>& t = zeiten_[static_cast<std::size_t>(nr)];
        if (t && t->seconds() == zeit.seconds()) verdaechtig.push_back(nr);
    }
    return verdaechtig;
}

rt::DateTime Doppel_Index::Zeit(std::int32_t nr) const {
    if (nr < 1 || static_cast<std::size_t>(nr) >= zeiten_.size()) return {};
    return zeiten_[static_cast<std::size_t>(nr)].value_or(rt::DateTime());
}

Genommen kopiere_Lieder(const std::vector<Eintrag>& eintraege, bool bewegen, QWidget* besitzer) {
    Genommen genommen;
    if (eintraege.empty()) return genommen;
    const std::int32_t m0 = Datenbank::Anzahl_Lieder;
    const auto anzahl = static_cast<std::int64_t>(eintraege.size());

    Doppel_Index index;
    index.fuelle(m0);

    // One display for the copies; it ends once the batch is on the disk.
    std::optional<Arbeitsfortschritt> arbeit(std::in_place, QStringLiteral("Lieder hinzufügen..."), anzahl);

    // What a killed copy left under the program's own temporary names goes, and so do the files
    // a killed run left at the numbers this batch may give: they are the program's own until a
    // save names them. One pass over the folder, not one look for each song.
    Lied_Eintrag::raeume_Zwischendateien(
        static_cast<std::int32_t>(std::min<std::int64_t>(m0 + anzahl, Datenbank::Max_Lieder)));
    Stapel stapel(besitzer, bewegen);
    stapel.Ordner(Datenbank::DB_Verzeichnis);
    const auto nicht_genommen = [&](std::int64_t k, const QString& grund) {
        genommen.nicht_genommen.push_back({static_cast<std::size_t>(k - 1), grund});
    };
    const QString Uebertragungsfehler =
        QStringLiteral("Fehler beim ") + (bewegen ? QStringLiteral("bewegen") : QStringLiteral("kopieren"));
    for (std::int64_t k = 1; k <= anzahl; ++k) {
        // At the end of the session nothing new is started; what was taken is entered.
        if (forms::shuttingDown()) break;
        const Eintrag& eintrag = eintraege[static_cast<std::size_t>(k - 1)];
        const QString& quelle = eintrag.Quelle;
        bool weiter = true;
        try {
            // The source is opened once, for one look (its length and time) and for its copy. A
            // song that cannot be read is not taken in; what it is then says one more look.
            const rt::FileToRead datei(quelle);
            const std::optional<rt::FileStatus> status = datei.isOpen() ? datei.status() : rt::fileStatus(quelle);
            const std::int64_t laenge = status ? status->size : -1;
            if (laenge < 0) {
                nicht_genommen(k, QStringLiteral("Datei fehlt"));
            } else if (laenge == 0) {
                nicht_genommen(k, QStringLiteral("Datei ist leer"));
            } else if (!datei.isOpen()) {
                // A second name would bring it in all the same, as a song that cannot be played.
                nicht_genommen(k, QStringLiteral("Datei kann nicht gelesen werden"));
            } else {
                const std::int32_t m = m0 + static_cast<std::int32_t>(genommen.Kategorien.size()) + 1;
                if (m > Datenbank::Max_Lieder) {
                    // The table is full: said once, and nothing beyond it is taken.
                    melde_Fehler_beim_Hinzufuegen(quelle);
                    for (std::int64_t rest = k; rest <= anzahl; ++rest)
                        nicht_genommen(rest, QStringLiteral("die Datenbank ist voll"));
                    weiter = false;
                } else {
                    const std::int32_t kilobytes = rt::CLng(static_cast<double>(laenge) / 1024.0);
                    const rt::DateTime zeit = status->modified;
                    bool nehmen = true;
                    QString titel, artist;
                    bool Tag_gelesen = false;
                    for (const std::int32_t lied : index.Verdaechtige(kilobytes, zeit)) {
                        if (!Tag_gelesen) {
                            Lied_Dienste::lese_MP3_Tag(quelle, titel, artist);
                            Tag_gelesen = true;
                        }
                        if (!trotzdem_hinzufuegen(quelle, zeit, titel, artist, lied, index.Zeit(lied))) {
                            nehmen = false;
                            break;
                        }
                    }
                    if (nehmen) {
                        const QString ziel = Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(m);
                        // The number was made free above, unasked; the song is written beside it
                        // and renamed onto it. A copy that went through brought the file whole;
                        // after one that did not, what arrived decides.
                        if (const int fehler = stapel.schreibe_neu(datei, quelle, ziel);
                            fehler == 0 || angekommen(quelle, ziel, laenge, bewegen, false, Fehlergrund(fehler))) {
                            Datenbank::Lieder[static_cast<std::size_t>(m)].Kategorie = eintrag.Kategorie;
                            genommen.Kategorien.push_back(eintrag.Kategorie);
                            genommen.Quellen << quelle;
                        } else {
                            nicht_genommen(k, Uebertragungsfehler);
                        }
                    }
                }
            }
        } catch (const std::exception&) {
            melde_Fehler_beim_Hinzufuegen(quelle);
            nicht_genommen(k, QStringLiteral("Fehler beim hinzufügen"));
        }
        if (!arbeit->weiter(k) || !weiter) break;
    }
    // The songs are on the disk before any save can name them.
    const bool gesichert = genommen.Kategorien.empty() || stapel.sichere();
    arbeit.reset();
    if (!gesichert) {
        forms::MsgBox(QStringLiteral("Die neuen Lieder konnten nicht vollständig auf den Datenträger geschrieben "
                                     "werden!") +
                          CR + CR + QStringLiteral("Es wurde kein Lied hinzugefügt."),
                      forms::vbInformation, QStringLiteral("Lieder hinzufügen"));
        // What arrived goes again where its source is still there.
        for (std::int32_t i = 1; i <= static_cast<std::int32_t>(genommen.Quellen.size()); ++i)
            if (QFileInfo::exists(genommen.Quellen[i - 1]))
                QFile::remove(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(m0 + i));
        return {};
    }
    return genommen;
}

} // namespace Lieder_Kopieren
