#pragma once

#include "app/core/m3u.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// The list of the playlist window: songs of the open database in the user's order, the same song
// as often as the user put it in, each with its display text (artist " - " title) beside it, and
// whether the list is what was last saved to or read from a playlist file.
class Playlist_Liste {
public:
    Playlist_Liste();

    int Anzahl() const { return static_cast<int>(nummern_.size()); }
    bool leer() const { return nummern_.empty(); }
    // Entry i, from 0.
    std::int32_t Nummer(int i) const { return nummern_[static_cast<std::size_t>(i)]; }
    const std::vector<std::int32_t>& Nummern() const { return nummern_; }
    const QStringList& Texte() const { return texte_; }

    // True when nothing needs saving: the list equals the file last written or read, or it was
    // started anew.
    bool gespeichert() const { return gespeichert_; }
    void setze_gespeichert() { gespeichert_ = true; }

    // "Artist - Titel" of song nr now.
    static QString Anzeigetext(std::int32_t nr);
    // How many entries hold song nr.
    int Vorkommen(std::int32_t nr) const;

    // Appends song nr. The list then needs saving.
    void anhaengen(std::int32_t nr);
    // Removes entry k; answers the entry to select then: k again while it exists, else the last
    // one, -1 when the list became empty. Nothing for k outside the list (answers k).
    int loesche(int k);
    // Removes every entry.
    void leere();
    // Swaps entry k with the one above (richtung < 0) or below (richtung > 0); answers the entry
    // selected then. At an edge nothing changes, and the list needs saving no more than before.
    int verschiebe(int k, int richtung);
    // Orders the entries by display text (German, without regard to case), equal texts by song
    // number; the texts are taken anew.
    void sortiere();
    // The display texts are taken anew from the song table.
    void aktualisiere();

    // The files of all entries together, in kilobytes (a song listed twice counts twice).
    std::int64_t Dateigroesse() const;
    // The message of the total size: "Die Lieder in der Liste benötigen 1.234.567 kB (1206 MB)
    // Speicherplatz."
    static QString Groessen_Meldung(std::int64_t kilobytes);

    // The playlist file of the entries; false when it could not be written (the old file is
    // then whole).
    bool schreibe(const QString& pfad) const;
    // The same, as the user's save: the list then counts as saved.
    bool speichere(const QString& pfad);

    // Reads a playlist file in one pass; nothing when it cannot be read.
    static std::optional<M3U::Gelesen> lies(const QString& pfad);
    // Takes the songs that were read: when there is one at all they replace the list, which then
    // counts as saved exactly when every line of the file became an entry; otherwise the list and
    // its state stay as they were. Answers the number of songs taken.
    int uebernimm(const M3U::Gelesen& gelesen);

private:
    std::vector<std::int32_t> nummern_;
    QStringList texte_;
    // How many entries hold each song number.
    std::vector<int> vorkommen_;
    bool gespeichert_ = true;
};
