#pragma once

#include <random>

namespace rt {

// One uniform generator of values in [0, 1), seeded once at start. Tests install a source that
// hands out given values.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void seed(double value) = 0;
    virtual double next() = 0;
};

class StandardRandom final : public RandomSource {
public:
    void seed(double value) override;
    double next() override;

private:
    std::mt19937_64 engine_{12345};
};

RandomSource& randomSource();
void setRandomSource(RandomSource* source);

// The original runtime's Rnd and Randomize (which seeds from the timer).
double Rnd();
void Randomize();
void Randomize(double seed);

} // namespace rt
