#pragma once

#include "bench/verhaeltnis.h"

// What the benchmarks of the windows share. Their main (fenster_bench.cpp) runs them offscreen
// with the settings' defaults: never with the user's registry or files.
namespace fenster_bench {

// A song table of 5000 songs, in the folder DB_Verzeichnis names (the caller sets it first; the
// files themselves are not made), with the default categories; realistic or plain texts (see
// bench/liedtexte.h).
void fuelle_Datenbank(bool realistisch = true);

// Registers a job and its floor, whose ratio the main prints after the run (as BENCHMARK registers
// a benchmark: at static initialisation). Answers true.
bool vergleiche(bench_verhaeltnis::Paar paar);

} // namespace fenster_bench
