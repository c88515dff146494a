#pragma once

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

// What the album manager does to the albums of the open database (set 0 of Albendaten). Albums
// and titles are numbered from 1; an album or title number outside the tables does nothing. The
// questions are asked by the window; these operations do what was answered.
namespace Album_Bearbeitung {

// The playing time of an album: the minutes and seconds of its titles added (hours are not
// counted), the seconds carried into minutes. Text "8:10": minutes without, seconds with a
// leading zero; an album without titles gives "0:00".
struct Gesamtzeit {
    std::int32_t Minuten = 0;
    std::int32_t Sekunden = 0;
    QString Text() const;
};
Gesamtzeit Albumzeit(std::int32_t album);

// "Wollen sie das Album "<Titel>" von "<Interpret>" wirklisch löschen?"
QString Album_Loeschfrage(std::int32_t album);
// Removes the album; the following albums move one number down with their titles. Title links
// and the song table stay as they are.
void loesche_Album(std::int32_t album);

// "Wollen sie den Titel "<Titel>" von "<Artist>" wirklich löschen?"
QString Titel_Loeschfrage(std::int32_t album, std::int32_t titel);
// Removes the title; the following titles move one number down.
void loesche_Titel(std::int32_t album, std::int32_t titel);

// Swaps title t with the one above (richtung < 0) or below (richtung > 0); answers the title then
// selected (t when it was at that edge already, and nothing changed).
std::int32_t verschiebe_Titel(std::int32_t album, std::int32_t titel, int richtung);

// Every title of the album stands for no song any more (not linked, number 0).
void alle_auf_null(std::int32_t album);

// Links each title of the album to the song of the table with exactly the same artist and title
// (case counts); a title matching several songs takes the last one and counts once for each
// match. Titles without a match keep their link. Reports its progress through Fortschritt()
// ("Datenbank nach Titel scannen...", 100 at the end). Answers the matches counted.
std::int32_t scanne(std::int32_t album);
// "Es wurde 1 Lied in der Datenbank gefunden." / "Es wurden 3 Lieder in der Datenbank gefunden."
QString Scan_Meldung(std::int32_t gefunden);

// Each title that stands for a song (Albendaten::im_Bestand) takes that song's playing time; with
// nur_ohne_Zeit only the titles whose time is 0:00:00.
void uebernimm_Zeiten(std::int32_t album, bool nur_ohne_Zeit);

// Whether n more titles fit into the album (200 at most); when not, the refusal: "Sie wollen
// zuviele Lieder hinzufügen. In das aktuelle Album kann nur noch maximal ein Lied hinzugefügt
// werden!" for one free place, else "... können nur noch maximal 5 Lieder hinzugefügt werden!".
std::optional<QString> zuviele(std::int32_t album, std::int64_t n);
// Appends song nr of the table as a new title (its artist, title, time; linked to it); answers the
// new title's number, or 0 after the message that the album is full. A song number outside the
// table adds nothing and answers 0.
std::int32_t fuege_Lied_hinzu(std::int32_t album, std::int32_t nr);

// The songs of the album's titles that stand for one, in title order: what goes to the playlist.
std::vector<std::int32_t> Lieder(std::int32_t album);

} // namespace Album_Bearbeitung
