// The album manager with 5000 albums of 10 titles: opening it from the main window's menu, and one
// keystroke in its quick search that every album passes (the whole list is built again), each
// through the window's own handlers.
#include "app/albums/fenster/alben_verwaltung.h"
#include "app/core/alben.h"
#include "app/core/fensterflags.h"
#include "bench/programm_bench.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Fenster : fenster_bench::Programm {
    Fenster() : Programm(QStringLiteral("alben")) {
        // The albums in an order that is neither that of their numbers nor that of their texts.
        Albendaten::neue_Datenbank();
        for (int i = 0; i < Albendaten::Max_Alben; ++i) {
            const std::int32_t a = Albendaten::neues_Album();
            const int k = (i * 2003) % Albendaten::Max_Alben;
            Albendaten::Alben(0, a).Interpret = QStringLiteral("Artist %1").arg(k % 700);
            Albendaten::Alben(0, a).Titel = QStringLiteral("Album %1").arg(k);
            for (int t = 1; t <= 10; ++t) {
                const std::int32_t n = Albendaten::neuer_Album_Titel(a);
                Albendaten::Alben_Titel(0, a, n).Dauer = rt::DateTime::TimeSerial(0, 3, t);
            }
        }
        fenster = std::make_unique<Programmfenster>(f);
    }
    ~Fenster() {
        fenster.reset();
        Fensterflags::Alben_Verwaltung_geladen = false;
        Albendaten::reset();
    }
    Fenster(const Fenster&) = delete;
    Fenster& operator=(const Fenster&) = delete;

    Alben_Verwaltung& Verwaltung() { return fenster->Albenverwaltung(); }
    // The rows laid out, as the next paint would do it.
    void auslegen() { Verwaltung().Liste->doItemsLayout(); }
    void pruefe(benchmark::State& state) {
        if (Verwaltung().Liste->count() != Albendaten::Max_Alben)
            state.SkipWithError("the list does not hold the albums");
    }
};

void BM_Alben_Verwaltung_oeffnen_5000(benchmark::State& state) {
    Fenster w;
    for (auto _ : state) {
        state.PauseTiming();
        // Closed as by the main window: the album file is written outside the measurement.
        w.Verwaltung().schliessen(true);
        state.ResumeTiming();
        w.f.zeige_Alben_Verwaltung->trigger();
        w.auslegen();
    }
    w.pruefe(state);
    if (!w.boxen.shown.isEmpty()) state.SkipWithError(w.boxen.shown[0].text.toStdString().c_str());
}

void BM_Alben_Verwaltung_Suche_5000(benchmark::State& state) {
    Fenster w;
    w.f.zeige_Alben_Verwaltung->trigger();
    for (auto _ : state) {
        state.PauseTiming();
        w.Verwaltung().Schnellsuche->clear();
        state.ResumeTiming();
        // Every album's artist holds an "a".
        w.Verwaltung().Schnellsuche->insert(QStringLiteral("a"));
        w.auslegen();
    }
    w.pruefe(state);
}

BENCHMARK(BM_Alben_Verwaltung_oeffnen_5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Alben_Verwaltung_Suche_5000)->Unit(benchmark::kMillisecond);

} // namespace
