#include "app/core/dateiformat.h"

#include "app/core/werkzeuge.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/files.h"
#include "platform/runtime/val.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

namespace Dateiformat {
namespace {

// The characters that the bytes 127..130 stand for in Windows-1252.
constexpr char16_t kLF = 0x007F;
constexpr char16_t kCR = 0x20AC;
constexpr char16_t kQuote = 0x0081;
constexpr char16_t kComma = 0x201A;

// Windows-1252 with the four code characters replaced as dekodiere_Text replaces them: coded
// text is read in one lookup per byte.
const cp1252::Table& kodierte_Tabelle() {
    static const cp1252::Table tabelle = [] {
        cp1252::Table t = cp1252::table();
        for (char16_t& c : t) {
            switch (c) {
            case kLF: c = u'\n'; break;
            case kCR: c = u'\r'; break;
            case kQuote: c = u'"'; break;
            case kComma: c = u','; break;
            default: break;
            }
        }
        return t;
    }();
    return tabelle;
}

} // namespace

QString Programmversion = Versionstext(2);

QString Versionstext(int breite) {
    return QStringLiteral("V %1.%2 %3")
        .arg(Version_Haupt)
        .arg(Version_Neben, 2, 10, QLatin1Char('0'))
        .arg(Version_Revision, breite, 10, QLatin1Char('0'));
}

QString Programmtitel() { return QStringLiteral("Soravel"); }

QString Kontaktadresse() { return QStringLiteral("E-Mail: hilfe@soravel.example"); }

QString kodiere_Text(const QString& text) {
    QString ergebnis = text;
    for (QChar& c : ergebnis) {
        switch (c.unicode()) {
        case '\n': c = QChar(kLF); break;
        case '\r': c = QChar(kCR); break;
        case '"': c = QChar(kQuote); break;
        case ',': c = QChar(kComma); break;
        default: break;
        }
    }
    return ergebnis;
}

QString dekodiere_Text(const QString& text) {
    QString ergebnis = text;
    for (QChar& c : ergebnis) {
        switch (c.unicode()) {
        case kLF: c = QLatin1Char('\n'); break;
        case kCR: c = QLatin1Char('\r'); break;
        case kQuote: c = QLatin1Char('"'); break;
        case kComma: c = QLatin1Char(','); break;
        default: break;
        }
    }
    return ergebnis;
}

void schreibe_Text(rt::LineWriter& datei, const QString& text) { datei.printLine(kodiere_Text(text)); }
QString lese_Text(rt::LineReader& datei) { return datei.readField(kodierte_Tabelle()); }

void schreibe_Zahl(rt::LineWriter& datei, std::int16_t zahl) { datei.printDigits(zahl); }
std::int16_t lese_Zahl(rt::LineReader& datei) {
    return static_cast<std::int16_t>(
        datei.readInteger(std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max()));
}

void schreibe_Bool(rt::LineWriter& datei, bool wert) {
    datei.printLine(wert ? QStringLiteral("T") : QStringLiteral("F"));
}
bool lese_Bool(rt::LineReader& datei) { return datei.readField() == QLatin1String("T"); }

void schreibe_Datum(rt::LineWriter& datei, rt::DateTime datum) {
    schreibe_Zahl(datei, static_cast<std::int16_t>(datum.Day()));
    schreibe_Zahl(datei, static_cast<std::int16_t>(datum.Month()));
    schreibe_Zahl(datei, static_cast<std::int16_t>(datum.Year()));
}

rt::DateTime lese_Datum(rt::LineReader& datei) {
    const int tag = lese_Zahl(datei);
    const int monat = lese_Zahl(datei);
    const int jahr = lese_Zahl(datei);
    rt::DateTime datum;
    if (!datei.failed() && !rt::DateTime::DateSerial(jahr, monat, tag, datum)) datei.fail();
    return datum;
}

void schreibe_Zeit(rt::LineWriter& datei, rt::DateTime zeit) {
    schreibe_Zahl(datei, static_cast<std::int16_t>(zeit.Hour()));
    schreibe_Zahl(datei, static_cast<std::int16_t>(zeit.Minute()));
    schreibe_Zahl(datei, static_cast<std::int16_t>(zeit.Second()));
}

rt::DateTime lese_Zeit(rt::LineReader& datei) {
    const int stunde = lese_Zahl(datei);
    const int minute = lese_Zahl(datei);
    const int sekunde = lese_Zahl(datei);
    return rt::DateTime::TimeSerial(stunde, minute, sekunde);
}

QString mit_Datei(const QString& Meldung, const QString& pfad) {
    return Meldung + forms::CR + forms::CR + Werkzeuge::in_Anfuehrungszeichen(pfad);
}

QString Dateiname(const QString& endung) { return QStringLiteral("MP3_Info.") + endung; }
QString Zwillingsname(const QString& endung) { return QStringLiteral("MP3_Bak.") + endung; }

Fundort finde_Datendatei(const QString& ordner, const QString& endung) {
    Fundort f;
    f.pfad = Werkzeuge::vorhandene_Datei(ordner, Dateiname(endung));
    if (!f.pfad.isEmpty()) return f;
    const QString zwilling = Werkzeuge::vorhandene_Datei(ordner, Zwillingsname(endung));
    if (zwilling.isEmpty()) return f;
    f.aus_Zwilling = true;
    f.pfad = ordner + Dateiname(endung);
    if (!rt::renameNoReplace(zwilling, f.pfad)) {
        f.pfad = zwilling;
        f.im_Zwilling = true;
    }
    return f;
}

bool speichere_mit_Zwilling(const QString& ordner, const QString& endung, const rt::LineWriter& inhalt,
                            Zwilling zwilling) {
    const QString ziel = ordner + Dateiname(endung);
    const QString zwilling_pfad = ordner + Zwillingsname(endung);
    // The new content is whole on the disk before anything of the old is touched.
    rt::PendingFile neu(ziel);
    if (!neu.write(inhalt.bytes())) return false;

    const QString vorhandenes_Ziel = Werkzeuge::vorhandene_Datei(ordner, Dateiname(endung));
    bool Zwilling_angelegt = false;
    if (!vorhandenes_Ziel.isEmpty() && zwilling != Zwilling::geladen) {
        // Only the twin of this program's own spelling is looked at: a save must not search a
        // folder of thousands of songs, and a twin of another spelling is never touched.
        if (zwilling == Zwilling::veraltet && QFileInfo(zwilling_pfad).isFile()) QFile::remove(zwilling_pfad);
        if (!rt::renameNoReplace(vorhandenes_Ziel, zwilling_pfad)) return false;
        Zwilling_angelegt = true;
    }
    if (!neu.putInPlace()) {
        if (Zwilling_angelegt) rt::renameNoReplace(zwilling_pfad, vorhandenes_Ziel);
        return false;
    }
    // The damaged file of another spelling, which the new one did not replace.
    if (zwilling == Zwilling::geladen && !vorhandenes_Ziel.isEmpty() && vorhandenes_Ziel != ziel)
        QFile::remove(vorhandenes_Ziel);
    // The new file is in place for good: the twin has served.
    if (Zwilling_angelegt || zwilling == Zwilling::geladen) {
        QFile::remove(zwilling_pfad);
        rt::syncFolder(ordner);
    }
    return true;
}

namespace {

// Whether the file is whole as far as a reader can tell without asking anything. A file of
// another version is not judged here: the header check of its reader asks about it.
bool ist_lesbar(const QString& pfad, const QString& kennung, Pruefung pruefe) {
    rt::LineReader datei;
    if (!datei.open(pfad)) return false;
    if (datei.readField() != Programmtitel()) return false;
    const QString version = datei.readField();
    if (!kennung.isEmpty() && datei.readLine() != kennung) return false;
    if (datei.failed()) return false;
    if (version != Programmversion) return true;
    return pruefe(datei) && !datei.failed();
}

} // namespace

Fundort Datendatei::finde_lesbar(const QString& ordner, const QString& kennung, Pruefung pruefe,
                                 const QString& Titel) const {
    Fundort f = finde(ordner);
    if (f.pfad.isEmpty() || f.aus_Zwilling || f.im_Zwilling) return f;
    // A twin beside the file: a save was interrupted after the new file was in place, and the
    // file is whole; or an older program was interrupted while it wrote the file.
    const QString zwilling = Werkzeuge::vorhandene_Datei(ordner, Zwillingsname(endung_));
    if (zwilling.isEmpty() || ist_lesbar(f.pfad, kennung, pruefe) || !ist_lesbar(zwilling, kennung, pruefe)) return f;
    using forms::CR;
    const QString Meldung = QStringLiteral("Die Datei ") + Werkzeuge::in_Anfuehrungszeichen(f.pfad) +
                            QStringLiteral(" ist beschädigt oder unvollständig und kann nicht gelesen werden.") + CR +
                            CR + QStringLiteral("Daneben liegt die Sicherungskopie ") +
                            Werkzeuge::in_Anfuehrungszeichen(zwilling) +
                            QStringLiteral(" mit dem Stand vor dem letzten Speichern.") + CR + CR +
                            QStringLiteral("Soll die Sicherungskopie gelesen werden?");
    if (forms::MsgBox(Meldung, forms::vbYesNo | forms::vbQuestion, Titel) == forms::vbYes) {
        f.pfad = zwilling;
        f.statt_beschaedigt = true;
    } else {
        f.abgelehnt = true;
    }
    return f;
}

void Datendatei::gelesen(const Fundort& fundort, const QString& ordner) {
    ordner_ = ordner;
    // A twin read where it lies was not put back: the folder still holds it as the only copy.
    if (fundort.statt_beschaedigt) {
        zwilling_ = Zwilling::geladen;
    } else {
        zwilling_ = fundort.im_Zwilling ? Zwilling::unbekannt : Zwilling::veraltet;
    }
}

void Datendatei::angelegt(const QString& ordner) {
    ordner_ = ordner;
    zwilling_ = Zwilling::unbekannt;
}

bool Datendatei::speichere(const QString& ordner, const rt::LineWriter& inhalt) {
    if (!gehoert_zu(ordner)) return false;
    if (!speichere_mit_Zwilling(ordner, endung_, inhalt, zwilling_)) return false;
    zwilling_ = Zwilling::veraltet;
    return true;
}

void Datendatei::vergiss() {
    ordner_.clear();
    zwilling_ = Zwilling::unbekannt;
}

} // namespace Dateiformat
