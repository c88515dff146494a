#include "bench/verhaeltnis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>

namespace bench_verhaeltnis {

namespace {

// The console's output, and the time of every run kept by its name, with the repetitions that
// ran and those that were asked for.
class Bericht final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += '/' + r.run_name.args;
            Laeufe& l = laeufe_[name];
            l.verlangt = std::max(l.verlangt, r.repetitions);
            if (r.run_type != Run::RT_Aggregate) ++(r.error_occurred ? l.verloren : l.gelaufen);
            if (r.error_occurred) continue;
            if (r.run_type == Run::RT_Aggregate && r.aggregate_name != "median") continue;
            auto& werte = r.run_type == Run::RT_Aggregate ? median_ : einzeln_;
            werte[name][""] = r.GetAdjustedRealTime();
            for (const auto& [zaehler, wert] : r.counters) werte[name][zaehler] = wert.value;
        }
    }

    // The median where the benchmark was repeated, its value otherwise: its time (zaehler empty)
    // or one of its counters; 0 when it did not run.
    double Wert(const std::string& name, const std::string& zaehler) const {
        for (const auto* werte : {&median_, &einzeln_}) {
            const auto b = werte->find(name);
            if (b == werte->end()) continue;
            const auto z = b->second.find(zaehler);
            return z == b->second.end() ? 0 : z->second;
        }
        return 0;
    }

    // The repetitions of a benchmark that were asked for and those of them that failed; both 0
    // when the benchmark was not run (a filter left it out).
    struct Verlust {
        std::int64_t verloren = 0;
        std::int64_t verlangt = 0;
    };
    Verlust Verluste(const std::string& name) const {
        const auto l = laeufe_.find(name);
        if (l == laeufe_.end()) return {};
        // A repetition that failed is reported as a run with its error; one that was never
        // reported counts as lost too.
        const std::int64_t verlangt = std::max(l->second.verlangt, l->second.gelaufen + l->second.verloren);
        return {std::max(l->second.verloren, verlangt - l->second.gelaufen), verlangt};
    }

private:
    struct Laeufe {
        std::int64_t verlangt = 0;
        std::int64_t gelaufen = 0;
        std::int64_t verloren = 0;
    };
    using Werte = std::map<std::string, std::map<std::string, double>>;
    Werte median_;
    Werte einzeln_;
    std::map<std::string, Laeufe> laeufe_;
};

} // namespace

int laufen(int argc, char** argv, const std::vector<Paar>& paare) {
    benchmark::Initialize(&argc, argv);
    Bericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    bool kopf = false;
    for (const Paar& p : paare) {
        // The job's losses, or the floor's where it lost more (the floor is a benchmark of its own
        // unless the job measures it in turn).
        Bericht::Verlust verlust = bericht.Verluste(p.Aufgabe);
        if (p.Zaehler.empty()) {
            const Bericht::Verlust boden = bericht.Verluste(p.Boden);
            if (boden.verlangt == 0) continue;
            if (boden.verloren * verlust.verlangt > verlust.verloren * boden.verlangt) verlust = boden;
        }
        if (verlust.verlangt == 0) continue;
        double v = 0;
        if (!p.Zaehler.empty()) {
            v = bericht.Wert(p.Aufgabe, p.Zaehler);
        } else if (const double boden = bericht.Wert(p.Boden, ""); boden > 0) {
            v = bericht.Wert(p.Aufgabe, "") / boden;
        }
        if (v <= 0 && verlust.verloren == 0) continue;
        if (!kopf) std::printf("\nRatio of each job to its floor, in one run:\n");
        kopf = true;
        char zahl[16] = "   --";
        if (v > 0) std::snprintf(zahl, sizeof zahl, "%5.2f", v);
        char verlust_text[64] = "";
        if (verlust.verloren > 0)
            std::snprintf(verlust_text, sizeof verlust_text, "%lld of %lld repetitions lost",
                          static_cast<long long>(verlust.verloren), static_cast<long long>(verlust.verlangt));
        // A ratio of the repetitions that ran says nothing of those that did not: it never meets
        // the goal.
        if (p.Ziel > 0)
            std::printf("  %-44s / %-36s = %s  (goal <= %.2f: %s%s%s)\n", p.Aufgabe.c_str(), p.Boden.c_str(), zahl,
                        p.Ziel, v > 0 && v <= p.Ziel && verlust.verloren == 0 ? "met" : "NOT met",
                        verlust.verloren > 0 ? ", " : "", verlust_text);
        else if (verlust.verloren > 0)
            std::printf("  %-44s / %-36s = %s  (%s)\n", p.Aufgabe.c_str(), p.Boden.c_str(), zahl, verlust_text);
        else
            std::printf("  %-44s / %-36s = %s\n", p.Aufgabe.c_str(), p.Boden.c_str(), zahl);
    }
    std::fflush(stdout);
    return 0;
}

} // namespace bench_verhaeltnis
