#include "app/mainwindow/markierung_zustand.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

using MZ = Markierung_Zustand;
using Zeichen = MZ::Zeichen;

// A move of the pointer onto n, as the window makes it: the control unmarked and the one marked
// (0: none).
struct Bewegung {
    std::int32_t aus = 0;
    std::int32_t an = 0;
    bool operator==(const Bewegung&) const = default;
};
Bewegung bewege(MZ& z, std::int32_t n, bool aktiv) {
    Bewegung b;
    if (!z.neu(n)) return b;
    b.aus = z.loese();
    if (z.markiere(n, aktiv)) b.an = n;
    return b;
}

} // namespace

TEST(Markierung_Zustand_Test, AMoveUnmarksTheMarkedControlAndMarksTheNewOneWhileTheMarkingIsOn) {
    struct Fall {
        const char* fall;
        std::int32_t vorher, n;
        bool aktiv;
        Bewegung erwartet;
        std::int32_t nachher;
    };
    const Fall faelle[] = {
        {"onto a control", 0, 29, true, {0, 29}, 29},
        {"onto the marked control", 29, 29, true, {0, 0}, 29},
        {"from control to control", 29, 30, true, {29, 30}, 30},
        {"onto the window", 29, 0, true, {29, 0}, 0},
        {"marking switched off", 29, 30, false, {29, 0}, 0},
        {"marking off, nothing marked", 0, 30, false, {0, 0}, 0},
        {"the window again", 0, 0, true, {0, 0}, 0},
    };
    for (const Fall& f : faelle) {
        MZ z;
        if (f.vorher > 0) {
            ASSERT_TRUE(z.markiere(f.vorher, true));
        }
        EXPECT_EQ(bewege(z, f.n, f.aktiv), f.erwartet) << f.fall;
        EXPECT_EQ(z.Markiertes_Objekt(), f.nachher) << f.fall;
    }
}

TEST(Markierung_Zustand_Test, EachControlShowsItsMarkInItsColourAndGetsItsOwnColourBack) {
    MZ z;
    z.setze_Normale_Farbe(0xEFEFEF);
    // The settings keep 0x00BBGGRR.
    const MZ::Farben farben{0x123456, 0x0A0B0C, 0x00C0FF};
    constexpr MZ::Farbe markiert = 0x563412, Liste = 0x0C0B0A, automatisch = 0xFFC000, weiss = 0xFFFFFF,
                        normal = 0xEFEFEF;
    struct Fall {
        std::int32_t n;
        Zeichen zeichen;
        std::optional<MZ::Farbe> an, aus;
    };
    const Fall faelle[] = {
        {3, Zeichen::nach_Art, Liste, weiss},      // the song list
        {81, Zeichen::nach_Art, Liste, weiss},     // the album-title list
        {14, Zeichen::nach_Art, markiert, weiss},  // the quick search
        {50, Zeichen::nach_Art, markiert, weiss},  // the song's first detail field
        {53, Zeichen::nach_Art, markiert, weiss},  // the song's last detail field
        {54, Zeichen::nach_Art, markiert, normal}, // a caption between them
        {64, Zeichen::nach_Art, markiert, weiss},  // the song's time
        {66, Zeichen::nach_Art, markiert, weiss},  // the category combo box
        {67, Zeichen::nach_Art, markiert, normal}, // the caption after it
        {68, Zeichen::nach_Art, markiert, weiss},  // the number without a control
        {29, Zeichen::nach_Art, markiert, normal}, // a category box
        {4, Zeichen::nach_Art, markiert, normal},  // a button: bold by its kind
        {75, Zeichen::fett, markiert, normal},     // the volume caption
        {77, Zeichen::Textfarbe, automatisch, {}}, // the playing time
        {79, Zeichen::Textfarbe, markiert, {}},    // the tab strip
        {80, Zeichen::keins, markiert, normal},    // the narrow label of the album titles
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(MZ::Zeichen_von(f.n), f.zeichen) << f.n;
        EXPECT_EQ(z.Farbe_von(f.n, true, farben), f.an) << f.n;
        EXPECT_EQ(z.Farbe_von(f.n, false, farben), f.aus) << f.n;
    }
}

TEST(Markierung_Zustand_Test, ThePanelAndTheTitleListOpenOverTheirOwnControlsOnly) {
    const struct {
        std::int32_t n;
        bool Panel, Titelliste;
    } faelle[] = {{0, false, false}, {3, false, false},  {68, false, false}, {69, true, false}, {74, true, false},
                  {78, true, false}, {79, false, false}, {80, false, true},  {81, false, true}};
    for (const auto& f : faelle) {
        EXPECT_EQ(MZ::Panel(f.n), f.Panel) << f.n;
        EXPECT_EQ(MZ::Titelliste(f.n), f.Titelliste) << f.n;
    }
}
