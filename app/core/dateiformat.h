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
// A 16-bit number as bare digits; read back from its leading number part.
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

// Writes a data file "MP3_Info.<endung>" of the folder. While it is written, the previous file
// lies under "MP3_Bak.<endung>" (the backup twin); after a complete write the twin is deleted.
// The rename to the twin never replaces an existing twin: a twin that is left over from an
// interrupted save is removed first only when the caller knows it is stale (the data file was
// read completely since). On failure a partly written file is removed, the twin stays and holds
// the last complete file, and the answer is false.
bool speichere_mit_Zwilling(const QString& ordner, const QString& endung, const rt::LineWriter& inhalt,
                            bool Zwilling_veraltet);

// Where the data file "MP3_Info.<endung>" of the folder is read from. When only its backup twin
// is there, a save was interrupted and the twin holds the last complete file: it is put back in
// place, or read where it lies when the folder cannot be written (im_Zwilling). An empty path:
// neither file exists.
struct Fundort {
    QString pfad;
    bool aus_Zwilling = false;
    bool im_Zwilling = false;
};
Fundort finde_Datendatei(const QString& ordner, const QString& endung);

// One data file "MP3_Info.<endung>" of the database folders: it is found (its twin put back in
// place) and written by the twin rule, and it remembers the folder whose file was read or written
// completely, because a twin found there at the next write is left over and stale.
class Datendatei {
public:
    explicit Datendatei(QString endung) : endung_(std::move(endung)) {}
    const QString& endung() const { return endung_; }
    Fundort finde(const QString& ordner) const { return finde_Datendatei(ordner, endung_); }
    // The file found at fundort was read to its end.
    void gelesen(const Fundort& fundort, const QString& ordner);
    // Writes the file by the twin rule; false when it could not be written.
    bool speichere(const QString& ordner, const rt::LineWriter& inhalt);
    void vergiss() { Ordner_gelesen.clear(); }

private:
    QString endung_;
    QString Ordner_gelesen;
};

QString Dateiname(const QString& endung);
QString Zwillingsname(const QString& endung);

} // namespace Dateiformat
