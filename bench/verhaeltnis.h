#pragma once

#include <string>
#include <vector>

// Runs the benchmarks of a program and ends with the ratio of each job to its floor, measured in
// the same run: the median of the repetitions where there are several, the single time otherwise.
namespace bench_verhaeltnis {

struct Paar {
    std::string Aufgabe; // the benchmark's name as printed, without repetitions and time suffixes
    std::string Boden;   // the floor's benchmark; with Zaehler, only its description
    double Ziel = 0;     // the largest ratio that meets the goal; 0: no goal, the ratio is shown
    // A counter of the job's benchmark that holds the ratio itself, for a job measured in turn
    // with its floor within each iteration; empty: the ratio of the two benchmarks' times.
    std::string Zaehler = {};
};

// Runs the benchmarks (the command line's filters apply) and prints the ratios of the pairs
// whose two benchmarks ran. A pair whose job or floor lost repetitions (a run that ended with an
// error) says how many of how many and does not meet its goal. Answers 0.
int laufen(int argc, char** argv, const std::vector<Paar>& paare);

} // namespace bench_verhaeltnis
