#include "app/core/m3u.h"

#include "app/core/datenbank.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/files.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>

#include <cstdio>
#include <utility>

namespace M3U {

QByteArray Inhalt(std::span<const std::int32_t> lieder) {
    const QByteArray ordner = Datenbank::DB_Verzeichnis.toUtf8();
    QByteArray inhalt;
    inhalt.reserve(static_cast<qsizetype>(lieder.size()) * (ordner.size() + 14));
    char name[32];
    for (const std::int32_t nr : lieder) {
        const int n = std::snprintf(name, sizeof name, "%08d.MP3\r\n", static_cast<int>(nr));
        inhalt += ordner;
        inhalt.append(name, n);
    }
    return inhalt;
}

bool schreibe(const QString& pfad, std::span<const std::int32_t> lieder) {
    return rt::writeFileSafely(pfad, Inhalt(lieder));
}

namespace {

bool absolut(const QString& zeile) {
    return zeile.startsWith(QLatin1Char('/')) || (zeile.size() > 1 && zeile[1] == QLatin1Char(':'));
}

// The number formed by the leading digits of text, up to the largest song number plus one (so
// that a longer run of digits counts as too large).
std::int32_t fuehrende_Zahl(QStringView text) {
    std::int32_t zahl = 0;
    for (const QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) break;
        zahl = std::min<std::int32_t>(zahl * 10 + (c.unicode() - u'0'), Datenbank::Max_Lieder + 1);
    }
    return zahl;
}

QString Zeilentext(QByteArrayView zeile) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(zeile);
    if (utf8.hasError()) return cp1252::decode(zeile.data(), zeile.size());
    return text;
}

// Calls tue with the text of every line: CR LF and LF end lines, a last line may have no end.
template <typename F> void fuer_jede_Zeile(QByteArrayView inhalt, F&& tue) {
    qsizetype anfang = 0;
    while (anfang < inhalt.size()) {
        qsizetype ende = inhalt.indexOf('\n', anfang);
        const qsizetype naechste = ende < 0 ? inhalt.size() : ende + 1;
        if (ende < 0) ende = inhalt.size();
        if (ende > anfang && inhalt[ende - 1] == '\r') --ende;
        tue(Zeilentext(inhalt.sliced(anfang, ende - anfang)));
        anfang = naechste;
    }
}

} // namespace

std::int32_t Lied_Nr(const QString& zeile, const QString& Playlist_Ordner, const QString& DB_Verzeichnis,
                     std::int32_t Anzahl_Lieder) {
    // Leading blanks are no part of a path.
    qsizetype anfang = 0;
    while (anfang < zeile.size() && (zeile[anfang] == QLatin1Char(' ') || zeile[anfang] == QLatin1Char('\t'))) ++anfang;
    const QStringView eintrag = QStringView(zeile).mid(anfang);
    if (eintrag.isEmpty() || eintrag.startsWith(QLatin1Char('#'))) return 0;
    const QString pfad = Pfad(eintrag.toString(), Playlist_Ordner);
    // A file of the database folder itself, not of a folder below it.
    if (!pfad.startsWith(DB_Verzeichnis, Qt::CaseInsensitive)) return 0;
    const QStringView rest = QStringView(pfad).mid(DB_Verzeichnis.size());
    if (rest.contains(QLatin1Char('/'))) return 0;
    if (!rest.endsWith(QLatin1String(".MP3"), Qt::CaseInsensitive)) return 0;
    const std::int32_t nr = fuehrende_Zahl(rest.chopped(4));
    return nr >= 1 && nr <= Anzahl_Lieder ? nr : 0;
}

Gelesen lies(QByteArrayView inhalt, const QString& Playlist_Ordner, const QString& DB_Verzeichnis,
             std::int32_t Anzahl_Lieder) {
    Gelesen gelesen;
    fuer_jede_Zeile(inhalt, [&](const QString& zeile) {
        ++gelesen.Zeilen;
        const std::int32_t nr = Lied_Nr(zeile, Playlist_Ordner, DB_Verzeichnis, Anzahl_Lieder);
        if (nr > 0) gelesen.Lieder.push_back(nr);
    });
    return gelesen;
}

std::optional<QByteArray> lies_Datei(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError) return std::nullopt;
    return inhalt;
}

std::vector<QString> Zeilen(QByteArrayView inhalt) {
    std::vector<QString> zeilen;
    fuer_jede_Zeile(inhalt, [&](QString zeile) { zeilen.push_back(std::move(zeile)); });
    return zeilen;
}

std::vector<QString> Felder(QByteArrayView inhalt) {
    std::vector<QString> felder;
    const auto leer = [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('\t'); };
    fuer_jede_Zeile(inhalt, [&](const QString& zeile) {
        qsizetype p = 0;
        const qsizetype n = zeile.size();
        // A line is at least one field, and every comma begins another.
        do {
            while (p < n && leer(zeile[p])) ++p;
            if (p < n && zeile[p] == QLatin1Char('"')) {
                const qsizetype anfang = ++p;
                while (p < n && zeile[p] != QLatin1Char('"')) ++p;
                felder.push_back(zeile.mid(anfang, p - anfang));
                // Whatever follows the closing quote up to the comma is no part of the field.
                while (p < n && zeile[p] != QLatin1Char(',')) ++p;
            } else {
                const qsizetype anfang = p;
                while (p < n && zeile[p] != QLatin1Char(',')) ++p;
                qsizetype ende = p;
                while (ende > anfang && leer(zeile[ende - 1])) --ende;
                felder.push_back(zeile.mid(anfang, ende - anfang));
            }
        } while (p++ < n);
    });
    return felder;
}

QString Pfad(const QString& feld, const QString& Playlist_Ordner) {
    return absolut(feld) ? feld : QDir::cleanPath(QDir(Playlist_Ordner).filePath(feld));
}

} // namespace M3U
