/*
 * Draws songs at random from the front of a list sorted by play count. Both ways of drawing rely
 * on the order that sortiere makes and share ziehe for the index; they don't sort themselves. A
 * single choice draws again when it meets a recently started song, while a playlist removes each
 * drawn entry.
 */
#include "app/core/zufallswahl.h"

#include "app/core/lied_dienste.h"
#include "platform/runtime/random.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace Zufallswahl {

namespace {

constexpr std::int32_t Hoechste_Anzahl = 99999999; // what an eight-digit key holds

// The entry k - 1 of the Int(percentage × count ÷ 100 × r + 1) rule, kept within the list.
int ziehe(std::size_t anzahl, int prozent) {
    // 200 entries at 10 percent give 20, so k runs from 1 to 20 and the index from 0 to 19. With 5
    // entries the range is 0.5 and the index is always 0. The clamp needs a list that isn't empty,
    // which both callers check.
    const double bereich = static_cast<double>(prozent) * static_cast<double>(anzahl) / 100.0;
    const auto k = static_cast<std::int64_t>(std::floor(bereich * rt::Rnd() + 1));
    return static_cast<int>(std::clamp<std::int64_t>(k - 1, 0, static_cast<std::int64_t>(anzahl) - 1));
}

bool kuerzlich_gestartet(std::int32_t lied) {
    // Keeps the loop, which counts from 1, within the limit of the list.
    const int anzahl = std::clamp<int>(Lied_Dienste::Anzahl_gestartete_Lieder, 0, Lied_Dienste::Max_gestartete_Lieder);
    for (int i = 1; i <= anzahl; ++i)
        if (Lied_Dienste::Gestartete_Lieder[i] == lied) return true;
    return false;
}

} // namespace

void sortiere(std::vector<Kandidat>& kandidaten) {
    std::stable_sort(kandidaten.begin(), kandidaten.end(), [](const Kandidat& a, const Kandidat& b) {
        const auto schluessel = [](const Kandidat& k) {
            return std::tuple(std::clamp(k.Anzahl, 0, Hoechste_Anzahl), k.Lied, k.Zeile);
        };
        return schluessel(a) < schluessel(b);
    });
}

int waehle(const std::vector<Kandidat>& sortiert, int prozent) {
    if (sortiert.empty()) return -1;
    int index = 0;
    // The limit ends the search when the whole range was started recently.
    for (int versuch = 1; versuch <= 101; ++versuch) {
        index = ziehe(sortiert.size(), prozent);
        if (!kuerzlich_gestartet(sortiert[static_cast<std::size_t>(index)].Lied)) break;
    }
    return index;
}

std::vector<std::int32_t> Zufalls_Playlist(std::vector<Kandidat> sortiert, int m, int prozent) {
    std::vector<std::int32_t> lieder;
    for (int i = 0; i < m && !sortiert.empty(); ++i) {
        const int index = ziehe(sortiert.size(), prozent);
        lieder.push_back(sortiert[static_cast<std::size_t>(index)].Lied);
        // The rest stays sorted, but the range shrinks with it: at 50 percent, 10 entries offer 5,
        // and 6 offer 3.
        sortiert.erase(sortiert.begin() + index);
    }
    return lieder;
}

} // namespace Zufallswahl
