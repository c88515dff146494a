#pragma once

#include <string>
#include <vector>

// Runs the benchmarks of a program and ends with the ratio of each job to its floor, measured in
// the same run: the median of the repetitions where there are several, the single time otherwise.
namespace bench_verhaeltnis {

struct Paar {
    std::string Aufgabe; // the benchmark's name as printed, without repetitions and time suffixes
    std::string Boden;
    double Ziel = 0; // the largest ratio that meets the goal; 0: no goal, the ratio is shown
};

// Runs the benchmarks (the command line's filters apply) and prints the ratios of the pairs
// whose two benchmarks ran. Answers 0.
int laufen(int argc, char** argv, const std::vector<Paar>& paare);

} // namespace bench_verhaeltnis
