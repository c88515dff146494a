#include "app/core/umnummerierung.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "platform/runtime/files.h"

#include <QFile>
#include <QFileInfo>
#include <QList>

#include <sys/stat.h>

namespace Umnummerierung {

namespace {

const QByteArray Kopf = QByteArrayLiteral("Umnummerierung");

QString Protokoll() { return Datenbank::DB_Verzeichnis + QStringLiteral(".MP3_Info.UMN"); }
QString Pfad(const QString& name) { return Datenbank::DB_Verzeichnis + name; }
bool da(const QString& name) {
    const QFileInfo info(Pfad(name));
    return info.exists() || info.isSymLink();
}

// The database file of DB_Verzeichnis, as a save leaves it.
QString Datenbankdatei() {
    return Werkzeuge::vorhandene_Datei(Datenbank::DB_Verzeichnis, Dateiformat::Dateiname(QStringLiteral("MDB")));
}

struct Gelesen {
    Kennung kennung;
    std::vector<Umbenennung> plan;
};

// The record as written; none when there is none or it is not whole (a kill while it was written
// left it before any rename).
std::optional<Gelesen> lies() {
    QFile datei(Protokoll());
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    const QList<QByteArray> zeilen = datei.readAll().split('\n');
    if (zeilen.size() < 3 || zeilen[0] != Kopf) return std::nullopt;
    const QList<QByteArray> kennung = zeilen[1].split(' ');
    bool ok = kennung.size() == 2;
    Gelesen g;
    if (ok) g.kennung = {kennung[0].toULongLong(&ok), 0};
    if (ok) g.kennung.Inode = kennung[1].toULongLong(&ok);
    const qsizetype anzahl = ok ? zeilen[2].toLongLong(&ok) : 0;
    if (!ok || anzahl < 0 || zeilen.size() < anzahl + 3) return std::nullopt;
    for (qsizetype i = 0; i < anzahl; ++i) {
        // "von/nach/inode"; a record without the inode names only the two files.
        const QList<QByteArray> teile = zeilen[3 + i].split('/');
        if (teile.size() < 2 || teile.size() > 3 || teile[0].isEmpty() || teile[1].isEmpty()) return std::nullopt;
        Umbenennung u{QFile::decodeName(teile[0]), QFile::decodeName(teile[1])};
        if (teile.size() == 3) u.Inode = teile[2].toULongLong(&ok);
        if (!ok) return std::nullopt;
        g.plan.push_back(u);
    }
    return g;
}

bool schreibe(const Kennung& k, const std::vector<Umbenennung>& plan) {
    QByteArray text = Kopf + '\n' + QByteArray::number(k.Geraet) + ' ' + QByteArray::number(k.Inode) + '\n' +
                      QByteArray::number(static_cast<qsizetype>(plan.size())) + '\n';
    for (const Umbenennung& u : plan)
        text += QFile::encodeName(u.von) + '/' + QFile::encodeName(u.nach) + '/' + QByteArray::number(u.Inode) + '\n';
    return rt::writeFileSafely(Protokoll(), text);
}

bool wartet(const Umbenennung& u) { return u.nach.endsWith(QStringLiteral(".weg")); }

// Removes the record. Only after an undo must the renames back be on the disk before it goes; a
// record that a crash brings back after a save finds a later database and changes nothing.
void entferne_Protokoll(const std::vector<Umbenennung>& plan, bool rueckgaengig) {
    if (rueckgaengig) {
        rt::syncFolder(Datenbank::DB_Verzeichnis);
    } else {
        // The files that waited for the save go once the database that no longer names them is on
        // the disk.
        for (const Umbenennung& u : plan)
            if (wartet(u)) QFile::remove(Pfad(u.nach));
    }
    QFile::remove(Protokoll());
}

} // namespace

QString Wartename(std::int32_t nr) {
    return QLatin1Char('.') + Lied_Dienste::Lied_Dateiname(nr) + QStringLiteral(".weg");
}

std::optional<Kennung> Kennung_von(const QString& pfad) {
    struct stat info {};
    if (::stat(QFile::encodeName(pfad).constData(), &info) != 0) return std::nullopt;
    return Kennung{static_cast<unsigned long long>(info.st_dev), static_cast<unsigned long long>(info.st_ino)};
}

bool offen() { return QFileInfo::exists(Protokoll()); }

bool beginne(const std::vector<Umbenennung>& plan) {
    std::vector<Umbenennung> neu = plan;
    for (Umbenennung& u : neu)
        if (const std::optional<Kennung> k = Kennung_von(Pfad(u.von))) u.Inode = k->Inode;
    // Renames of this session that still wait for a save stay in the record, before the new ones:
    // no save came between, so the database file on the disk is still the one it names.
    if (const std::optional<Gelesen> g = offen() ? lies() : std::nullopt) {
        std::vector<Umbenennung> alle = g->plan;
        alle.insert(alle.end(), neu.begin(), neu.end());
        return schreibe(g->kennung, alle);
    }
    return schreibe(Kennung_von(Datenbankdatei()).value_or(Kennung{}), neu);
}

bool benenne_um(const Umbenennung& u) { return rt::renameNoReplace(Pfad(u.von), Pfad(u.nach)); }

void gespeichert() {
    if (!offen()) return;
    const std::optional<Gelesen> g = lies();
    entferne_Protokoll(g ? g->plan : std::vector<Umbenennung>{}, false);
}

void beim_Oeffnen(const std::optional<Kennung>& gelesen) {
    if (!offen()) return;
    const std::optional<Gelesen> g = lies();
    if (!g) {
        // Cut short: it was written before any rename, which never began.
        QFile::remove(Protokoll());
        return;
    }
    // The tables are saved only after the renames, and they name just those that were done: a
    // database saved after the record needs nothing more. The one the record names is given its
    // files back, last first; a rename that was never done finds its target free, or holding
    // another file than the one it moves (one that an earlier rename moves away), and is passed
    // over. A file at a name a rename freed came with a batch (an intake's song at a number beyond
    // the count then) that no saved database names and whose source is still there: it gives way
    // to the song whose number it is.
    const bool vorher = gelesen && *gelesen == g->kennung;
    if (vorher)
        for (auto u = g->plan.rbegin(); u != g->plan.rend(); ++u) {
            if (!da(u->nach)) continue;
            if (da(u->von)) {
                const std::optional<Kennung> dort = Kennung_von(Pfad(u->nach));
                if (u->Inode == 0 || !dort || dort->Inode != u->Inode) continue;
                QFile::remove(Pfad(u->von));
            }
            rt::renameNoReplace(Pfad(u->nach), Pfad(u->von));
        }
    entferne_Protokoll(g->plan, vorher);
}

} // namespace Umnummerierung
