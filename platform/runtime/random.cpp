#include "platform/runtime/random.h"

#include "platform/runtime/clock.h"

#include <cstring>

namespace rt {
namespace {

StandardRandom standardRandom;
RandomSource* current = &standardRandom;

} // namespace

void StandardRandom::seed(double value) {
    std::uint64_t bits = 0;
    static_assert(sizeof bits == sizeof value);
    std::memcpy(&bits, &value, sizeof bits);
    engine_.seed(bits);
}

double StandardRandom::next() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

RandomSource& randomSource() { return *current; }
void setRandomSource(RandomSource* source) { current = source ? source : &standardRandom; }

double Rnd() { return current->next(); }
// The timer alone has whole seconds here; the monotonic milliseconds add what it lacks.
void Randomize() { current->seed(Timer() + static_cast<double>(clock().monotonicMs() % 1000) / 1000.0); }
void Randomize(double seed) { current->seed(seed); }

} // namespace rt
