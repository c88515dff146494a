#include "app/maintenance/aufloesen_lauf.h"

#include "app/core/cshfileop.h"
#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_eintrag.h"
#include "app/core/lied_loeschen.h"
#include "app/core/verzeichniswahl.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/stapel.h"
#include "platform/forms/msgbox.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <optional>

namespace Auflösen_Lauf {

namespace {

using Auflösen_Plan::Ziel;
using forms::CR;

QString Meldungstitel() { return QStringLiteral("Datenbank auflösen"); }

QString Beschreibung(bool bewegen) {
    return QStringLiteral("Datenbank auflösen, Lieder ") +
           (bewegen ? QStringLiteral("bewegen") : QStringLiteral("kopieren")) + QStringLiteral("...");
}

QString Liedpfad(std::int32_t n) { return Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n); }

std::int32_t Anzahl(const std::vector<Ziel>& plan) { return static_cast<std::int32_t>(plan.size()); }

} // namespace

bool frage_Auflösen() {
    const std::int32_t n = Datenbank::Anzahl_Lieder;
    return forms::MsgBox(QStringLiteral("Wollen sie diese Datenbank mit ") + QString::number(n) +
                             (n == 1 ? QStringLiteral(" Lied") : QStringLiteral(" Liedern")) +
                             QStringLiteral(" wirklich auflösen?"),
                         forms::vbYesNo | forms::vbQuestion, Meldungstitel()) == forms::vbYes;
}

bool bestätige_Bewegen() {
    return forms::MsgBox(QStringLiteral("Wenn sie die Lieder bewegen, wird die Datenbank endgültig aufgelöst!") + CR +
                             CR + QStringLiteral("Sind sie sicher?"),
                         forms::vbYesNo | forms::vbQuestion, Meldungstitel()) == forms::vbYes;
}

std::vector<bool> erstelle_Ordner(const std::vector<Ziel>& plan, const QString& Zielordner) {
    Arbeitsfortschritt arbeit(QStringLiteral("Datenbank auflösen, Verzeichnisse erstellen..."), Anzahl(plan));
    std::vector<bool> da(plan.size(), false);
    // Whether each folder path is there, so that every folder is tried once.
    QHash<QString, bool> bekannt;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        QString pfad = Zielordner;
        bool ok = true;
        for (const QString& ordner : plan[i].Ordner) {
            pfad += ordner + QLatin1Char('/');
            const auto gefunden = bekannt.constFind(pfad);
            if (gefunden != bekannt.constEnd()) {
                ok = *gefunden;
            } else {
                ok = QFileInfo(pfad).isDir() || QDir().mkdir(pfad);
                bekannt.insert(pfad, ok);
            }
            // A folder that cannot be made holds none of its songs, nor any folder below it.
            if (!ok) break;
        }
        da[i] = ok;
        // At the end of the session no more folders are made; the songs without one stay.
        if (!arbeit.weiter(static_cast<std::int64_t>(i) + 1)) break;
    }
    return da;
}

std::vector<bool> übertrage(const std::vector<Ziel>& plan, const QString& Zielordner,
                            const std::vector<bool>& Ordner_da, bool bewegen, QWidget* Besitzer) {
    std::optional<Arbeitsfortschritt> arbeit(std::in_place, Beschreibung(bewegen), Anzahl(plan));
    std::vector<bool> angekommen(plan.size(), false);
    // One file at a time, so that each song has its own result. Nothing is asked and nothing is
    // replaced: a name that was taken meanwhile makes the shell choose another one. A copy keeps
    // the file's time. The files go as one batch; a move leaves its sources in the database folder,
    // for the caller to remove once the tables no longer name them.
    Stapel stapel(Besitzer, bewegen);
    CSHFileOp& op = stapel.Kopie();
    op.SilentMode = true;
    op.ConfirmOperation = false;
    op.ConfirmMakeDir = false;
    op.RenameOnCollision = true;
    QSet<QString> Ordner;
    for (std::size_t i = 0; i < plan.size(); ++i) {
        if (Ordner_da[i]) {
            const QString ordner = Zielordner + plan[i].Unterordner();
            if (!Ordner.contains(ordner)) {
                Ordner.insert(ordner);
                stapel.Ordner(ordner);
            }
            const QString ziel = ordner + plan[i].Name;
            angekommen[i] = stapel.bringe(Liedpfad(plan[i].Nr), ziel) && QFileInfo(ziel).isFile();
        }
        // At the end of the session no more songs go; those that did are made durable below.
        if (!arbeit->weiter(static_cast<std::int64_t>(i) + 1)) break;
    }
    // Only files that are on the disk count as arrived: a move lets the others stay in the database.
    if (!stapel.sichere()) angekommen.assign(plan.size(), false);
    arbeit.reset();
    return angekommen;
}

Ergebnis Ok(QWidget* Besitzer, const Auflösen_Plan::Wahl& ebenen, const Auflösen_Plan::Wahl& teile, bool bewegen) {
    using namespace forms;
    QString ziel;
    if (MsgBox(QStringLiteral("Soll die Datenbank in ihr Verzeichnis aufgelöst werden?"), vbYesNo | vbQuestion,
               Meldungstitel()) == vbYes)
        ziel = Datenbank::DB_Verzeichnis;
    else
        ziel = Verzeichniswahl::waehle_Verzeichnis(Besitzer, QStringLiteral("Zielverzeichnis"));
    if (!Werkzeuge::Verzeichnis_existiert(ziel)) return Ergebnis::abgebrochen;
    ziel = Werkzeuge::Pfad_mit_Backslash(ziel);

    std::int32_t vorher = 0;
    std::int32_t nachher = 0;
    std::int64_t gescheitert = 0;
    {
        // The tables are neither saved nor closed while the files go.
        const Lied_Eintrag::Aufnahme laeuft;
        vorher = Datenbank::Anzahl_Lieder;
        const std::vector<Ziel> plan = Auflösen_Plan::plane(ebenen, teile, ziel);
        const std::vector<bool> Ordner_da =
            ebenen[1] != Auflösen_Plan::keine ? erstelle_Ordner(plan, ziel) : std::vector<bool>(plan.size(), true);
        const std::vector<bool> angekommen = übertrage(plan, ziel, Ordner_da, bewegen, Besitzer);
        gescheitert = std::count(angekommen.begin(), angekommen.end(), false);
        if (bewegen) {
            // The songs whose files arrived leave the table as missing songs do when gaps are
            // filled; the others take the free numbers, with their albums and records.
            std::vector<bool> gehen(static_cast<std::size_t>(std::max(vorher, 0)) + 1, false);
            for (std::size_t i = 0; i < plan.size(); ++i)
                if (angekommen[i] && plan[i].Nr >= 1 && plan[i].Nr <= vorher) gehen[plan[i].Nr] = true;
            nachher = vorher - Lied_loeschen::schliesse_Lücken(gehen, Beschreibung(bewegen));
        } else {
            nachher = vorher;
        }
    }
    // The files of the songs that went leave the database folder only once the database on the
    // disk no longer names them: a kill before leaves them named there, with their copies outside.
    if (bewegen && nachher != vorher && Lied_loeschen::speichere_nach_Luecken()) {
        QStringList zurueck;
        for (std::int32_t nr = nachher + 1; nr <= vorher; ++nr)
            if (QFileInfo::exists(Liedpfad(nr))) zurueck << Liedpfad(nr);
        Stapel::entferne_Quellen(zurueck);
    }

    const std::int64_t gemeldet = bewegen ? nachher : gescheitert;
    if (gemeldet > 0) {
        const QString verb = bewegen ? QStringLiteral("bewegt") : QStringLiteral("kopiert");
        QString text = gemeldet == 1 ? QStringLiteral("1 Lied konnte nicht ") + verb + QStringLiteral(" werden")
                                     : QString::number(gemeldet) + QStringLiteral(" Lieder konnten nicht ") + verb +
                                           QStringLiteral(" werden");
        if (bewegen)
            text += gemeldet == 1 ? QStringLiteral(" und bleibt in der Datenbank.")
                                  : QStringLiteral(" und bleiben in der Datenbank.");
        else
            text += QLatin1Char('.');
        MsgBox(text, vbExclamation, Meldungstitel());
    }
    return bewegen ? Ergebnis::bewegt : Ergebnis::kopiert;
}

} // namespace Auflösen_Lauf
