#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// The text export of the listed songs without its window: one line per song with up to six chosen
// columns between a chosen separator, written to a file of the user's (Windows-1252, CR LF).
class Text_Ausgabe {
public:
    // The items of the column lists, in the order of their indices.
    enum Inhalt : int { Artist = 0, Titel, Kategorie, Anzahl, Dateigröße, Datum, keine };
    static constexpr int Spalten = 6;
    // The separator choices of the options "Spaltentrenner(1..4)".
    enum Trenner : int { Tabulator = 1, Leerzeichen = 2, Strich = 3, frei = 4 };

    // What Ok leaves the window to do.
    enum class Ergebnis { offen_lassen, schliessen };

    // "Artist" .. "---".
    static QStringList Inhalte();

    // The initial choices: "Artist", "Titel", "Kategorie" and three times "---", the tabulator,
    // and "," as the free separator.
    void zuruecksetzen();

    // Spalte[k] is the item of column k (1..6); index 0 is unused.
    std::array<int, Spalten + 1> Spalte{};
    int Spaltentrenner = Tabulator;
    QString Spaltentrennzeichen;

    // The text between two columns.
    QString Trennzeichen() const;
    // The highest column whose item is not "---"; 1 when all are.
    int letzte_Spalte() const;
    // The text of one column for song n; nothing when it cannot be read (the song's file is
    // missing for its date).
    static std::optional<QString> Spaltentext(int inhalt, std::int32_t n);
    // The line of song n: columns 1..letzte_Spalte, each but the last followed by the separator.
    std::optional<QString> Zeile(std::int32_t n) const;

    // Ok of the window: checks the file name and asks the questions, then writes one line per song
    // of the list, in its order, with the progress shown. A failure is reported and leaves no file
    // behind, and an existing file as it was.
    Ergebnis Ok(const QString& Dateiname, const std::vector<std::int32_t>& lieder) const;
    // Writes the file without any question; false (and nothing written) on an error.
    bool schreibe(const QString& Dateiname, const std::vector<std::int32_t>& lieder) const;
};
