/*
 * Builds the play-count view in one call: it selects song numbers, sorts them if the option asks
 * for it, then makes the lines and adds up the plays. Sum and average cover just the listed songs,
 * so under x_mal_gespielt they describe the matches and not the whole database.
 */
#include "app/statistics/anzahl_gehoert.h"

#include "platform/runtime/val.h"

#include <algorithm>
#include <cmath>

namespace Anzahl_gehoert {

Ansicht baue(int option, double x, const std::vector<Datenbank::Lied>& lieder, std::int32_t Lieder_Anzahl) {
    const std::int32_t anzahl =
        std::clamp<std::int32_t>(Lieder_Anzahl, 0, static_cast<std::int32_t>(lieder.size()) - 1);
    const auto Plays = [&lieder](std::int32_t nr) { return lieder[static_cast<std::size_t>(nr)].Anzahl; };

    std::vector<std::int32_t> folge;
    folge.reserve(static_cast<std::size_t>(std::max(anzahl, 0)));
    // Only x_mal_gespielt filters; the other options also list songs never played. x is compared
    // as a double, so 2.5 matches no song.
    for (std::int32_t nr = 1; nr <= anzahl; ++nr)
        if (option != x_mal_gespielt || static_cast<double>(Plays(nr)) == x) folge.push_back(nr);
    // Sorted by the count as a number, so that counts of any size keep their order; equal counts
    // stay in song order.
    if (option == meistgespielte_zuerst)
        std::stable_sort(folge.begin(), folge.end(),
                         [&](std::int32_t a, std::int32_t b) { return Plays(a) > Plays(b); });
    else if (option == wenigstgespielte_zuerst)
        std::stable_sort(folge.begin(), folge.end(),
                         [&](std::int32_t a, std::int32_t b) { return Plays(a) < Plays(b); });

    Ansicht ansicht;
    ansicht.Zeilen.reserve(folge.size());
    const QString trenner = QStringLiteral(" - ");
    for (const std::int32_t nr : folge) {
        const Datenbank::Lied& lied = lieder[static_cast<std::size_t>(nr)];
        ansicht.Summe += lied.Anzahl;
        QString text;
        // Under x_mal_gespielt each count equals x, so the prefix is omitted. Otherwise 12 becomes
        // "  12x ", while a count above four digits is widened, not cut.
        if (option != x_mal_gespielt)
            text = QString::number(lied.Anzahl).rightJustified(4, QLatin1Char(' ')) + QStringLiteral("x ");
        text += lied.Artist + trenner + lied.Titel;
        ansicht.Zeilen.push_back({nr, std::move(text)});
    }
    // Without lines there is nothing to divide by, and Durchschnitt keeps its initial value.
    // Otherwise the average is rounded down: 7 plays over 2 songs give 3.
    if (!ansicht.Zeilen.empty())
        ansicht.Durchschnitt = static_cast<std::int64_t>(
            rt::Int(static_cast<double>(ansicht.Summe) / static_cast<double>(ansicht.Zeilen.size())));
    return ansicht;
}

} // namespace Anzahl_gehoert
