// The summary of the ratios: a job or a floor that lost repetitions never meets its goal.
#include "bench/verhaeltnis.h"

#include <benchmark/benchmark.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using bench_verhaeltnis::Paar;

// A benchmark of three repetitions of a few iterations each whose repetition verloren (1-based;
// 0: none, -1: every one) ends with an error; "Zahl/Boden" is its own ratio to a floor.
void registriere(const char* name, int verloren) {
    benchmark::RegisterBenchmark(name,
                                 [verloren, wiederholung = 0](benchmark::State& state) mutable {
                                     ++wiederholung;
                                     if (verloren == -1 || verloren == wiederholung) state.SkipWithError("failed");
                                     for (auto _ : state) benchmark::DoNotOptimize(wiederholung);
                                     state.counters["Zahl/Boden"] = 1.0;
                                 })
        ->Iterations(5)
        ->Repetitions(3);
}

// Runs the registered benchmarks and answers the summary after their table.
std::string Zusammenfassung(const std::vector<Paar>& paare) {
    char programm[] = "verhaeltnis_test";
    char* argv[] = {programm, nullptr};
    testing::internal::CaptureStdout();
    bench_verhaeltnis::laufen(1, argv, paare);
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    benchmark::ClearRegisteredBenchmarks();
    const std::size_t ab = ausgabe.find("Ratio of each job");
    return ab == std::string::npos ? std::string() : ausgabe.substr(ab);
}

TEST(RatioSummary, ARepetitionThatFailedIsCountedAndTheGoalIsNotMet) {
    struct Fall {
        int job_verloren;
        int boden_verloren;
        const char* zaehler;
        const char* erwartet; // the end of the pair's line
    };
    const Fall faelle[] = {
        {0, 0, "", "met)"},
        {2, 0, "", "NOT met, 1 of 3 repetitions lost)"},
        {0, -1, "", "NOT met, 3 of 3 repetitions lost)"},
        {-1, 0, "", "NOT met, 3 of 3 repetitions lost)"},
        {0, 0, "Zahl/Boden", "met)"},
        {3, 0, "Zahl/Boden", "NOT met, 1 of 3 repetitions lost)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.job_verloren) + " " + std::to_string(f.boden_verloren) + " " + f.zaehler);
        registriere("BM_Job", f.job_verloren);
        registriere("BM_Boden", f.boden_verloren);
        // A generous goal: whatever the times, only a loss keeps it from being met.
        const std::string summe = Zusammenfassung({{"BM_Job", "BM_Boden", 1e9, f.zaehler}});
        ASSERT_NE(summe.find("BM_Job"), std::string::npos) << summe;
        const std::string zeile = summe.substr(0, summe.find('\n', summe.find("BM_Job")));
        EXPECT_EQ(zeile.substr(zeile.size() - std::string(f.erwartet).size()), f.erwartet) << summe;
        EXPECT_EQ(zeile.find(": met") != std::string::npos, std::string(f.erwartet) == "met)") << summe;
    }
}

TEST(RatioSummary, APairLeftOutByTheFilterIsNotShown) {
    registriere("BM_Job", 0);
    EXPECT_EQ(Zusammenfassung({{"BM_Job", "BM_nicht_da", 1e9}}), "");
}

} // namespace
