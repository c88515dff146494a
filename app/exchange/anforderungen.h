#pragma once

#include "app/exchange/vergleichsdatei.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <unordered_set>
#include <vector>

class QWidget;

// What the comparison result shows and what the user requests of it: the songs of the comparison
// file that are missing here and those that differ, one of the two lists shown, and the requested
// songs by their position in the comparison file (= their number in the database that wrote it),
// in the order of requesting, with their texts. The requests become the request file (.MAD).
class Anforderungen {
public:
    // A new comparison: its lists, no requests, the missing songs shown.
    void neu(Vergleichsdatei::Ergebnis ergebnis);
    // Everything dropped, as when the window is unloaded.
    void leeren();

    // The shown list: 1 the missing songs, 2 those that differ.
    void zeige(int liste);
    int gezeigt() const { return gezeigt_; }
    // The texts of the shown list ("artist - title").
    QStringList gezeigte_Texte() const;
    std::int32_t gleiche() const { return ergebnis_.gleiche; }
    const std::vector<QString>& fehlende() const { return ergebnis_.fehlende; }
    const std::vector<QString>& andere() const { return ergebnis_.andere; }

    // Requests the entry at the index of the shown list; false when there is none or the song is
    // requested already.
    bool anfordern(int index);
    // Requests every song of the shown list, in order, that is not requested yet.
    void alle_anfordern();
    // Withdraws request p. Answers the request to select then: p, or the last one when p was the
    // last; -1 when none is left or there was no request p.
    int nicht_anfordern(int p);
    void keine_Anfordern();

    // The requested positions, in the order of requesting, and their texts in the same order.
    const std::vector<std::int32_t>& angeforderte() const { return angeforderte_; }
    const QStringList& angeforderte_Texte() const { return texte_; }

    // The request file's bytes.
    QByteArray Inhalt() const;
    // Asks where to write the request file, asks before replacing a file and writes it. False
    // when nothing was written: no requests (after its message), cancelled, or after the message
    // about the failed write, which leaves no partial file.
    bool Anforderungsdatei_erstellen(QWidget* besitzer) const;

private:
    const std::vector<QString>& gezeigte() const;

    Vergleichsdatei::Ergebnis ergebnis_;
    int gezeigt_ = 1;
    std::vector<std::int32_t> angeforderte_;
    QStringList texte_;
    std::unordered_set<std::int32_t> angefordert_;
};
