#pragma once

#include "platform/runtime/linefile.h"

#include <QString>

// The check of a data file's header lines before it is read: the program title, the version
// line and, in the album file and the ignore list, the kind tag. An old or unknown version is
// read only when the user agrees.
namespace Kopfpruefung {

// Which layout a version line belongs to: 3 = 1.00 01..06, 2 = 1.01 00..06, 1 = 1.02 00..15
// (the current layout), 0 = a version this program does not know.
int Versionsklasse(const QString& version);

// The message about a file that is not this program's: the sentence, the request to contact
// the maker and the address.
QString fehlerhaft_Meldung(const QString& satz);
// The start of the message about another version: the sentence and both versions.
QString Versionsmeldung(const QString& satz, const QString& version);
// Asks whether to read a file of an unknown version at the user's own risk (No preselected).
bool frage_unbekannte_Version(const QString& Meldung);
// Asks whether to read and convert a file of a known old version (Yes preselected).
bool frage_alte_Version(const QString& Meldung, const QString& frage);

// What tells the album file and the ignore list apart.
struct Listenart {
    QString Kennung;        // line 3
    QString Name;           // "Die Alben-Verwaltung-Datei (", path, ") ist fehlerhaft!"
    QString andere_Version; // "Die Alben-Verwaltungsdatei ist von einer anderen Programmversion."
    QString Frage;          // "Soll die Alben-Verwaltungsdatei geöffnet und konvertiert werden?"
    QString Oeffnungsfehler;
    int erste_Revision; // the oldest revision of 1.02 that is read after the question
};

enum class Kopf { abgelehnt, aktuell, nach_Frage };

// Opens the file and checks its three header lines. On aktuell or nach_Frage the file is open
// after line 3; nach_Frage means the user agreed to read another version, so the file is to be
// written anew. On abgelehnt a message was shown and the file is closed.
Kopf pruefe_Listenkopf(const QString& pfad, rt::LineReader& datei, const Listenart& art);

} // namespace Kopfpruefung
