#pragma once

#include <QList>

#include <random>

namespace rt {

// One uniform generator of values in [0, 1), seeded once at start. Tests install a
// ScriptedRandom that hands out given values.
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

// Hands out the scripted values in order; once they are used up it answers 0. Seeding is
// recorded and otherwise ignored.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(QList<double> values = {}) : values_(std::move(values)) {}
    void push(double value) { values_.append(value); }
    void seed(double) override { ++seeds; }
    double next() override { return values_.isEmpty() ? 0.0 : values_.takeFirst(); }
    int seeds = 0;

private:
    QList<double> values_;
};

RandomSource& randomSource();
void setRandomSource(RandomSource* source);

// The original runtime's Rnd and Randomize (which seeds from the timer).
double Rnd();
void Randomize();
void Randomize(double seed);

} // namespace rt
