/*
 * Sorts texts in place by partitioning around a middle element and swaps each text together with
 * its number, so that the pairs stay intact. Sortierfeld_anlegen must run first: it sizes both
 * arrays, whose entries from 1 on Sortieren then hands to Quicksort_Bereich.
 */
#include "app/dj/quicksort.h"

#include "platform/runtime/val.h"

#include <utility>

namespace Quicksort {

void Sortierfeld_anlegen(Sortierfeld& feld, std::int32_t n) {
    const auto groesse = static_cast<std::size_t>(n < 0 ? 0 : n) + 1;
    feld.Schlüssel.assign(groesse, QString());
    feld.Begleiter.assign(groesse, 0);
    feld.Anzahl = n < 0 ? 0 : n;
}

void Sortieren(Sortierfeld& feld) {
    if (feld.Anzahl > 0) Quicksort_Bereich(feld, 1, feld.Anzahl);
}

void Quicksort_Bereich(Sortierfeld& feld, std::int32_t lo, std::int32_t hi) {
    // The larger part is sorted in the loop, the smaller one by the recursion, so that the depth
    // stays logarithmic whatever the order of the texts.
    while (lo < hi) {
        auto& s = feld.Schlüssel;
        auto& b = feld.Begleiter;
        // The range 1..4 has the middle 2.5 and takes entry 2, 2..5 has 3.5 and takes entry 4. The
        // text is copied because the swaps may move that entry.
        const QString pivot = s[static_cast<std::size_t>(rt::CLng((static_cast<double>(lo) + hi) / 2.0))];
        std::int32_t i = lo;
        std::int32_t j = hi;
        // The strict comparisons stop both scans at a text equal to the pivot, which keeps them
        // inside lo..hi.
        do {
            while (s[static_cast<std::size_t>(i)] < pivot) ++i;
            while (s[static_cast<std::size_t>(j)] > pivot) --j;
            if (i <= j) {
                std::swap(s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(j)]);
                std::swap(b[static_cast<std::size_t>(i)], b[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        } while (i <= j);
        if (j - lo < hi - i) {
            if (lo < j) Quicksort_Bereich(feld, lo, j);
            lo = i;
        } else {
            if (i < hi) Quicksort_Bereich(feld, i, hi);
            hi = j;
        }
    }
}

} // namespace Quicksort
