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
            if (r.run_type == Run::RT_Aggregate) {
                if (r.aggregate_name == "median") median_[name] = r.GetAdjustedRealTime();
            } else {
                einzeln_[name] = r.GetAdjustedRealTime();
            }
        }
    }

    // The median where the benchmark was repeated, its time otherwise; 0 when it did not run.
    double Zeit(const std::string& name) const {
        if (const auto m = median_.find(name); m != median_.end()) return m->second;
        const auto e = einzeln_.find(name);
        return e == einzeln_.end() ? 0 : e->second;
    }

private:
    std::map<std::string, double> median_;
    std::map<std::string, double> einzeln_;
};

} // namespace

int laufen(int argc, char** argv, const std::vector<Paar>& paare) {
    benchmark::Initialize(&argc, argv);
    Bericht bericht;
    benchmark::RunSpecifiedBenchmarks(&bericht);
    benchmark::Shutdown();
    bool kopf = false;
    for (const Paar& p : paare) {
        const double aufgabe = bericht.Zeit(p.Aufgabe);
        const double boden = bericht.Zeit(p.Boden);
        if (aufgabe <= 0 || boden <= 0) continue;
        if (!kopf) std::printf("\nRatio of each job to its floor, in one run:\n");
        kopf = true;
        const double v = aufgabe / boden;
        if (p.Ziel > 0)
            std::printf("  %-44s / %-36s = %5.2f  (goal <= %.2f: %s)\n", p.Aufgabe.c_str(), p.Boden.c_str(), v, p.Ziel,
                        v <= p.Ziel ? "met" : "NOT met");
        else
            std::printf("  %-44s / %-36s = %5.2f\n", p.Aufgabe.c_str(), p.Boden.c_str(), v);
    }
    return 0;
}

} // namespace bench_verhaeltnis
