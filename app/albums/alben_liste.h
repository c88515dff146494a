#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The album list of the album manager: the albums of the open database (set 0) that pass the
// quick search, ordered by artist, then album title, then album number (German order, without
// regard to case). The search text matches anywhere in artist and title written together
// ("ab" finds the artist "A" with the title "Best"), without regard to case.
class Alben_Liste {
public:
    // Builds the list anew from set 0.
    void fuelle(const QString& suche);

    int Anzahl() const { return static_cast<int>(nummern_.size()); }
    // The album numbers, line by line.
    const std::vector<std::int32_t>& Nummern() const { return nummern_; }
    // The album of line z (from 0); 0 outside the list.
    std::int32_t Album(int zeile) const;
    // The line of album a; -1 when the list does not hold it.
    int Zeile(std::int32_t album) const;
    // The display lines (Albendaten::Anzeigetext of each album), line by line.
    QStringList Zeilen() const;

private:
    std::vector<std::int32_t> nummern_;
};
