#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <vector>

// Dissolving the database into a folder tree, worked out without a window: the rules of the
// folder levels and the name parts the user chooses, and for every song its folders and its file
// name under the target folder.
namespace Auflösen_Plan {

// The items of the lists of levels and name parts, by their indices.
enum Feld : int { Kategorie = 0, Artist = 1, Titel = 2, keine = 3 };

// The choice of the three levels or the three name parts; index 0 is unused.
using Wahl = std::array<int, 4>;

// The items of the level lists "Ebene(1..3)" ("---keine ---") and of the name-part lists
// "DName(1..3)" ("--- keine ---").
QStringList Ebenen_Eintraege();
QStringList Namensteil_Eintraege();

// Levels: "Kategorie", "Artist", none. Name parts: "Titel", none, none.
Wahl Standard_Ebenen();
Wahl Standard_Namensteile();

// Level k takes the field: a field below an empty level moves up to the first empty one, so the
// levels never have gaps; none empties every deeper level too.
void waehle_Ebene(Wahl& ebenen, int k, int feld);
// Part k takes the field: a field after an empty part moves up; none as the first part puts
// "Titel" back (a name is never empty), none as the second empties the third.
void waehle_Namensteil(Wahl& teile, int k, int feld);

// The text of the field for song n: its category name, artist or title; "" for none.
QString Feldtext(int feld, std::int32_t n);

// A text made fit to be one folder or file name on any file system: every character that one
// refuses ('/', '\', ':', '?', '*', '"', '<', '>', '|', control characters) becomes '_', and a
// name that is ".", ".." or only blanks becomes "_", so that no path leaves its folder. A name
// too long for a file system is cut.
QString sicherer_Name(const QString& text);

// Where one song goes: its folders below the target folder and its file name.
struct Ziel {
    std::int32_t Nr = 0;
    QStringList Ordner;
    QString Name;

    // The folder path below the target with a trailing '/' ("" for the target itself).
    QString Unterordner() const;
};

// The folder segments of song n: the fields of the levels made safe, those that are empty left out.
QStringList Ordner(const Wahl& ebenen, std::int32_t n);
// The file name of song n before its clash is settled: the parts joined by " - ", made safe,
// with ".mp3".
QString Dateiname(const Wahl& teile, std::int32_t n);

// The targets of the songs 1..Anzahl_Lieder under the folder (with a trailing '/'). A name that
// another song of the plan or an entry already in its folder (compared regardless of case) takes
// gets " (2)", " (3)" ... before ".mp3", so that no song ever lands on another file.
std::vector<Ziel> plane(const Wahl& ebenen, const Wahl& teile, const QString& Zielordner);

} // namespace Auflösen_Plan
