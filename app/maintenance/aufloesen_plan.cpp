#include "app/maintenance/aufloesen_plan.h"

#include "app/core/datenbank.h"
#include "app/core/werkzeuge.h"

#include <QDir>
#include <QHash>
#include <QSet>

#include <algorithm>

namespace Auflösen_Plan {

namespace {

// The longest name most file systems take, in bytes of UTF-8.
constexpr qsizetype Max_Namenslaenge = 255;
// Room left in a file name for ".mp3" and a number against a clash.
constexpr qsizetype Max_Stammlaenge = Max_Namenslaenge - 16;

// Beyond what every file name of the program avoids: what other file systems refuse as well.
bool verboten(QChar c) {
    static const QString Zeichen = QStringLiteral("*\"<>|");
    return c.unicode() < 0x20 || c.unicode() == 0x7F || Zeichen.contains(c);
}

// Cuts the text to at most that many bytes of UTF-8, never inside a character.
QString gekuerzt(QString text, qsizetype bytes) {
    while (text.toUtf8().size() > bytes) {
        text.chop(1);
        if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
    }
    return text;
}

QString bereinigt(const QString& text, qsizetype bytes) {
    QString name = Werkzeuge::gueltiger_Dateiname(text);
    for (QChar& c : name)
        if (verboten(c)) c = QLatin1Char('_');
    name = gekuerzt(name, bytes);
    if (name.trimmed().isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QStringLiteral("_");
    return name;
}

QString Schluessel(const QString& name) { return name.toCaseFolded(); }

} // namespace

QStringList Ebenen_Eintraege() {
    return {QStringLiteral("Kategorie"), QStringLiteral("Artist"), QStringLiteral("Titel"),
            QStringLiteral("---keine ---")};
}

QStringList Namensteil_Eintraege() {
    return {QStringLiteral("Kategorie"), QStringLiteral("Artist"), QStringLiteral("Titel"),
            QStringLiteral("--- keine ---")};
}

Wahl Standard_Ebenen() { return {keine, Kategorie, Artist, keine}; }
Wahl Standard_Namensteile() { return {keine, Titel, keine, keine}; }

void waehle_Ebene(Wahl& ebenen, int k, int feld) {
    if (k < 1 || k > 3) return;
    ebenen[static_cast<std::size_t>(k)] = feld;
    if (feld == keine) {
        for (int j = k + 1; j <= 3; ++j) ebenen[static_cast<std::size_t>(j)] = keine;
        return;
    }
    while (k > 1 && ebenen[static_cast<std::size_t>(k - 1)] == keine) {
        ebenen[static_cast<std::size_t>(k - 1)] = feld;
        // The level left behind is empty, and so is everything below it.
        for (int j = k; j <= 3; ++j) ebenen[static_cast<std::size_t>(j)] = keine;
        --k;
    }
}

void waehle_Namensteil(Wahl& teile, int k, int feld) {
    if (k < 1 || k > 3) return;
    teile[static_cast<std::size_t>(k)] = feld;
    if (feld == keine) {
        if (k == 1) teile[1] = Titel;
        if (k == 2) teile[3] = keine;
        return;
    }
    while (k > 1 && teile[static_cast<std::size_t>(k - 1)] == keine) {
        teile[static_cast<std::size_t>(k - 1)] = feld;
        teile[static_cast<std::size_t>(k)] = keine;
        if (k == 2) teile[3] = keine;
        --k;
    }
}

QString Feldtext(int feld, std::int32_t n) {
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(n)];
    switch (feld) {
    case Kategorie: return Datenbank::Kategorie_von(lied);
    case Artist: return lied.Artist;
    case Titel: return lied.Titel;
    }
    return QString();
}

QString sicherer_Name(const QString& text) { return bereinigt(text, Max_Namenslaenge); }

QString Ziel::Unterordner() const {
    QString pfad;
    for (const QString& ordner : Ordner) pfad += ordner + QLatin1Char('/');
    return pfad;
}

QStringList Ordner(const Wahl& ebenen, std::int32_t n) {
    QStringList ordner;
    for (int k = 1; k <= 3; ++k) {
        const QString text = Feldtext(ebenen[static_cast<std::size_t>(k)], n);
        // A level without a value leaves no folder: the path closes up.
        if (!text.isEmpty()) ordner << sicherer_Name(text);
    }
    return ordner;
}

QString Dateiname(const Wahl& teile, std::int32_t n) {
    QStringList text;
    for (int k = 1; k <= 3; ++k)
        if (teile[static_cast<std::size_t>(k)] != keine) text << Feldtext(teile[static_cast<std::size_t>(k)], n);
    return bereinigt(text.join(QStringLiteral(" - ")), Max_Stammlaenge) + QStringLiteral(".mp3");
}

std::vector<Ziel> plane(const Wahl& ebenen, const Wahl& teile, const QString& Zielordner) {
    std::vector<Ziel> plan;
    plan.reserve(static_cast<std::size_t>(std::max(Datenbank::Anzahl_Lieder, 0)));
    // The names taken in each folder, by the folder's path regardless of case: those of the songs
    // planned so far and the entries already there (read once for each spelling of the folder).
    QHash<QString, QSet<QString>> belegt;
    QSet<QString> gelesen;
    for (std::int32_t n = 1; n <= Datenbank::Anzahl_Lieder; ++n) {
        Ziel ziel;
        ziel.Nr = n;
        ziel.Ordner = Ordner(ebenen, n);
        const QString ordner = Zielordner + ziel.Unterordner();
        QSet<QString>& namen = belegt[Schluessel(ordner)];
        if (!gelesen.contains(ordner)) {
            gelesen.insert(ordner);
            const QStringList vorhanden =
                QDir(ordner).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
            for (const QString& name : vorhanden) namen.insert(Schluessel(name));
        }
        const QString name = Dateiname(teile, n);
        const QString stamm = name.chopped(4);
        ziel.Name = name;
        for (int i = 2; namen.contains(Schluessel(ziel.Name)); ++i)
            ziel.Name = stamm + QStringLiteral(" (%1)").arg(i) + name.right(4);
        namen.insert(Schluessel(ziel.Name));
        plan.push_back(std::move(ziel));
    }
    return plan;
}

} // namespace Auflösen_Plan
