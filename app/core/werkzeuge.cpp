/*
 * Helpers that answer questions about files and folders, cut and join paths, and turn numbers,
 * times and texts into the form in which they are shown. Folder paths carry their trailing '/', so
 * that a folder and a file name join by plain concatenation. Capitals come from a table built at
 * compile time, and from the first character that it does not cover the rest of the text goes
 * through Qt's conversion.
 */
#include "app/core/werkzeuge.h"

#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/random.h"
#include "platform/runtime/val.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <array>
#include <cmath>

namespace Werkzeuge {

// Tests by really opening the file, so one that is there but may not be read counts as missing.
bool Datei_existiert(const QString& pfad) {
    if (pfad.isEmpty() || QFileInfo(pfad).isDir()) return false;
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly);
}

bool Verzeichnis_existiert(const QString& pfad) {
    if (pfad.isEmpty()) return false;
    return QFileInfo(Pfad_mit_Backslash(pfad)).isDir();
}

// -1 keeps a missing or unreadable file apart from an empty one, which gives 0.
std::int64_t Datei_Laenge(const QString& pfad) {
    if (!Datei_existiert(pfad)) return -1;
    return QFileInfo(pfad).size();
}

rt::DateTime Datei_Zeit(const QString& pfad) { return rt::DateTime::fromQDateTime(QFileInfo(pfad).lastModified()); }

// In units of 1024 bytes, rounded down; a volume that cannot be determined gives 0, just like a
// full one.
std::int64_t freier_Speicher(const QString& pfad) {
    const QStorageInfo info(pfad);
    if (!info.isValid() || info.bytesAvailable() < 0) return 0;
    return info.bytesAvailable() / 1024;
}

bool gleicher_Ordner(const QString& a, const QString& b) {
    if (a.isEmpty() || b.isEmpty()) return false;
    const auto echt = [](const QString& pfad) {
        // Resolves symbolic links, but is empty for a path that does not exist; then the tidied
        // text of the path is compared instead.
        const QString kanonisch = QFileInfo(pfad).canonicalFilePath();
        return kanonisch.isEmpty() ? QDir::cleanPath(pfad) : kanonisch;
    };
    return echt(a) == echt(b);
}

QString Pfad_mit_Backslash(const QString& pfad) {
    // An empty path stays empty, since a '/' added to it would name the root.
    if (pfad.isEmpty() || pfad.endsWith(QLatin1Char('/'))) return pfad;
    return pfad + QLatin1Char('/');
}

// Without a '/' lastIndexOf gives -1, so the whole text is the name and Pfad_aus_Dateiname gives
// "". "/a/b.mp3" splits into "/a/" and "b.mp3".
QString Dateiname_aus_Pfad(const QString& pfad) { return pfad.mid(pfad.lastIndexOf(QLatin1Char('/')) + 1); }

QString Pfad_aus_Dateiname(const QString& pfad) { return pfad.left(pfad.lastIndexOf(QLatin1Char('/')) + 1); }

QString gueltiger_Dateiname(const QString& text) {
    QString ergebnis = text;
    for (QChar& c : ergebnis)
        if (c == QLatin1Char(':') || c == QLatin1Char('\\') || c == QLatin1Char('?') || c == QLatin1Char('/'))
            c = QLatin1Char('_');
    return ergebnis;
}

// The folder must end with '/', because the name found is appended to it directly.
QString vorhandene_Datei(const QString& ordner, const QString& name) {
    const QString gefunden = rt::findFileIgnoringCase(ordner, name);
    return gefunden.isEmpty() ? QString() : ordner + gefunden;
}

int Bool_zu_Zahl(bool wert) { return wert ? 1 : 0; }
// Only 1 counts as true; -1 or 2 give false.
bool Zahl_zu_Bool(int zahl) { return zahl == 1; }

std::int32_t Prozent(std::int64_t gesamt, std::int64_t teil) {
    if (gesamt <= 0) return 100;
    // Halves go to the even number in the default rounding mode: 1 of 8 is 12.5 and gives 12, 3 of
    // 8 is 37.5 and gives 38.
    const double wert = std::nearbyint(static_cast<double>(teil) / static_cast<double>(gesamt) * 100.0);
    return static_cast<std::int32_t>(std::clamp(wert, 0.0, 100.0));
}

QString fuehrende_Nullen(std::int64_t zahl, int breite) {
    const QString text = QString::number(zahl);
    // A number too wide for the field gives an empty text instead of a cut one: 7 in width 2 is
    // "07", 123 is "".
    if (text.size() > breite) return {};
    return QString(breite - text.size(), QLatin1Char('0')) + text;
}

QString Zahl_mit_Punkten(std::int64_t zahl) {
    QString text = QString::number(zahl);
    // Counts from the right end; the step is 4 because each dot inserted adds a place. 1234567
    // becomes 1234.567, then 1.234.567.
    for (qsizetype stelle = 3; text.size() > stelle; stelle += 4) text.insert(text.size() - stelle, QLatin1Char('.'));
    return text;
}

QString Datum_Zeit_lang(rt::DateTime zeit) {
    return zeit.format(rt::DateFormat::LongDate) + QLatin1Char(' ') + zeit.format(rt::DateFormat::LongTime);
}

// Whole hours are dropped: 1:02:03 gives "02:03".
QString Minuten_Sekunden_Text(rt::DateTime zeit) {
    return fuehrende_Nullen(zeit.Minute(), 2) + QLatin1Char(':') + fuehrende_Nullen(zeit.Second(), 2);
}

std::int32_t ganzzahliger_Teil(double zahl) { return rt::CLng(rt::Fix(zahl)); }

std::int32_t Zufallszahl(std::int32_t unten, std::int32_t oben) {
    rt::Randomize();
    // The 1 makes the upper bound reachable: 1 to 6 spans 6. Subtracting as doubles keeps
    // far-apart bounds from overflowing.
    const double spanne = static_cast<double>(oben) - static_cast<double>(unten) + 1.0;
    return rt::CLng(rt::Int(rt::Rnd() * spanne) + unten);
}

QString entferne_Text(QString text, const QString& teil) {
    if (teil.isEmpty()) return text;
    // Searches from the start again after each removal, so a match that only forms by it goes too:
    // "aabb" without "ab" ends empty. An empty part would be found forever, hence the check
    // before.
    for (qsizetype stelle = text.indexOf(teil); stelle >= 0; stelle = text.indexOf(teil))
        text.remove(stelle, teil.size());
    return text;
}

QString ersetze_Text(QString text, const QString& suche, const QString& ersatz) {
    // One pass: a replacement that holds the search character cannot loop.
    if (suche.isEmpty()) return text;
    return text.replace(suche, ersatz);
}

// Qt takes a single '&' in labels and menus as the shortcut mark and shows "&&" as one '&'.
QString Ampersand_verdoppeln(QString text) { return text.replace(QLatin1Char('&'), QLatin1String("&&")); }

namespace {

// Most texts are Latin-1, where a small letter's capital lies 32 below it, with typographic
// quotes, dashes and currency signs (U+2000..U+20CF), which have no case. "ß" becomes "SS"; the
// few other letters that change otherwise (µ, ÿ) and everything beyond take the general
// conversion, which maps each character by itself, so a text may be converted in parts.
// The capital of each Latin-1 character; 0 for µ, ß and ÿ.
struct Latin1_Grossbuchstaben {
    std::array<char16_t, 256> z{};
    constexpr Latin1_Grossbuchstaben() {
        for (int u = 0; u < 256; ++u) {
            // 0xF7 is the division sign, which lies among the small letters but has no capital.
            const bool klein = (u >= 'a' && u <= 'z') || (u >= 0xE0 && u <= 0xFE && u != 0xF7);
            z[static_cast<std::size_t>(u)] = static_cast<char16_t>(klein ? u - 32 : u);
        }
        // 0 sends the character to the slower path; U+0000 has the same entry and goes there as
        // well.
        z[0xB5] = z[0xDF] = z[0xFF] = 0;
    }
};
constexpr Latin1_Grossbuchstaben Latin1{};

// The capital of u where it is one character found without the general conversion; 0 otherwise.
inline char16_t einfach_gross(char16_t u) {
    if (u < 256) return Latin1.z[u];
    return u >= 0x2000 && u <= 0x20CF ? u : 0;
}

QString gross(QStringView text) {
    // Each ß needs one place more than it had, so the buffer is large enough for the whole loop.
    const qsizetype scharf = std::count(text.begin(), text.end(), QChar(0xDF));
    QString ergebnis(text.size() + scharf, Qt::Uninitialized);
    QChar* z = ergebnis.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        if (const char16_t g = einfach_gross(u)) {
            *z++ = QChar(g);
        } else if (u == 0xDF) {
            *z++ = QLatin1Char('S');
            *z++ = QLatin1Char('S');
        } else {
            // Drops the places not yet written before the converted rest is appended.
            ergebnis.truncate(z - ergebnis.constData());
            return ergebnis + text.sliced(i).toString().toUpper();
        }
    }
    return ergebnis;
}

} // namespace

QString Grossbuchstaben(const QString& text) { return gross(text); }

// Overwrites the text in its own buffer, which works as long as each capital is a single
// character.
QString Grossbuchstaben(QString&& text) {
    QChar* z = text.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (const char16_t g = einfach_gross(z[i].unicode())) {
            z[i] = QChar(g);
        } else {
            // The capitals made so far stay as they are.
            return gross(text);
        }
    }
    return std::move(text);
}

QString in_Anfuehrungszeichen(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

QString Aufzaehlung(const QStringList& zeilen, int hoechstens) {
    // At least one line is shown, even for a limit of 0 or less. 12 lines with a limit of 10 give
    // ten and "... und 2 weitere".
    const qsizetype gezeigt = std::min<qsizetype>(zeilen.size(), std::max(hoechstens, 1));
    QString text = zeilen.mid(0, gezeigt).join(QLatin1Char('\r'));
    if (zeilen.size() > gezeigt)
        text += QStringLiteral("\r... und ") + QString::number(zeilen.size() - gezeigt) + QStringLiteral(" weitere");
    return text;
}

} // namespace Werkzeuge
