/*
 * Turns the abort file into sums per song and those sums into sorted display lines. lese and
 * lese_Bytes differ only in where the bytes come from; both hand a reader to lese_aus, which
 * passes each comma-separated item to nimm_Eintrag. One invalid song number fails the whole
 * reading, and the sums gathered so far are dropped. Ansicht works separately on finished sums and
 * a song table, without touching the file.
 */
#include "app/statistics/abbruch_statistik.h"

#include "app/core/dateiformat.h"
#include "platform/runtime/linefile.h"
#include "platform/runtime/val.h"

#include <algorithm>

namespace Abbruch_Statistik {

QString Titel() { return QStringLiteral("Statistik abbgebrochen gehörte Lieder"); }

QString keine_Datei_Meldung() {
    return QStringLiteral("In dieser Datenbank existiert keine Statistik über abbgebrochen angehörte Lieder.");
}

QString Fehler_Meldung() { return QStringLiteral("Es ist ein Fehler beim einlesen der Abbruch-Datei aufgetreten."); }

// In "  12: 45" the first four characters give song 12 and the text from the seventh on gives 45
// seconds. The sums change only when the answer is gezaehlt.
Eintrag nimm_Eintrag(QStringView eintrag, Summen& summen) {
    if (eintrag.size() < 7) return Eintrag::uebergangen;
    const std::int32_t n = rt::CLng(rt::Val(eintrag.left(4)));
    if (n < 1) return Eintrag::uebergangen;
    // Checked before the value is looked at, so a number that is too high is an error even beside
    // "VOLL". It also keeps the indexes below within the tables.
    if (n > Datenbank::Max_Lieder) return Eintrag::Fehler;
    const QStringView wert = eintrag.mid(6).trimmed();
    if (wert.compare(QLatin1String("VOLL"), Qt::CaseInsensitive) == 0) return Eintrag::uebergangen;
    const std::int32_t sekunden = rt::CLng(rt::Val(wert));
    // Text that is no number also converts to 0, so a zero counts only when written exactly as
    // "0". Something like "0.4", which rounds to 0, is passed over.
    if (sekunden < 1 && wert != QLatin1String("0")) return Eintrag::uebergangen;
    summen.Sekunden[static_cast<std::size_t>(n)] += sekunden;
    ++summen.Abbrueche[static_cast<std::size_t>(n)];
    return Eintrag::gezaehlt;
}

namespace {

Lesung lese_aus(rt::LineReader& datei) {
    Lesung lesung;
    lesung.ergebnis = Ergebnis::gelesen;
    while (!datei.atEnd()) {
        // Whole lines split at the commas: an input field would drop the blanks that align the
        // song number in its four characters.
        const QString zeile = datei.readLine();
        if (datei.failed()) break;
        for (const QStringView eintrag : QStringView(zeile).split(QLatin1Char(','))) {
            if (nimm_Eintrag(eintrag, lesung.summen) == Eintrag::Fehler) {
                // Marking the reader as failed carries the error out of the inner loop: break
                // leaves only the items, and the check after them ends the lines.
                datei.fail();
                break;
            }
        }
        if (datei.failed()) break;
    }
    // Answers with fresh sums, so that a caller never gets totals from half a file.
    if (datei.failed()) return {Ergebnis::Fehler, {}};
    return lesung;
}

} // namespace

Lesung lese(const QString& ordner) {
    const Dateiformat::Fundort fundort = Dateiformat::finde_Datendatei(ordner, QStringLiteral("ABR"));
    // No file is the default state of Lesung, keine_Datei; a file that is found but cannot be
    // opened is a Fehler.
    if (fundort.pfad.isEmpty()) return {};
    rt::LineReader datei;
    if (!datei.open(fundort.pfad)) return {Ergebnis::Fehler, {}};
    return lese_aus(datei);
}

Lesung lese_Bytes(const QByteArray& bytes) {
    rt::LineReader datei;
    datei.openBytes(bytes);
    return lese_aus(datei);
}

std::int32_t Sekunden_Wert(QStringView text) { return rt::CLng(rt::Val(text.trimmed())); }

std::vector<Zeile> Ansicht(int option, std::int32_t x, const Summen& summen, const std::vector<Datenbank::Lied>& lieder,
                           std::int32_t Lieder_Anzahl) {
    struct Treffer {
        std::int64_t Zehntel; // the average to a tenth, as it is shown and sorted
        std::int32_t nr;
    };
    const std::int32_t anzahl =
        std::clamp<std::int32_t>(Lieder_Anzahl, 0,
                                 std::min<std::int32_t>(static_cast<std::int32_t>(lieder.size()),
                                                        static_cast<std::int32_t>(summen.Abbrueche.size())) -
                                     1);
    std::vector<Treffer> treffer;
    for (std::int32_t nr = 1; nr <= anzahl; ++nr) {
        const std::int32_t abbrueche = summen.Abbrueche[static_cast<std::size_t>(nr)];
        // Leaves out songs without aborts and keeps the division below from dividing by zero.
        if (abbrueche < 1) continue;
        const double schnitt =
            static_cast<double>(summen.Sekunden[static_cast<std::size_t>(nr)]) / static_cast<double>(abbrueche);
        const double grenze = x;
        // The exact average is compared, not the rounded one: 100 seconds over 3 aborts is 33.33,
        // so genau_x with 33 does not match although the line would show 00:33. unter_x and
        // ueber_x both include x itself.
        const bool dabei = option == alle || (option == unter_x && schnitt <= grenze) ||
                           (option == ueber_x && schnitt >= grenze) || (option == genau_x && schnitt == grenze);
        if (!dabei) continue;
        // One decimal with a point, read back as the same text: the order and the shown seconds
        // never depend on the locale's decimal separator.
        const double gerundet = rt::Val(QString::number(schnitt, 'f', 1));
        // Whole tenths compare exactly, so equal averages really tie and fall back to the song
        // number. Rounding after the multiplication removes floating-point residue: 33.3 becomes
        // 333.
        treffer.push_back({rt::CLng64(gerundet * 10), nr});
    }
    std::sort(treffer.begin(), treffer.end(), [](const Treffer& a, const Treffer& b) {
        return a.Zehntel != b.Zehntel ? a.Zehntel < b.Zehntel : a.nr < b.nr;
    });

    std::vector<Zeile> zeilen;
    zeilen.reserve(treffer.size());
    for (const Treffer& t : treffer) {
        // Rounds the tenths, not the exact average. 3.46 was stored as 35 and now shows as 4
        // seconds, while 25 tenths show as 2.
        const std::int64_t sekunden = rt::CLng64(static_cast<double>(t.Zehntel) / 10.0);
        const Datenbank::Lied& lied = lieder[static_cast<std::size_t>(t.nr)];
        // Minutes are not split into hours and the width of 2 is a minimum: 3725 seconds give
        // 62:05, 6000 give 100:00.
        const QString zeit = QStringLiteral("%1:%2")
                                 .arg(sekunden / 60, 2, 10, QLatin1Char('0'))
                                 .arg(sekunden % 60, 2, 10, QLatin1Char('0'));
        zeilen.push_back({t.nr, zeit + QStringLiteral(": ") + lied.Artist + QStringLiteral(" - ") + lied.Titel});
    }
    return zeilen;
}

} // namespace Abbruch_Statistik
