#pragma once

#include "platform/runtime/datetime.h"
#include "platform/runtime/linefile.h"

#include <QString>

#include <cstdint>
#include <utility>

// The value kinds of the data files, their header lines and the safe rewrite of a data file.
namespace Dateiformat {

inline constexpr int Version_Haupt = 1;
inline constexpr int Version_Neben = 2;
inline constexpr int Version_Revision = 16;

// "V 1.02 16": the version line of every data file this program writes.
extern QString Programmversion;

// "V ", the major version, ".", the two-digit minor version, a blank and the revision with
// leading zeros to the given width.
QString Versionstext(int breite);
QString Programmtitel();
// Where users reach the maker; named in the messages about damaged files.
QString Kontaktadresse();

// Coded text: line feed, carriage return, double quote and comma are stored as the characters
// of the bytes 127, 128, 129 and 130, so that the text is one input field.
QString kodiere_Text(const QString& text);
QString dekodiere_Text(const QString& text);

void schreibe_Text(rt::LineWriter& datei, const QString& text);
QString lese_Text(rt::LineReader& datei);
// A 16-bit number as bare digits; a line that is not such a number fails the reader.
void schreibe_Zahl(rt::LineWriter& datei, std::int16_t zahl);
std::int16_t lese_Zahl(rt::LineReader& datei);
// "T" or "F"; exactly "T" reads as True.
void schreibe_Bool(rt::LineWriter& datei, bool wert);
bool lese_Bool(rt::LineReader& datei);
// Day, month, year on three lines; a date outside the calendar fails the reader.
void schreibe_Datum(rt::LineWriter& datei, rt::DateTime datum);
rt::DateTime lese_Datum(rt::LineReader& datei);
// Hour, minute, second on three lines.
void schreibe_Zeit(rt::LineWriter& datei, rt::DateTime zeit);
rt::DateTime lese_Zeit(rt::LineReader& datei);

// What a twin "MP3_Bak.<endung>" found beside the data file at the next save is.
enum class Zwilling {
    unbekannt, // it may be the only complete copy: it is never replaced, and the save fails
    veraltet,  // left over from an interrupted save of data that was read or written since
    geladen,   // what the tables hold: the data file beside it was damaged, the twin read instead
};

// Writes a data file "MP3_Info.<endung>" of the folder so that a crash at any moment leaves a
// complete file to read: the new content is written and synced under a temporary name first;
// then the previous file becomes the backup twin "MP3_Bak.<endung>", the new file takes its name
// and the folder is synced; last the twin is deleted. A twin that is found at the start is
// removed only when it is stale; a damaged data file beside a twin that was read instead is
// replaced at once. On failure the folder holds what it held before, and the answer is false.
bool speichere_mit_Zwilling(const QString& ordner, const QString& endung, const rt::LineWriter& inhalt,
                            Zwilling zwilling);

// Where the data file "MP3_Info.<endung>" of the folder is read from. When only its backup twin
// is there, a save was interrupted and the twin holds the last complete file: it is put back in
// place, or read where it lies when the folder cannot be written (im_Zwilling). When the data file
// could not be read and the user took the twin beside it instead, statt_beschaedigt is set; when
// he declined, abgelehnt. An empty path: neither file exists.
struct Fundort {
    QString pfad;
    bool aus_Zwilling = false;
    bool im_Zwilling = false;
    bool statt_beschaedigt = false;
    bool abgelehnt = false;
};
Fundort finde_Datendatei(const QString& ordner, const QString& endung);

// Reads the file as far as to tell whether it is whole, without a message: a header of this
// program and version, then the reader of the body, which must end where the file ends.
using Pruefung = bool (*)(rt::LineReader& datei);

// One data file "MP3_Info.<endung>" of the database folders. The data it holds in memory belongs
// to the folder it was read from or made for, and it is written into that folder only: never into
// another one, and not at all before it was read or made. It is found by the twin rule (a twin
// alone is put back in place; a damaged file beside a whole twin offers the twin) and written by
// it, and it knows whether a twin found at the next save is stale.
class Datendatei {
public:
    explicit Datendatei(QString endung) : endung_(std::move(endung)) {}
    const QString& endung() const { return endung_; }
    Fundort finde(const QString& ordner) const { return finde_Datendatei(ordner, endung_); }
    // As finde; when a twin lies beside the file and the file does not pass the check (kennung:
    // the third header line, empty for none), the user is asked once, with the given caption,
    // whether to read the twin instead.
    Fundort finde_lesbar(const QString& ordner, const QString& kennung, Pruefung pruefe, const QString& Titel) const;
    // The file found at fundort was read to its end: the data belongs to the folder now.
    void gelesen(const Fundort& fundort, const QString& ordner);
    // The data was made anew for the folder; the next save writes its file there.
    void angelegt(const QString& ordner);
    // The folder the data belongs to; empty when it belongs to none.
    const QString& Ordner() const { return ordner_; }
    bool gehoert_zu(const QString& ordner) const { return !ordner_.isEmpty() && ordner_ == ordner; }
    // Writes the file into the folder by the twin rule. Refused, with nothing written, unless the
    // data belongs to that folder; false also when it could not be written.
    bool speichere(const QString& ordner, const rt::LineWriter& inhalt);
    void vergiss();

private:
    QString endung_;
    QString ordner_;
    Zwilling zwilling_ = Zwilling::unbekannt;
};

// A reader's message about a file it cannot read, with the file named in a paragraph of its own.
QString mit_Datei(const QString& Meldung, const QString& pfad);

QString Dateiname(const QString& endung);
QString Zwillingsname(const QString& endung);

} // namespace Dateiformat
