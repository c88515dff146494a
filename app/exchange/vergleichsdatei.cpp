/*
 * Writes the songs of the open database to a comparison file, and reads such a file back to sort
 * its songs into missing, changed and identical ones. Inhalt and lies_Lieder are the two sides of
 * one layout: a change to the order of the fields in one must be made in the other. Both
 * directions read the dates of the local song files first and use them by song number, next to the
 * global song table. The save dialog with its question is shared with the check report.
 */
#include "app/exchange/vergleichsdatei.h"

#include "app/core/dateiformat.h"
#include "app/core/doppelte_suche.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "app/maintenance/austauschdatei.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/files.h"
#include "platform/runtime/linefile.h"

#include <QFileInfo>

#include <algorithm>
#include <limits>

namespace Vergleichsdatei {

namespace {

using forms::CR;
using forms::MsgBox;

// Inhalt writes this text and Art hands it to the header check, so both sides change together. It
// must stay above Art, because the objects of one file are initialised in the order of their
// definition.
const QString Kennung = QStringLiteral("Datenbank Vergleichs-Datei");
const QString Titel_erstellen = QStringLiteral("Datenbank-Vergleichsdatei erstellen");
const QString Titel_vergleichen = QStringLiteral("Datenbank vergleichen");
const QString Filter = QStringLiteral("Datenbank-Vergleichsdatei (*.MVD)|*.MVD| Alle Dateien (*.*) |*.*");

// The header: the program title, this version (a file of another version is never converted: both
// computers must run the same one) and the kind of file.
const Austauschdatei::Art Art{
    Kennung,
    QStringLiteral("Dies ist keine Datenbank-Vergleichsdatei!"),
    Titel_vergleichen,
    QStringLiteral("Dies ist keine Datei von diesem Programm!"),
    QStringLiteral("Diese Datei ist von einer anderen Version dieses Programms erstellt worden. ") +
        QStringLiteral(
            "Bringen sie beide Programme auf den gleichen Versionsstand, um die Datenbanken zu vergleichen!"),
};

// Reads the songs of the comparison file and sorts each in by its match here. False when the
// file ends early, holds a malformed value or goes on after its last song.
bool lies_Lieder(rt::LineReader& datei, const Lied_Abgleich::Bestand& bestand, std::int32_t anzahl_hier,
                 Ergebnis& ergebnis) {
    const auto n = static_cast<std::int32_t>(datei.readInteger(0, Datenbank::Max_Lieder));
    if (datei.failed()) return false;
    // A number that no song here has, given to entries without a match: with 500 songs here it is
    // 501.
    const std::int32_t ohne_Treffer = anzahl_hier + 1;
    Arbeitsfortschritt arbeit(QStringLiteral("Datenbank vergleichen..."), n);
    // Progress counts finished songs, so the first pass reports nothing and the pass for song 2
    // reports 1.
    for (std::int32_t i = 1; i <= n; ++i) {
        // At the end of the session the comparison stops; it has changed nothing.
        if (i > 1 && !arbeit.weiter(i - 1)) return false;
        const QString artist = Dateiformat::lese_Text(datei);
        const auto kilobytes =
            static_cast<std::int32_t>(datei.readInteger(0, std::numeric_limits<std::int32_t>::max()));
        // The value is dropped, but its lines must be read: otherwise the title would be taken
        // from the line with the hours.
        Dateiformat::lese_Zeit(datei); // the playing time takes no part
        const QString titel = Dateiformat::lese_Text(datei);
        const rt::DateTime datum = Dateiformat::lese_Datum(datei);
        const rt::DateTime zeit = Dateiformat::lese_Zeit(datei);
        // One check covers all fields of the song, and none of them is used before it.
        if (datei.failed()) return false;
        // The other computer has no file for it: it cannot be requested.
        if (datum + zeit == Nicht_angeboten()) continue;
        const Lied_Abgleich::Treffer t = bestand.finde(titel, artist, kilobytes, datum + zeit);
        // Entries carry i, the song's number in the file, and then its match here. Songs passed
        // over still count: if song 2 is not offered, the next one is listed as 3, the number the
        // other computer knows it by.
        switch (t.ergebnis) {
        case Lied_Abgleich::Ergebnis::fehlt:
            ergebnis.fehlende.push_back(Lied_Abgleich::Eintrag(i, ohne_Treffer, artist, titel));
            break;
        case Lied_Abgleich::Ergebnis::geaendert:
            ergebnis.andere.push_back(Lied_Abgleich::Eintrag(i, t.nr, artist, titel));
            break;
        case Lied_Abgleich::Ergebnis::gleich: ++ergebnis.gleiche; break;
        }
    }
    // A count that is too small is caught here: with a count of 2 and three songs, the third
    // song's lines are left over and the file is refused.
    return datei.onlyBlankLinesLeft();
}

} // namespace

QString Frage_ueberschreiben() {
    return QStringLiteral("Diese Datei existiert bereits!") + CR + CR +
           QStringLiteral("Soll sie überschrieben werden?");
}

QString Speicherziel(QWidget* besitzer, const QString& filter, const QString& frage, const QString& titel) {
    forms::FileDialogRequest anfrage;
    anfrage.save = true;
    anfrage.owner = besitzer;
    anfrage.filter = filter;
    // The question about a file that exists is asked here, in the program's own words.
    const QString pfad = forms::FileDialog(anfrage).value_or(QString());
    // A cancelled dialog has become the empty path above, so callers need only the one test with
    // isEmpty().
    if (pfad.isEmpty()) return {};
    if (QFileInfo::exists(pfad) && MsgBox(frage, forms::vbYesNo | forms::vbQuestion, titel) != forms::vbYes) return {};
    return pfad;
}

// A default-made value serves as the mark. Inhalt writes it and lies_Lieder compares with it, so
// both must take it from here.
rt::DateTime Nicht_angeboten() { return {}; }

QByteArray Inhalt(const std::vector<Datenbank::Lied>& lieder, std::int32_t anzahl,
                  const Lied_Abgleich::Dateidaten& daten) {
    // Entry 0 of the table holds no song, so the last song number is the size less one: a table of
    // 501 entries with anzahl 600 gives 500. The table must have at least entry 0, because
    // std::clamp needs an upper bound that is not below the lower one.
    const std::int32_t n = std::clamp<std::int32_t>(anzahl, 0, static_cast<std::int32_t>(lieder.size()) - 1);
    const rt::DateTime ohne_Datei = Nicht_angeboten();
    rt::LineWriter datei;
    datei.reserve(64 + static_cast<qsizetype>(n) * 96);
    datei.printLine(Dateiformat::Programmtitel());
    datei.printLine(Dateiformat::Programmversion);
    datei.printLine(Kennung);
    datei.printNumber(n);
    for (std::int32_t i = 1; i <= n; ++i) {
        const Datenbank::Lied& lied = lieder[static_cast<std::size_t>(i)];
        const auto k = static_cast<std::size_t>(i);
        // A song number beyond the dates and one without a date are treated alike: both get the
        // mark.
        const rt::DateTime datum = k < daten.size() && daten[k] ? *daten[k] : ohne_Datei;
        Dateiformat::schreibe_Text(datei, lied.Artist);
        datei.printNumber(lied.Dateigröße);
        Dateiformat::schreibe_Zeit(datei, lied.Dauer);
        Dateiformat::schreibe_Text(datei, lied.Titel);
        // The same moment goes to both calls, one writing its day and the other its time; the
        // reader adds the two parts again.
        Dateiformat::schreibe_Datum(datei, datum);
        Dateiformat::schreibe_Zeit(datei, datum);
    }
    return datei.bytes();
}

bool erstellen(QWidget* besitzer) {
    MsgBox(QStringLiteral("Gegen sie bitte an, wo die Vergleichs-Datei gespeichert werden soll."), forms::vbInformation,
           Titel_erstellen);
    const QString pfad =
        Speicherziel(besitzer, Filter, Frage_ueberschreiben(), QStringLiteral("Vergleichsdatei überschreiben"));
    if (pfad.isEmpty()) return false;
    const std::int32_t anzahl = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    const Lied_Abgleich::Dateidaten daten =
        Doppelte_Suche::lese_Datei_Daten(anzahl, QStringLiteral("Datenbank-Vergleichsdatei erstellen..."));
    // At the end of the session no file is written from dates read only in part.
    if (forms::shuttingDown()) return false;
    if (!rt::writeFileSafely(pfad, Inhalt(Datenbank::Lieder, anzahl, daten))) {
        MsgBox(QStringLiteral("Ein Fehler ist beim schreiben der Datei aufgetreten!"), forms::vbInformation,
               Titel_erstellen);
        return false;
    }
    QStringList ohne_Datei;
    // This is the reverse of the test in Inhalt, on the same dates, so the songs named are the
    // ones written with the mark. The two must change together.
    for (std::int32_t i = 1; i <= anzahl; ++i)
        if (static_cast<std::size_t>(i) >= daten.size() || !daten[static_cast<std::size_t>(i)]) {
            const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(i)];
            ohne_Datei << Lied_Dienste::Lied_Dateiname(i) + QStringLiteral(": ") + lied.Artist + QStringLiteral(" - ") +
                              lied.Titel;
        }
    if (!ohne_Datei.isEmpty()) {
        const QString text =
            (ohne_Datei.size() == 1
                 ? QStringLiteral("1 Lied wurde nicht in die Vergleichsdatei aufgenommen, weil seine MP3-Datei fehlt:")
                 : QString::number(ohne_Datei.size()) +
                       QStringLiteral(" Lieder wurden nicht in die Vergleichsdatei aufgenommen, weil ihre MP3-Dateien "
                                      "fehlen:")) +
            CR + CR + Werkzeuge::Aufzaehlung(ohne_Datei) + CR + CR +
            QStringLiteral("Der andere Computer kann sie nicht anfordern.");
        MsgBox(text, forms::vbInformation, Titel_erstellen);
    }
    return true;
}

bool vergleiche(const QString& pfad, Ergebnis& ergebnis) {
    const auto Lesefehler = [&pfad] {
        Fortschritt().anzeigen(100);
        MsgBox(Dateiformat::mit_Datei(
                   QStringLiteral("Es ist ein Fehler beim lesen der Datenbank-Vergleichsdatei aufgetreten!"), pfad),
               forms::vbInformation, Titel_vergleichen);
        return false;
    };
    rt::LineReader datei;
    if (!datei.open(pfad)) return Lesefehler();
    // A false answer has two causes. Only a failed read gets the message here; a refused header
    // has had its own.
    if (!Austauschdatei::pruefe_Kopf(datei, Art)) return datei.failed() ? Lesefehler() : false;
    const std::int32_t anzahl = std::clamp<std::int32_t>(Datenbank::Anzahl_Lieder, 0, Datenbank::Max_Lieder);
    const Lied_Abgleich::Dateidaten daten =
        Doppelte_Suche::lese_Datei_Daten(anzahl, QStringLiteral("Erstellungsdatum der MP3-Dateien einlesen..."));
    if (forms::shuttingDown()) return false;
    const Lied_Abgleich::Bestand bestand(Datenbank::Lieder, anzahl, daten);
    Ergebnis neu;
    // False also comes from the end of the session, which is no fault of the file and gets no
    // message.
    if (!lies_Lieder(datei, bestand, anzahl, neu)) return forms::shuttingDown() ? false : Lesefehler();
    // Handed over only now, since a failed read may leave neu partly filled.
    ergebnis = std::move(neu);
    return true;
}

} // namespace Vergleichsdatei
