#pragma once

#include <QtGlobal>

#include <functional>

// How a started program tells its start's measurement that it is ready (bench_start).
namespace bench_bereit {

// The monotonic clock in nanoseconds, the same in every process of the machine.
qint64 monoton_ns();

// The first time the event loop waits and fertig answers true, prints the moment (monoton_ns) to
// the standard output and ends the process at once, writing nothing.
void melde_bereit_sobald_wartend(std::function<bool()> fertig);

} // namespace bench_bereit
