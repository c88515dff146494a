#pragma once

#include "platform/runtime/random.h"

#include <QList>

namespace rt {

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

} // namespace rt
