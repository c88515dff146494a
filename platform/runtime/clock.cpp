/*
 * Routes the time of day, elapsed time and pauses through one replaceable clock, at first the
 * system's. The free functions look it up at each call, so setClock() takes effect at once.
 */
#include "platform/runtime/clock.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace rt {
namespace {

SystemClock systemClock;
Clock* current = &systemClock;

} // namespace

DateTime SystemClock::now() { return DateTime::fromQDateTime(QDateTime::currentDateTime()); }

std::int64_t SystemClock::monotonicMs() {
    // Started by the first call, which therefore answers about 0; later calls count from there.
    static QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    return timer.elapsed();
}

void SystemClock::sleepMs(std::int64_t ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

Clock& clock() { return *current; }
void setClock(Clock* clock) { current = clock ? clock : &systemClock; }

DateTime Now() { return clock().now(); }
DateTime Date() { return Now().datePart(); }
DateTime Time() { return Now().timePart(); }
double Timer() { return static_cast<double>(Time().seconds()); }
void Sleep(std::int64_t ms) { clock().sleepMs(ms); }

} // namespace rt
