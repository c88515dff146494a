/*
 * Drives a slider and a two-digit seven-segment display through their setters, their numbered
 * properties and, for the slider, simulated mouse, wheel and key input. It checks values, Change
 * signals and painted pixels. Painting is judged by grabbing the widget into an image and counting
 * pixels of an exact colour, or by comparing whole images. Several tests walk through tables of
 * cases, and in the slider's value and key tables each case starts from the state the previous one
 * left, so rows cannot be reordered freely.
 */
#include "platform/forms/qt/outsidecontrols.h"

#include <QApplication>
#include <QImage>
#include <QKeySequence>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using namespace forms;

namespace {

// Red sits in the lowest byte, the reverse of QRgb: RGB(40, 40, 75) is 0x4B2828. Each part has to
// be within 0..255, or it spills into its neighbour.
constexpr std::uint32_t RGB(int r, int g, int b) {
    return static_cast<std::uint32_t>(r) | static_cast<std::uint32_t>(g) << 8 | static_cast<std::uint32_t>(b) << 16;
}

// The fixed format makes pixels opaque, so they compare equal to qRgb() values.
QImage bild(QWidget& w) { return w.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// How many pixels of the area show exactly the colour.
int anzahl(const QImage& bild, const QRect& bereich, std::uint32_t rgb) {
    // Turns the byte order round: 0x4B2828 becomes 0xFF28284B, which is how pixel() reports it.
    const QRgb gesucht = qRgb(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
    int n = 0;
    // Clipping keeps pixel() inside the image; an area wholly outside leaves an empty rectangle
    // and a count of 0.
    const QRect r = bereich & bild.rect();
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += bild.pixel(x, y) == gesucht;
    return n;
}

// A slider of the range 0..100 at the size, shown, so that it gets mouse and key events.
struct Gezeigter_Slider {
    GSlider s;
    explicit Gezeigter_Slider(QSize groesse) {
        s.setMaximum(100);
        s.resize(groesse);
        s.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&s));
    }
};

} // namespace

TEST(GSlider, ValueStaysInRangeAndChangeFiresOnlyWhenItMoves) {
    GSlider s;
    QSignalSpy change(&s, &GSlider::Change);
    struct Fall {
        const char* was;
        std::function<void()> tue;
        std::int32_t wert, min, max;
        int changes;
    };
    // The expected numbers follow from the row before. With the value at 70, Max 60 pulls it to
    // 60; Min 65 then lifts Max and value to 65; Max 20 takes Min and value down to 20. Each of
    // these fires one Change, however many limits moved. In the last row the low 32 bits of 1 <<
    // 40 are 0, so cutting the number off would give 0, while clamping gives 200.
    const Fall faelle[] = {
        {"a wider range keeps the value", [&] { s.setMaximum(100); }, 0, 0, 100, 0},
        {"a new value", [&] { s.setValue(50); }, 50, 0, 100, 1},
        {"the same value again", [&] { s.setValue(50); }, 50, 0, 100, 0},
        {"above Max", [&] { s.setValue(500); }, 100, 0, 100, 1},
        {"below Min", [&] { s.setValue(-3); }, 0, 0, 100, 1},
        {"by member number", [&] { s.putProperty(GSlider::DISPID_Value, 70); }, 70, 0, 100, 1},
        {"the same by member number", [&] { s.putProperty(GSlider::DISPID_Value, 70); }, 70, 0, 100, 0},
        {"Max below the value moves it", [&] { s.setMaximum(60); }, 60, 0, 60, 1},
        {"Min above Max takes Max along", [&] { s.setMinimum(65); }, 65, 65, 65, 1},
        {"Max below Min takes Min along", [&] { s.putProperty(GSlider::DISPID_Max, 20); }, 20, 20, 20, 1},
        {"a range around the value",
         [&] {
             // The value 20 lies inside the range after both steps, so no Change fires.
             s.setMinimum(-10);
             s.setMaximum(200);
         },
         20, -10, 200, 0},
        {"beyond 32 bits", [&] { s.putProperty(GSlider::DISPID_Value, std::int64_t{1} << 40); }, 200, -10, 200, 1},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Makes the count below belong to this case alone.
        change.clear();
        f.tue();
        EXPECT_EQ(s.value(), f.wert);
        EXPECT_EQ(s.minimum(), f.min);
        EXPECT_EQ(s.maximum(), f.max);
        EXPECT_EQ(change.count(), f.changes);
    }
}

TEST(GSlider, UprightSliderFollowsTheMouseWithMinAtTheTop) {
    Gezeigter_Slider g(QSize(20, 200));
    QSignalSpy change(&g.s, &GSlider::Change);
    // Half of the 200 pixels is about the middle of 0..100. Press and release together may fire
    // only one Change.
    QTest::mouseClick(&g.s, Qt::LeftButton, {}, QPoint(10, 100));
    EXPECT_NEAR(g.s.value(), 50, 2);
    EXPECT_EQ(change.count(), 1);

    // The press alone already moves the value, before any dragging: 150 of 200 pixels gives about
    // 75.
    QTest::mousePress(&g.s, Qt::LeftButton, {}, QPoint(10, 150));
    EXPECT_NEAR(g.s.value(), 75, 2);
    QTest::mouseMove(&g.s, QPoint(10, 0));
    // The ends have to be reached exactly, so there is no tolerance here.
    EXPECT_EQ(g.s.value(), 0);
    QTest::mouseMove(&g.s, QPoint(10, 199));
    EXPECT_EQ(g.s.value(), 100);
    QTest::mouseRelease(&g.s, Qt::LeftButton, {}, QPoint(10, 199));
    // Once released, the mouse no longer moves it.
    QTest::mouseMove(&g.s, QPoint(10, 100));
    EXPECT_EQ(g.s.value(), 100);

    // The wheel turned away from the user moves the thumb up, towards Min.
    const int zeilen = QApplication::wheelScrollLines();
    // An angle of 120 is one notch of a usual wheel.
    QWheelEvent rad(QPointF(10, 100), g.s.mapToGlobal(QPointF(10, 100)), {}, QPoint(0, 120), Qt::NoButton, {},
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(&g.s, &rad);
    // With 3 lines per notch the value goes from 100 to 97.
    EXPECT_EQ(g.s.value(), 100 - zeilen);
}

TEST(GSlider, LyingSliderTakesClicksAndKeysWithMinAtTheLeft) {
    Gezeigter_Slider g(QSize(297, 16));
    // 297 / 4 is pixel 74, about a quarter of the way.
    QTest::mouseClick(&g.s, Qt::LeftButton, {}, QPoint(297 / 4, 8));
    EXPECT_NEAR(g.s.value(), 25, 2);

    QSignalSpy change(&g.s, &GSlider::Change);
    struct Fall {
        Qt::Key taste;
        std::int32_t wert;
        int changes;
    };
    // End comes first, so the inexact value left by the click does not matter. From 0 the keys
    // then lead over 1, 2, 12, 11 and 10 back to 0: arrows step by 1, pages by 10, and right and
    // down both count upwards. A key pressed at the limit fires no Change.
    const Fall faelle[] = {
        {Qt::Key_End, 100, 1}, {Qt::Key_End, 100, 0}, {Qt::Key_Home, 0, 1},   {Qt::Key_Home, 0, 0},
        {Qt::Key_Left, 0, 0},  {Qt::Key_Right, 1, 1}, {Qt::Key_Down, 2, 1},   {Qt::Key_PageDown, 12, 1},
        {Qt::Key_Up, 11, 1},   {Qt::Key_Left, 10, 1}, {Qt::Key_PageUp, 0, 1}, {Qt::Key_PageUp, 0, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(QKeySequence(f.taste).toString().toStdString());
        change.clear();
        QTest::keyClick(&g.s, f.taste);
        EXPECT_EQ(g.s.value(), f.wert);
        EXPECT_EQ(change.count(), f.changes);
    }
}

TEST(GSlider, PaintsBackgroundBarColoursAndAVisibleThumbAtTheConsoleSizes) {
    const std::uint32_t hinten = RGB(40, 40, 75), links = RGB(200, 30, 30), rechts = RGB(30, 200, 30);
    for (const QSize groesse : {QSize(17, 57), QSize(297, 16), QSize(561, 33), QSize(36, 163), QSize(17, 65)}) {
        SCOPED_TRACE(testing::Message() << groesse.width() << "x" << groesse.height());
        GSlider s;
        s.resize(groesse);
        s.setMaximum(100);
        // The middle value keeps the thumb in the middle third, so the outer thirds show one bar
        // colour each.
        s.setValue(50);
        s.putProperty(GSlider::DISPID_BackColor, hinten);
        s.putProperty(GSlider::DISPID_BarColor, links);
        s.putProperty(GSlider::DISPID_BarColorRight, rechts);
        const QImage b = bild(s);
        // The longer side decides the direction.
        const bool hoch = groesse.height() > groesse.width();
        // The thirds along the axis: Min's, the thumb's and Max's.
        const auto drittel = [&](int i) {
            // For 17x57 the thirds are 19 pixels high, starting at 0, 19 and 38; for 297x16 they
            // are 99 wide.
            return hoch ? QRect(0, i * groesse.height() / 3, groesse.width(), groesse.height() / 3)
                        : QRect(i * groesse.width() / 3, 0, groesse.width() / 3, groesse.height());
        };
        EXPECT_EQ(b.pixel(0, 0), qRgb(40, 40, 75));
        EXPECT_GT(anzahl(b, drittel(0), links), 0);
        EXPECT_EQ(anzahl(b, drittel(0), rechts), 0);
        EXPECT_GT(anzahl(b, drittel(2), rechts), 0);
        EXPECT_EQ(anzahl(b, drittel(2), links), 0);
        // Counts only what is brighter than the colours set above: their qGray values are about 45
        // for the background, 88 for the left bar and 115 for the right, all well below 180.
        int hell = 0;
        const QRect mitte = drittel(1);
        for (int y = mitte.top(); y <= mitte.bottom(); ++y)
            for (int x = mitte.left(); x <= mitte.right(); ++x) hell += qGray(b.pixel(x, y)) > 180;
        EXPECT_GE(hell, 20) << "the thumb stands out from the dark background";
    }

    // The console writes one grey into both bar colours of a position slider.
    GSlider position;
    position.resize(297, 16);
    position.setMaximum(100);
    // At 30 of 100 the thumb sits near pixel 89, clear of both strips examined below, 0..59 and
    // 200..296.
    position.setValue(30);
    position.putProperty(GSlider::DISPID_BarColor, RGB(250, 250, 250));
    position.putProperty(GSlider::DISPID_BarColorRight, RGB(250, 250, 250));
    const QImage b = bild(position);
    EXPECT_GT(anzahl(b, QRect(0, 0, 60, 16), RGB(250, 250, 250)), 0);
    EXPECT_GT(anzahl(b, QRect(200, 0, 97, 16), RGB(250, 250, 250)), 0);
}

TEST(OutsideControls, MemberNumbersSetAndReadTheirPropertyAndRefuseOthers) {
    GSlider s;
    s.setMaximum(1000);
    struct Fall {
        int dispid;
        std::int64_t wert;
        std::function<std::int64_t()> gelesen;
    };
    // The limits come before the value, so 77 already lies within -5..500 and is not clamped.
    // Every row has its own number, so a member number wired to the wrong property shows up.
    const Fall slider[] = {
        {GSlider::DISPID_Max, 500, [&] { return s.maximum(); }},
        {GSlider::DISPID_Min, -5, [&] { return s.minimum(); }},
        {GSlider::DISPID_Value, 77, [&] { return s.value(); }},
        {GSlider::DISPID_BarColor, RGB(1, 2, 3), [&] { return s.barColor(); }},
        {GSlider::DISPID_BarColorRight, RGB(4, 5, 6), [&] { return s.barColorRight(); }},
        {GSlider::DISPID_BackColor, RGB(7, 8, 9), [&] { return s.backColor(); }},
    };
    for (const Fall& f : slider) {
        SCOPED_TRACE(f.dispid);
        EXPECT_TRUE(s.putProperty(f.dispid, f.wert));
        // Reading through the named getter as well catches a pair of put and get that agree with
        // each other but miss the real property.
        EXPECT_EQ(f.gelesen(), f.wert);
        EXPECT_EQ(s.getProperty(f.dispid), f.wert);
    }

    Rsz_7Seg d;
    const Fall anzeige[] = {
        {Rsz_7Seg::DISPID_Value, 42, [&] { return d.value(); }},
        {Rsz_7Seg::DISPID_DigitColor, RGB(1, 2, 3), [&] { return d.digitColor(); }},
        {Rsz_7Seg::DISPID_OffColor, RGB(4, 5, 6), [&] { return d.offColor(); }},
        {Rsz_7Seg::DISPID_BackColor, RGB(7, 8, 9), [&] { return d.backColor(); }},
    };
    for (const Fall& f : anzeige) {
        SCOPED_TRACE(f.dispid);
        EXPECT_TRUE(d.putProperty(f.dispid, f.wert));
        EXPECT_EQ(f.gelesen(), f.wert);
        EXPECT_EQ(d.getProperty(f.dispid), f.wert);
    }

    // Each refuses the other's members and any it does not have, and changes nothing.
    for (const int fremd : {0, 38, 46, -500, Rsz_7Seg::DISPID_Value, Rsz_7Seg::DISPID_DigitColor}) {
        SCOPED_TRACE(fremd);
        EXPECT_FALSE(s.putProperty(fremd, 3));
        EXPECT_EQ(s.getProperty(fremd), std::nullopt);
    }
    // Still the 77 from the table, not the 3 of the refused calls.
    EXPECT_EQ(s.value(), 77);
    for (const int fremd : {0, GSlider::DISPID_Value, GSlider::DISPID_BackColor, 0x6803000E}) {
        SCOPED_TRACE(fremd);
        EXPECT_FALSE(d.putProperty(fremd, 3));
        EXPECT_EQ(d.getProperty(fremd), std::nullopt);
    }
    EXPECT_EQ(d.value(), 42);
}

TEST(Rsz_7Seg, SegmentsOfTheDigits) {
    // The index is the digit, the letters are its lit segments.
    const char* const lit[] = {"abcdef", "bc", "abdeg", "abcdg", "bcfg", "acdfg", "acdefg", "abc", "abcdefg", "abcdfg"};
    for (int ziffer = 0; ziffer <= 9; ++ziffer) {
        std::uint8_t erwartet = 0;
        // Segment a is bit 0 and g is bit 6, so "bc" for the digit 1 gives 2 + 4 = 6.
        for (const char* c = lit[ziffer]; *c; ++c) erwartet |= 1 << (*c - 'a');
        EXPECT_EQ(Rsz_7Seg::segments(ziffer), erwartet) << ziffer;
    }
    // Numbers that are not a single digit light nothing.
    EXPECT_EQ(Rsz_7Seg::segments(10), 0);
    EXPECT_EQ(Rsz_7Seg::segments(-1), 0);
}

TEST(Rsz_7Seg, ShowsTheLastTwoDigitsWithALeadingZero) {
    Rsz_7Seg d;
    d.resize(33, 46);
    const auto zeige = [&](std::int32_t wert) {
        d.setValue(wert);
        return bild(d);
    };
    // Columns 0..15 and 17..32 of the 33; the middle column 16 belongs to neither half.
    const QRect linke(0, 0, 16, 46), rechte(17, 0, 16, 46);
    const QImage sieben = zeige(7), null = zeige(0), siebenundsiebzig = zeige(77);
    EXPECT_EQ(sieben.copy(linke), null.copy(linke)) << "7 shows as 07";
    EXPECT_EQ(sieben.copy(rechte), siebenundsiebzig.copy(rechte));
    EXPECT_NE(sieben.copy(linke), siebenundsiebzig.copy(linke));
    EXPECT_GT(anzahl(null, linke, d.digitColor()), 0) << "the leading zero is lit";
    EXPECT_EQ(zeige(123), zeige(23));
    EXPECT_EQ(zeige(-23), zeige(23));
    // The smallest number, -2147483648, has no positive counterpart in 32 bits, so plainly
    // negating it would overflow. Its last two digits are 48.
    EXPECT_EQ(zeige(std::numeric_limits<std::int32_t>::min()), zeige(48));
    // Guards the comparisons above, which a display that always painted the same picture would
    // pass too.
    EXPECT_NE(zeige(23), zeige(32));
}

TEST(Rsz_7Seg, PaintsItsColoursAtTheConsoleSize) {
    Rsz_7Seg d;
    d.resize(33, 46);
    d.putProperty(Rsz_7Seg::DISPID_BackColor, RGB(10, 10, 10));
    d.putProperty(Rsz_7Seg::DISPID_DigitColor, RGB(255, 40, 0));
    d.putProperty(Rsz_7Seg::DISPID_OffColor, RGB(60, 20, 0));
    d.putProperty(Rsz_7Seg::DISPID_Value, 88);
    const QImage acht = bild(d);
    EXPECT_EQ(acht.pixel(0, 0), qRgb(10, 10, 10));
    EXPECT_GT(anzahl(acht, acht.rect(), RGB(255, 40, 0)), 100);
    EXPECT_EQ(anzahl(acht, acht.rect(), RGB(60, 20, 0)), 0) << "8 lights every segment";
    // A 1 lights two of its seven segments, so 11 leaves ten of the fourteen in the off colour.
    d.setValue(11);
    const QImage elf = bild(d);
    EXPECT_GT(anzahl(elf, elf.rect(), RGB(60, 20, 0)), 100) << "unlit segments show";
    // Four lit segments against fourteen for 88 stay below half, even if the segments differ
    // somewhat in size.
    EXPECT_LT(anzahl(elf, elf.rect(), RGB(255, 40, 0)), anzahl(acht, acht.rect(), RGB(255, 40, 0)) / 2);
}
