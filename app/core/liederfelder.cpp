/*
 * Changes song records in the open table, and for artist and title the file's tag as well. Song
 * numbers are checked against the table before a record is touched, so a list holding outdated
 * numbers is worked through with those skipped. Changes to play counts and categories are
 * announced as Werte, rereads and tag edits as Bestand.
 */
#include "app/core/liederfelder.h"

#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "app/core/lied_loeschen.h"
#include "app/core/liedaenderung.h"
#include "app/core/mp3_tag.h"
#include "platform/runtime/val.h"

#include <algorithm>
#include <functional>
#include <limits>

namespace Liederfelder {

namespace {

bool gueltig(std::int32_t n) { return n >= 1 && n <= std::min(Datenbank::Anzahl_Lieder, Datenbank::Max_Lieder); }

std::int32_t begrenzt(std::int64_t wert) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, 0, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::int32_t Anzahl_aus_Antwort(const QString& antwort) { return begrenzt(rt::CLng64(rt::Val(antwort))); }

bool aendere_Anzahlen(const std::vector<std::int32_t>& lieder, const QString& antwort) {
    const QString text = antwort.trimmed();
    if (text.isEmpty()) return false;
    const QChar zeichen = text.front();
    const bool verschieben = zeichen == QLatin1Char('+') || zeichen == QLatin1Char('-');
    // The sign is cut off before parsing, so wert holds the amount and zeichen the direction.
    const std::int64_t wert = rt::CLng64(rt::Val(verschieben ? QStringView(text).mid(1) : QStringView(text)));
    for (const std::int32_t n : lieder) {
        if (!gueltig(n)) continue;
        std::int32_t& anzahl = Datenbank::Lieder[n].Anzahl;
        if (!verschieben) {
            anzahl = begrenzt(wert);
        } else {
            // The sum is formed in 64 bits and then clamped: a count of 3 with "-5" gives -2 and
            // is stored as 0.
            anzahl = begrenzt(std::int64_t{anzahl} + (zeichen == QLatin1Char('-') ? -wert : wert));
        }
    }
    Liedaenderung::melden(Liedaenderung::Art::Werte);
    return true;
}

void setze_Anzahl(std::int32_t n, std::int32_t anzahl) {
    if (!gueltig(n)) return;
    Datenbank::Lieder[n].Anzahl = anzahl;
    Liedaenderung::melden(Liedaenderung::Art::Werte);
}

void setze_Kategorie(std::int32_t n, std::uint8_t kategorie) {
    if (!gueltig(n)) return;
    Datenbank::Lieder[n].Kategorie = kategorie;
    Liedaenderung::melden(Liedaenderung::Art::Werte);
}

void lies_neu(std::int32_t n) {
    if (!gueltig(n)) return;
    Lied_Dienste::lese_Lied_aus_Datei(n, Datenbank::Lieder[n]);
    Liedaenderung::melden();
}

QString Durchschnitt_Text(const std::vector<std::int32_t>& lieder) {
    if (lieder.empty()) return {};
    std::int64_t summe = 0;
    for (const std::int32_t n : lieder)
        if (gueltig(n)) summe += Datenbank::Lieder[n].Anzahl;
    const double schnitt = static_cast<double>(summe) / static_cast<double>(lieder.size());
    // "#.#": whole digits only when there are any, one decimal digit only when it is not 0, the
    // separator always.
    const std::int64_t zehntel = rt::CLng64(schnitt * 10);
    const bool negativ = zehntel < 0;
    // Quotient and remainder by ten give the two sides of the comma: counts 1, 1 and 2 average
    // 1.33, so 13 tenths, "1,3". An average of 0 leaves just ",".
    const std::int64_t betrag = negativ ? -zehntel : zehntel;
    QString text = negativ ? QStringLiteral("-") : QString();
    if (betrag / 10 != 0) text += QString::number(betrag / 10);
    text += QLatin1Char(',');
    if (betrag % 10 != 0) text += QString::number(betrag % 10);
    return text;
}

bool setze_Tag_Text(std::int32_t n, bool Artist, const QString& text) {
    if (!gueltig(n)) return false;
    const QString pfad = Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n);
    // The existing tag is read first so that writing it back changes one field and keeps the
    // others that were read.
    std::optional<MP3_Tag::Tag> tag = MP3_Tag::lese_ID3_Tag(pfad);
    if (!tag) return false;
    (Artist ? tag->Artist : tag->Titel) = text;
    if (!MP3_Tag::schreibe_ID3_Tag(pfad, *tag)) return false;
    (Artist ? Datenbank::Lieder[n].Artist : Datenbank::Lieder[n].Titel) = text;
    Liedaenderung::melden();
    return true;
}

int loesche_Lieder(std::vector<std::int32_t> lieder) {
    std::sort(lieder.begin(), lieder.end(), std::greater<>());
    // Sorting has put duplicates side by side. A number left in twice would, on its second turn,
    // delete the song that had just moved into it.
    lieder.erase(std::unique(lieder.begin(), lieder.end()), lieder.end());
    // Held until the function returns, so followers hear of all the deletions once.
    const Liedaenderung::Sammlung einmal;
    int geloescht = 0;
    for (const std::int32_t n : lieder)
        if (gueltig(n) && Lied_loeschen::schliesse_Lücke(n)) ++geloescht;
    return geloescht;
}

} // namespace Liederfelder
