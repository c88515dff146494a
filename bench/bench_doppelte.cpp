// The duplicate search over a database of 5000 songs, for each kind of duplicate.
#include "app/core/datenbank.h"
#include "app/core/doppelte_suche.h"

#include <benchmark/benchmark.h>

namespace {

void fuelle() {
    Datenbank::reset();
    Datenbank::setze_Standard_Kategorien(true);
    for (int i = 1; i <= Datenbank::Max_Lieder; ++i) {
        Datenbank::Lied& l = Datenbank::Lieder[i];
        // Every artist has about six songs, and every seventh title comes twice.
        l.Artist = QStringLiteral("Künstler Nummer %1").arg(i % 800);
        l.Titel = QStringLiteral("Ein Lied mit dem Titel Nr. %1").arg(i % 7 == 0 ? i - 1 : i);
        l.Dateigröße = 3000 + i % 1000;
    }
    Datenbank::Anzahl_Lieder = Datenbank::Max_Lieder;
}

void BM_doppelte_suchen(benchmark::State& state) {
    fuelle();
    Doppelte_Suche::Datei_Daten daten(Datenbank::Max_Lieder + 1);
    for (int i = 1; i <= Datenbank::Max_Lieder; ++i) daten[i] = rt::DateTime::fromSeconds(3'900'000'000LL + i % 2000);
    const int art = static_cast<int>(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(Doppelte_Suche::suche_doppelte(art, daten));
}
BENCHMARK(BM_doppelte_suchen)->DenseRange(1, 4)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
