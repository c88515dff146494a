/*
 * Gives the player benchmarks a song file, a status request, a measuring loop and a main. laufen
 * prepares the environment and the application, then hands the pairs to bench_verhaeltnis::laufen,
 * which runs the registered benchmarks. A benchmark that measures through miss_gegen_Boden leaves
 * its ratio in the counter "Tick/Boden", which a Paar can name as its Zaehler.
 */
#include "bench/spieler_bench.h"

#include "app/core/einstellungen.h"
#include "app/mainwindow/fenster/soravel.h"
#include "app/mainwindow/fenster/start.h"
#include "tests/support/mp3_dateien.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <chrono>

namespace spieler_bench {

void schreibe_Lied(const QString& pfad) {
    QFile datei(pfad);
    if (datei.open(QIODevice::WriteOnly)) datei.write(testhilfen::stille_Rahmen(11500));
}

std::vector<QJsonArray> Statusfragen() {
    const auto frage = [](const char* name) { return QJsonArray{QStringLiteral("get_property"), QLatin1String(name)}; };
    return {frage("idle-active"), frage("eof-reached"), frage("pause"), frage("time-pos"), frage("duration")};
}

void miss_gegen_Boden(benchmark::State& state, const std::function<bool()>& boden, const std::function<void()>& tick) {
    using Uhr = std::chrono::steady_clock;
    Uhr::duration boden_zeit{};
    Uhr::duration tick_zeit{};
    for (auto _ : state) {
        const Uhr::time_point t0 = Uhr::now();
        const bool beantwortet = boden();
        const Uhr::time_point t1 = Uhr::now();
        tick();
        const Uhr::time_point t2 = Uhr::now();
        if (!beantwortet) state.SkipWithError("a player did not answer");
        boden_zeit += t1 - t0;
        tick_zeit += t2 - t1;
        // Google Benchmark uses this time only for a benchmark registered with UseManualTime.
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    const double boden_us = std::chrono::duration<double, std::micro>(boden_zeit).count();
    // The sum is divided by the iterations: 500 us over 10 iterations show as 50. The ratio below
    // divides the two sums instead, so 800 us of ticks over 500 us of floor give 1.6.
    state.counters["Boden_us"] = benchmark::Counter(boden_us, benchmark::Counter::kAvgIterations);
    if (boden_us > 0)
        state.counters["Tick/Boden"] = std::chrono::duration<double, std::micro>(tick_zeit).count() / boden_us;
}

int laufen(int argc, char** argv, const std::vector<bench_verhaeltnis::Paar>& paare,
           const std::function<void()>& vorher, const std::function<void()>& nachher) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Declared before the application, so the folders are removed only after it is gone. The
    // variables are set first because Qt may read them from its construction on.
    QTemporaryDir konfiguration;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(konfiguration.path()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(konfiguration.path()));
    QTemporaryDir laufzeit;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(laufzeit.path()));
    QApplication app(argc, argv);
    {
        // The settings' defaults of the main window, as the start computes them.
        Soravel fenster;
        Einstellungen::lese_Einstellungen(Start::Fenstervorgaben(fenster));
    }
    if (vorher) vorher();
    const int ergebnis = bench_verhaeltnis::laufen(argc, argv, paare);
    if (nachher) nachher();
    return ergebnis;
}

} // namespace spieler_bench
