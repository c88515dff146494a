/*
 * Turns a list of song numbers into a text file with one line per song and up to six columns. Ok
 * asks the questions and hands over to schreibe, which gathers the lines that Zeile builds from
 * Spaltentext and Trennzeichen and writes the file once all of them exist. The column and
 * separator choices are members set before the export; the song data come from the global
 * Datenbank. An optional without a value carries a failed column up to schreibe, which then gives
 * up the export.
 */
#include "app/maintenance/text_ausgabe.h"

#include "app/core/datenbank.h"
#include "app/core/fortschritt.h"
#include "app/core/lied_dienste.h"
#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "platform/runtime/linefile.h"

namespace {

using forms::CR;

QString Meldungstitel() { return QStringLiteral("Datei ausgeben"); }

} // namespace

QStringList Text_Ausgabe::Inhalte() {
    return {QStringLiteral("Artist"), QStringLiteral("Titel"),      QStringLiteral("Kategorie"),
            QStringLiteral("Anzahl"), QStringLiteral("Dateigröße"), QStringLiteral("Datum"),
            QStringLiteral("---")};
}

// A fresh object has Spalte filled with 0, which is Artist in every column, and an empty
// Spaltentrennzeichen, so the initial choices need this call. The leading keine fills the unused
// index 0.
void Text_Ausgabe::zuruecksetzen() {
    Spalte = {keine, Artist, Titel, Kategorie, keine, keine, keine};
    Spaltentrenner = Tabulator;
    Spaltentrennzeichen = QStringLiteral(",");
}

QString Text_Ausgabe::Trennzeichen() const {
    switch (Spaltentrenner) {
    case Leerzeichen: return QStringLiteral(" ");
    case Strich: return QStringLiteral("|");
    case frei: return Spaltentrennzeichen;
    }
    return QStringLiteral("\t");
}

// Empty columns at the end are cut, but one in the middle keeps its separator: with Artist, keine,
// Titel and then keine, the answer is 3 and a comma gives "A,,T".
int Text_Ausgabe::letzte_Spalte() const {
    for (int k = Spalten; k > 1; --k)
        if (Spalte[static_cast<std::size_t>(k)] != keine) return k;
    return 1;
}

// n indexes Lieder directly, so it must be the number of an existing song. keine drops through to
// the empty text, which is a valid column; nullopt is kept for a failure.
std::optional<QString> Text_Ausgabe::Spaltentext(int inhalt, std::int32_t n) {
    const Datenbank::Lied& lied = Datenbank::Lieder[static_cast<std::size_t>(n)];
    switch (inhalt) {
    case Artist: return lied.Artist;
    case Titel: return lied.Titel;
    case Kategorie: return Datenbank::Kategorie_von(lied);
    case Anzahl: return QString::number(lied.Anzahl);
    case Dateigröße: return QString::number(lied.Dateigröße) + QStringLiteral(" kB");
    case Datum: {
        const std::optional<rt::DateTime> zeit =
            rt::modificationTime(Datenbank::DB_Verzeichnis + Lied_Dienste::Lied_Dateiname(n));
        if (!zeit) return std::nullopt;
        return zeit->format(rt::DateFormat::MediumDate);
    }
    }
    return QString();
}

std::optional<QString> Text_Ausgabe::Zeile(std::int32_t n) const {
    const int L = letzte_Spalte();
    const QString trenner = Trennzeichen();
    QString zeile;
    for (int k = 1; k <= L; ++k) {
        const std::optional<QString> text = Spaltentext(Spalte[static_cast<std::size_t>(k)], n);
        if (!text) return std::nullopt;
        zeile += *text;
        if (k < L) zeile += trenner;
    }
    return zeile;
}

bool Text_Ausgabe::schreibe(const QString& Dateiname, const std::vector<std::int32_t>& lieder) const {
    Fortschritt().setze_Beschreibung(QStringLiteral("Liedernamen in Datei ausgeben..."));
    rt::LineWriter datei;
    const auto anzahl = static_cast<std::int64_t>(lieder.size());
    bool gelungen = true;
    // The first line that fails ends the loop; an empty list skips it and goes straight to
    // writeTo.
    for (std::int64_t k = 0; k < anzahl && gelungen; ++k) {
        const std::optional<QString> zeile = Zeile(lieder[static_cast<std::size_t>(k)]);
        if (zeile)
            datei.printLine(*zeile);
        else
            gelungen = false;
        Fortschritt().anzeigen(Werkzeuge::Prozent(anzahl, k + 1));
    }
    // The file appears only whole: a failure leaves no part of it, and an older file as it was.
    if (gelungen) gelungen = datei.writeTo(Dateiname);
    Fortschritt().anzeigen(100);
    return gelungen;
}

Text_Ausgabe::Ergebnis Text_Ausgabe::Ok(const QString& Dateiname, const std::vector<std::int32_t>& lieder) const {
    using namespace forms;
    if (Dateiname.isEmpty()) {
        MsgBox(QStringLiteral("Kein Dateiname angegeben!"), vbInformation, Meldungstitel());
        return Ergebnis::offen_lassen;
    }
    // Saying no to either question closes the window without writing, whereas a missing file name
    // leaves it open.
    if (Spaltentrenner == frei && Spaltentrennzeichen.isEmpty() &&
        MsgBox(QStringLiteral("Es ist kein Spaltentrennzeichen angegeben!") + CR + CR +
                   QStringLiteral("Soll die Datei ohne dieses Zeichen erstellt werden?"),
               vbYesNo | vbQuestion, Meldungstitel()) != vbYes)
        return Ergebnis::schliessen;
    if (Werkzeuge::Datei_existiert(Dateiname) &&
        MsgBox(QStringLiteral("Die Datei") + CR + Dateiname + CR + QStringLiteral("existiert bereits.") + CR + CR +
                   QStringLiteral("Soll sie überschrieben werden?"),
               vbYesNo | vbQuestion, Meldungstitel()) != vbYes)
        return Ergebnis::schliessen;
    if (!schreibe(Dateiname, lieder))
        MsgBox(QStringLiteral("Es ist ein Fehler beim schreiben der Datei aufgetreten!"), vbCritical, Meldungstitel());
    return Ergebnis::schliessen;
}
