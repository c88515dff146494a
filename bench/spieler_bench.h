#pragma once

#include "bench/verhaeltnis.h"

#include <QJsonArray>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

// What the benchmarks of playing share: their songs, the floor of a tick against mpv, and their
// main.
namespace spieler_bench {

// A silent MP3 of about five minutes (longer than any run, so that a song never reaches its end
// while it is measured).
void schreibe_Lied(const QString& pfad);

// The five properties a player status is made of, as one pipelined request.
std::vector<QJsonArray> Statusfragen();

// Measures a tick beside its floor, one after the other in every iteration, so that both meet the
// machine in the same state: the time is the tick's; "Boden_us" is the floor's time and
// "Tick/Boden" the ratio of the two. boden answers false when a player did not answer.
void miss_gegen_Boden(benchmark::State& state, const std::function<bool()>& boden, const std::function<void()>& tick);

// Runs the benchmarks offscreen with the main window's default settings; the files and the
// players' sockets go into folders of this run (XDG_RUNTIME_DIR, where a floor finds the sockets).
// vorher runs once the application exists, nachher before it ends.
int laufen(int argc, char** argv, const std::vector<bench_verhaeltnis::Paar>& paare,
           const std::function<void()>& vorher = {}, const std::function<void()>& nachher = {});

} // namespace spieler_bench
