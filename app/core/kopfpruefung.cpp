/*
 * Decides whether a list file may be read, asking the user when its version is not the current
 * one. pruefe_Listenkopf opens the file, reads title, version and kind tag in that order and
 * compares them with the values expected; the two question functions are reached only once title
 * and tag fit. The version line is parsed in one place, Revision, on which both the layout classes
 * and the choice of question rest. Nothing is kept between calls: the result is the Kopf value
 * together with the state of the reader.
 */
#include "app/core/kopfpruefung.h"

#include "app/core/dateiformat.h"
#include "platform/forms/msgbox.h"

namespace Kopfpruefung {

using namespace forms;

namespace {
using forms::CR;

// The revision of a version line "V 1.0x nn" of the given minor version, or -1.
int Revision(const QString& version, int neben) {
    // The blank belongs to the prefix and exactly two digits must follow: with neben = 2, "V 1.02
    // 07" gives 7, while "V 1.02 7" and "V 1.02 007" give -1.
    const QString anfang = QStringLiteral("V 1.0%1 ").arg(neben);
    if (!version.startsWith(anfang) || version.size() != anfang.size() + 2) return -1;
    const QString nummer = version.mid(anfang.size());
    if (!nummer[0].isDigit() || !nummer[1].isDigit()) return -1;
    return nummer.toInt();
}
} // namespace

// The -1 of a line that does not fit fails each lower bound, so it ends at 0. "V 1.00 00" ends
// there too, since the range of 1.00 begins at 1.
int Versionsklasse(const QString& version) {
    const int r0 = Revision(version, 0);
    if (r0 >= 1 && r0 <= 6) return 3;
    const int r1 = Revision(version, 1);
    if (r1 >= 0 && r1 <= 6) return 2;
    const int r2 = Revision(version, 2);
    if (r2 >= 0 && r2 <= 15) return 1;
    return 0;
}

QString fehlerhaft_Meldung(const QString& satz) {
    return satz + CR + CR + QStringLiteral("Kontaktieren sie den Autor, um eventuell noch die Daten zu retten.") + CR +
           CR + Dateiformat::Kontaktadresse();
}

QString Versionsmeldung(const QString& satz, const QString& version) {
    return satz + CR + CR + QStringLiteral("aktuelle Programmversion: ") + Dateiformat::Programmversion + CR +
           QStringLiteral("Dateiversion: ") + version + CR + CR;
}

bool frage_unbekannte_Version(const QString& Meldung) {
    const QString text =
        Meldung + QStringLiteral("Kontaktieren sie den Autor für ein Update oder einen Konverter für die Datei.") + CR +
        CR + Dateiformat::Kontaktadresse() + CR + CR +
        QStringLiteral(
            "Es kann auf eigene Gefahr hin versucht werden die Datei trotzdem zu lesen. Wollen sie dies tun?");
    return MsgBox(text, vbYesNo | vbQuestion | vbDefaultButton2, Dateiformat::Programmtitel()) == vbYes;
}

bool frage_alte_Version(const QString& Meldung, const QString& frage) {
    const QString text = Meldung +
                         QStringLiteral("Die alte Versionen der Datei kann eingelesen und konvertiert werden. "
                                        "Allerdings kann sie dann nicht mehr mit Programmversionen, die kleiner "
                                        "Version des Programms geöffnet werden.") +
                         CR + CR + frage;
    return MsgBox(text, vbYesNo | vbQuestion, Dateiformat::Programmtitel()) == vbYes;
}

Kopf pruefe_Listenkopf(const QString& pfad, rt::LineReader& datei, const Listenart& art) {
    // The reader is closed before the box opens, so the file is not held open while the user reads
    // the message.
    const auto ablehnen = [&](const QString& Meldung) {
        datei.close();
        MsgBox(Meldung, vbInformation, Dateiformat::Programmtitel());
        return Kopf::abgelehnt;
    };
    const QString Oeffnungsfehler = Dateiformat::mit_Datei(art.Oeffnungsfehler, pfad);
    if (!datei.open(pfad)) return ablehnen(Oeffnungsfehler);
    const QString fehlerhaft = fehlerhaft_Meldung(art.Name + pfad + QStringLiteral(") ist fehlerhaft!"));
    const QString titel = datei.readField();
    // Tested before the comparison, so that a failed read is reported as an opening error and not
    // as a damaged file.
    if (datei.failed()) return ablehnen(Oeffnungsfehler);
    if (titel != Dateiformat::Programmtitel()) return ablehnen(fehlerhaft);
    const QString version = datei.readField();
    const QString kennung = datei.readLine();
    if (datei.failed()) return ablehnen(Oeffnungsfehler);
    if (kennung != art.Kennung) return ablehnen(fehlerhaft);
    // The text must match exactly; the program's own version never reaches the questions below.
    if (version == Dateiformat::Programmversion) return Kopf::aktuell;

    const QString Meldung = Versionsmeldung(art.andere_Version, version);
    const int revision = Revision(version, 2);
    // With erste_Revision = 5, "V 1.02 05" gets the conversion question and "V 1.02 04" the one
    // for unknown versions. Lines of 1.00 and 1.01 give -1 here and so count as unknown when
    // erste_Revision is 0 or more.
    const bool zugestimmt = revision >= art.erste_Revision && revision <= 15 ? frage_alte_Version(Meldung, art.Frage)
                                                                             : frage_unbekannte_Version(Meldung);
    if (!zugestimmt) {
        datei.close();
        return Kopf::abgelehnt;
    }
    return Kopf::nach_Frage;
}

} // namespace Kopfpruefung
