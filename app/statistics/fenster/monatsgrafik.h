#pragma once

#include "app/statistics/einsortiert.h"

#include <QWidget>

#include <functional>
#include <vector>

// The picture box of the view "Einsortiert": draws the segments of the curve it is given in dark
// blue over a light grid of tenths and months, and reports the pointer's moves over it.
class Monatsgrafik final : public QWidget {
public:
    explicit Monatsgrafik(QWidget* eltern = nullptr);

    void setze(std::vector<Einsortiert::Strecke> strecken, int Spaltenbreite);
    void leeren();
    const std::vector<Einsortiert::Strecke>& Strecken() const { return strecken_; }

    // The pointer moved to x, y of the chart.
    std::function<void(int x, int y)> bewegt;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    std::vector<Einsortiert::Strecke> strecken_;
    int spaltenbreite_ = 0;
};
