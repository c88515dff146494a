#pragma once

#include <QWidget>

#include <cstdint>
#include <optional>

// The outside controls of the DJ windows: a slider and a two-digit seven-segment display. Each is
// a widget with a small dispatch adapter that answers the member numbers the DJ windows set and
// read. Colours are 32-bit values with red in the low byte.
namespace forms {

// The slider. Its value lies in Min..Max (a value outside is brought into range). It stands
// upright when it is higher than wide, with Min at the top; otherwise Min is at the left. The
// user moves it with the mouse (a click on the track moves the thumb there, a drag follows the
// pointer), the wheel and the arrow, page and Home/End keys.
class GSlider : public QWidget {
    Q_OBJECT
public:
    static constexpr int DISPID_Value = 45;
    static constexpr int DISPID_Max = 35;
    static constexpr int DISPID_Min = 36;
    static constexpr int DISPID_BarColor = 37;      // the bar from Min to the value
    static constexpr int DISPID_BarColorRight = 39; // the bar beyond the value
    static constexpr int DISPID_BackColor = -501;

    explicit GSlider(QWidget* parent = nullptr);

    std::int32_t value() const { return value_; }
    std::int32_t minimum() const { return min_; }
    std::int32_t maximum() const { return max_; }
    // Sets the value (brought into Min..Max); Change is emitted when it differs from the old one.
    void setValue(std::int32_t value);
    // A new range keeps the value inside it (Change when that moves it).
    void setMinimum(std::int32_t min);
    void setMaximum(std::int32_t max);
    std::uint32_t barColor() const { return bar_; }
    std::uint32_t barColorRight() const { return barRight_; }
    std::uint32_t backColor() const { return back_; }
    void setBarColor(std::uint32_t rgb);
    void setBarColorRight(std::uint32_t rgb);
    void setBackColor(std::uint32_t rgb);

    // What the DJ windows set and read, by member number: false, or empty, for a member the
    // control does not have.
    bool putProperty(int dispid, std::int64_t value);
    std::optional<std::int64_t> getProperty(int dispid) const;

Q_SIGNALS:
    // The value changed, by the user or by the program.
    void Change();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool upright() const { return height() > width(); }
    // The value under a point of the track (less the grip on the thumb, while it is dragged).
    std::int32_t valueAt(const QPoint& point) const;
    // Where the thumb's centre is along the axis, in pixels.
    double thumbCentre() const;
    // The value moved by a number of steps, kept in Min..Max.
    std::int32_t stepped(std::int64_t steps) const;

    std::int32_t value_ = 0;
    std::int32_t min_ = 0;
    std::int32_t max_ = 10;
    std::uint32_t bar_ = 0x00C0C0C0;
    std::uint32_t barRight_ = 0x00808080;
    std::uint32_t back_ = 0x00C8D0D4;
    bool dragging_ = false;
    double grip_ = 0; // where the dragged thumb was gripped, from its centre
    int wheel_ = 0;   // the wheel's turn not yet a whole step
};

// The seven-segment display of a whole number 0..99, two digits with a leading zero.
class Rsz_7Seg : public QWidget {
    Q_OBJECT
public:
    static constexpr int DISPID_Value = 0x68030003;
    static constexpr int DISPID_BackColor = 0x6803000B;  // the background
    static constexpr int DISPID_OffColor = 0x6803000C;   // the unlit segments
    static constexpr int DISPID_DigitColor = 0x6803000D; // the lit segments

    explicit Rsz_7Seg(QWidget* parent = nullptr);

    std::int32_t value() const { return value_; }
    // Values outside 0..99 show their last two digits (a negative one as its absolute value).
    void setValue(std::int32_t value);
    std::uint32_t digitColor() const { return digit_; }
    std::uint32_t offColor() const { return off_; }
    std::uint32_t backColor() const { return back_; }
    void setDigitColor(std::uint32_t rgb);
    void setOffColor(std::uint32_t rgb);
    void setBackColor(std::uint32_t rgb);
    // Which of the seven segments (bits a..g = 0..6) are lit for a digit 0..9.
    static std::uint8_t segments(int digit);

    // What the DJ windows set and read, by member number: false, or empty, for a member the
    // control does not have.
    bool putProperty(int dispid, std::int64_t value);
    std::optional<std::int64_t> getProperty(int dispid) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::int32_t value_ = 0;
    std::uint32_t digit_ = 0x0000FF00;
    std::uint32_t off_ = 0x00003000;
    std::uint32_t back_ = 0x00000000;
};

} // namespace forms
