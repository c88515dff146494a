#pragma once

#include "platform/runtime/datetime.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// Small shared operations on files, paths, numbers and texts. Folder paths end with '/'.
namespace Werkzeuge {

// True when the file can be opened for reading; false for a folder and on any error.
bool Datei_existiert(const QString& pfad);
// True when the path names a folder; false for an empty path.
bool Verzeichnis_existiert(const QString& pfad);
// Length in bytes; -1 when Datei_existiert is false.
std::int64_t Datei_Laenge(const QString& pfad);
// The modification time of the file in local time, cut to the second (0 when there is none).
rt::DateTime Datei_Zeit(const QString& pfad);
// Free space for the caller on the drive of the path, in kilobytes; 0 when it cannot be read.
std::int64_t freier_Speicher(const QString& pfad);

QString Pfad_mit_Backslash(const QString& pfad);
// Whether two paths name one folder: a trailing slash, "." and ".." or a link make no other folder.
// A path that does not resolve is compared as written, cleaned. Empty paths name no folder.
bool gleicher_Ordner(const QString& a, const QString& b);
QString Dateiname_aus_Pfad(const QString& pfad);
QString Pfad_aus_Dateiname(const QString& pfad);
// ":", "\", "?" and "/" become "_".
QString gueltiger_Dateiname(const QString& text);

// The path of the file of that name in the folder, found regardless of case (data files may
// come from file systems that ignore case); empty when there is none.
QString vorhandene_Datei(const QString& ordner, const QString& name);

int Bool_zu_Zahl(bool wert);
bool Zahl_zu_Bool(int zahl);
// teil / gesamt × 100, rounded halves to even and limited to 0..100. An empty total (0 or less)
// counts as done: 100.
std::int32_t Prozent(std::int64_t gesamt, std::int64_t teil);
// The decimal text with leading zeros up to the width; empty when it has more digits.
QString fuehrende_Nullen(std::int64_t zahl, int breite);
// 1234567 → "1.234.567".
QString Zahl_mit_Punkten(std::int64_t zahl);
// The date and the time in their long formats, as the questions about files show them.
QString Datum_Zeit_lang(rt::DateTime zeit);
// "mm:ss" of a time of day.
QString Minuten_Sekunden_Text(rt::DateTime zeit);
std::int32_t ganzzahliger_Teil(double zahl);
// A random whole number from unten to oben; the generator is seeded again first.
std::int32_t Zufallszahl(std::int32_t unten, std::int32_t oben);
// Removes every occurrence of teil, searching from the start again after each removal.
QString entferne_Text(QString text, const QString& teil);
// Replaces every occurrence of the one-character search text.
QString ersetze_Text(QString text, const QString& suche, const QString& ersatz);
// Doubles every "&", so that a caption shows it literally.
QString Ampersand_verdoppeln(QString text);
// The text in capitals, as QString::toUpper gives it.
QString Grossbuchstaben(const QString& text);
// The same, converting the text in its own place where it can.
QString Grossbuchstaben(QString&& text);
// The text between double quotes, as the messages name songs, folders and people.
QString in_Anfuehrungszeichen(const QString& text);
// The lines of a message that names many things, one to a line (a lone carriage return between
// them): at most hoechstens of them, and then how many more there are, so that the message still
// fits on the screen.
QString Aufzaehlung(const QStringList& zeilen, int hoechstens = 20);

} // namespace Werkzeuge
