/*
 * Holds album numbers in display order and translates between list lines and album numbers; fuelle
 * replaces them, and the lookups answer from that state until its next call.
 */
#include "app/albums/alben_liste.h"

#include "app/core/alben.h"
#include "platform/forms/sortedlist.h"

#include <algorithm>

void Alben_Liste::fuelle(const QString& suche) {
    forms::SortedList Sortier_Liste;
    nummern_ = Albendaten::sortierte_Alben(Sortier_Liste, suche);
}

std::int32_t Alben_Liste::Album(int zeile) const {
    return zeile >= 0 && zeile < Anzahl() ? nummern_[static_cast<std::size_t>(zeile)] : 0;
}

int Alben_Liste::Zeile(std::int32_t album) const {
    // Linear search, because the numbers are ordered by text.
    const auto it = std::find(nummern_.begin(), nummern_.end(), album);
    return it == nummern_.end() ? -1 : static_cast<int>(it - nummern_.begin());
}

QStringList Alben_Liste::Zeilen() const {
    QStringList zeilen;
    zeilen.reserve(Anzahl());
    for (const std::int32_t a : nummern_) zeilen.append(Albendaten::Anzeigetext(0, a));
    return zeilen;
}
