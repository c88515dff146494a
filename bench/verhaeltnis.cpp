#include "bench/verhaeltnis.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace bench_verhaeltnis {

namespace {

// The console's output, and the time of every run kept by its name.
class Bericht final : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.error_occurred) continue;
            std::string name = r.run_name.function_name;
            if (!r.run_name.args.empty()) name += '/' + r.run_name.args;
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

private:
    using Werte = std::map<std::string, std::map<std::string, double>>;
    Werte median_;
    Werte einzeln_;
};

} // namespace

int laufen(int argc, char** argv, const std::vector<Paar>& paare) {
    benchmark::Initialize(&argc, argv);
    Bericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    bool kopf = false;
    for (const Paar& p : paare) {
        double v = 0;
        if (!p.Zaehler.empty()) {
            v = bericht.Wert(p.Aufgabe, p.Zaehler);
        } else if (const double boden = bericht.Wert(p.Boden, ""); boden > 0) {
            v = bericht.Wert(p.Aufgabe, "") / boden;
        }
        if (v <= 0) continue;
        if (!kopf) std::printf("\nRatio of each job to its floor, in one run:\n");
        kopf = true;
        if (p.Ziel > 0)
            std::printf("  %-44s / %-36s = %5.2f  (goal <= %.2f: %s)\n", p.Aufgabe.c_str(), p.Boden.c_str(), v, p.Ziel,
                        v <= p.Ziel ? "met" : "NOT met");
        else
            std::printf("  %-44s / %-36s = %5.2f\n", p.Aufgabe.c_str(), p.Boden.c_str(), v);
    }
    return 0;
}

} // namespace bench_verhaeltnis
