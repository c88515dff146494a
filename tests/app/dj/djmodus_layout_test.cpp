// Where the DJ console's controls stand, in twips, worked out from the designed sizes.

#include "app/dj/djmodus_layout.h"

#include "app/dj/dj_modus_anordnung.h"

#include <gtest/gtest.h>

namespace {

using namespace DJModus_Layout;

// The trace puts the control's name into a failure message, which otherwise shows just the
// numbers. EXPECT_DOUBLE_EQ allows a few units in the last place, which thirds such as 977.5 / 3
// need.
void expect_at(const Rechteck& r, double left, double top, double width, double height, const char* name) {
    SCOPED_TRACE(name);
    EXPECT_DOUBLE_EQ(r.Left, left);
    EXPECT_DOUBLE_EQ(r.Top, top);
    EXPECT_DOUBLE_EQ(r.Width, width);
    EXPECT_DOUBLE_EQ(r.Height, height);
}

// Touching the far border still counts as inside, so a control may end exactly at the panel's
// edge.
bool inside(const Rechteck& r, double width, double height) {
    return r.Left >= 0 && r.Top >= 0 && r.Left + r.Width <= width && r.Top + r.Height <= height;
}

// The comparisons are strict, so rectangles that merely share an edge do not overlap. Keys
// standing side by side depend on this.
bool overlap(const Rechteck& a, const Rechteck& b) {
    return a.Left < b.Left + b.Width && b.Left < a.Left + a.Width && a.Top < b.Top + b.Height &&
           b.Top < a.Top + a.Height;
}

TEST(DJModusLayout, PanelsStandTwoByTwoWithTheSharedStripBetween) {
    const Konsole k = berechne();
    expect_at(k.Panels[0].Rahmen, 0, 0, 4695, 1650, "panel 1");
    expect_at(k.Panels[1].Rahmen, 4695, 0, 4695, 1650, "panel 2");
    // The lower panels begin where Crossfade(2) ends: 5585 + 495 = 6080.
    expect_at(k.Panels[2].Rahmen, 0, 6080, 4695, 1650, "panel 3");
    expect_at(k.Panels[3].Rahmen, 4695, 6080, 4695, 1650, "panel 4");
    expect_at(k.Crossfade[0], 480, 1650, 8415, 495, "Crossfade(1)");
    expect_at(k.Crossfade[1], 480, 5585, 8415, 495, "Crossfade(2)");
    expect_at(k.Start_Fade[0], 0, 1650, 495, 495, "Start_Fade(1)");
    expect_at(k.Start_Fade[1], 8880, 1650, 495, 495, "Start_Fade(2)");
    expect_at(k.Start_Fade[2], 0, 5585, 495, 495, "Start_Fade(3)");
    expect_at(k.Start_Fade[3], 8880, 5585, 495, 495, "Start_Fade(4)");
    expect_at(k.Start_Fade[4], 4425, 2145, 495, 495, "Start_Fade(5)");
    expect_at(k.Start_Fade[5], 4425, 5090, 495, 495, "Start_Fade(6)");
    // Fills the gap between Start_Fade(5), which ends at 2145 + 495 = 2640, and Start_Fade(6) at
    // 5090: 5090 - 2640 = 2450.
    expect_at(k.Crossfade_OU, 4425, 2640, 540, 2450, "Crossfade_OU");
    expect_at(k.Start_Center[0], 4920, 2145, 915, 495, "Start_Center(1)");
    expect_at(k.Start_Center[1], 4920, 5090, 915, 495, "Start_Center(2)");
    // Midway between the other two centre keys: (2145 + 5090) / 2 = 3617.5.
    expect_at(k.Start_Center[2], 4920, 3617.5, 915, 495, "Start_Center(3)");
    // Two keys share the 4425 twips left of the upper/lower fader, 2212.5 each, and end at 5210 +
    // 375 = 5585, the top of Crossfade(2).
    expect_at(k.Kategorie_Schema, 0, 5210, 2212.5, 375, "Kategorie_Schema");
    expect_at(k.Start_Automatik, 2212.5, 5210, 2212.5, 375, "Start_Automatik");
    expect_at(k.Kat_Schemas, 0, 2145, 4425, 3065, "Kat_Schemas");
}

TEST(DJModusLayout, CategoryBoxesFormTwoColumnsOfTen) {
    const Konsole k = berechne();
    expect_at(k.Kategorie[0], 120, 2145, 2055, 255, "box 1");
    // Boxes run down the first column before the second begins, so index 9 is the bottom left box
    // and index 10 the top right one.
    expect_at(k.Kategorie[9], 120, 2145 + 9 * 255, 2055, 255, "box 10");
    expect_at(k.Kategorie[10], 2175, 2145, 2055, 255, "box 11");
    expect_at(k.Kategorie[19], 2175, 2145 + 9 * 255, 2055, 255, "box 20");
    // Both columns stay left of the upper/lower fader and above the scheme key.
    for (const Rechteck& box : k.Kategorie) {
        EXPECT_LE(box.Left + box.Width, k.Crossfade_OU.Left);
        EXPECT_LE(box.Top + box.Height, k.Kategorie_Schema.Top);
    }
}

TEST(DJModusLayout, TextsWiderThanTheirDesignedControlsWidenThemAndWhatFollowsMoves) {
    Textbreiten texte;
    // Wider than the designed control, so Auto_1x grows to 960 and pushes Auto_Immer to the right,
    // while Auto_Immer keeps its designed 855.
    texte.Auto_1x = 960;
    texte.Minus = 150;
    const Panel p = berechne(texte).Panels[0];
    expect_at(p.Auto_1x, 0, 740, 960, 255, "Auto_1x");
    expect_at(p.Auto_Immer, 960, 740, 855, 255, "Auto_Immer, designed");
    EXPECT_DOUBLE_EQ(p.Auto_Label.Left, 960 + 855);
    // The sign stays against the time display and grows to the left.
    expect_at(p.Minus, 4695 - 150 - 2 * 495, 1080, 150, 375, "Minus");
    // The right edge holds for any sign width: 3555 + 150 = 3705 here, and 3570 + 135 = 3705 with
    // the designed sign.
    EXPECT_DOUBLE_EQ(p.Minus.Left + p.Minus.Width, p.Minuten.Left);
}

// The room is 4305 twips. With names of 3000 and 1500 the second column keeps its 1500 and the
// first is cut to 4305 - 1500 = 2805. Two columns of 3000 get 4305 / 2 = 2152.5 each.
TEST(DJModusLayout, CategoryColumnsTakeTheirWidestNameWithinTheRoomLeftOfTheFader) {
    // The room from the boxes' left edge to the upper/lower fader: 4425 - 120.
    const struct {
        double links, rechts;
        // With ten categories or fewer the second column holds no names. The first then takes its
        // 3000, and the second is left 4305 - 3000 = 1305, or 0 when the first needs the whole
        // room.
        int Kategorien;
        double links_B, rechts_B;
    } faelle[] = {
        {1000, 1500, 20, 2055, 2055},     // narrow names keep the design
        {3000, 1500, 20, 2805, 1500},     // the first column takes what the names of the second leave
        {3000, 3000, 20, 2152.5, 2152.5}, // both too wide: half each
        {3000, 0, 6, 3000, 1305},         // one column alone takes what it needs
        {5000, 0, 10, 4305, 0},           // but no more than the room
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.links << " " << f.rechts << " " << f.Kategorien);
        Textbreiten texte;
        texte.Kategorie_links = f.links;
        texte.Kategorie_rechts = f.rechts;
        texte.Kategorien = f.Kategorien;
        const Konsole k = berechne(texte);
        // Boxes 10 and 11 are the last of one column and the first of the other, so together they
        // show both widths and that the second column starts where the first ends.
        expect_at(k.Kategorie[9], 120, 2145 + 9 * 255, f.links_B, 255, "box 10");
        expect_at(k.Kategorie[10], 120 + f.links_B, 2145, f.rechts_B, 255, "box 11");
        EXPECT_LE(k.Kategorie[19].Left + k.Kategorie[19].Width, k.Crossfade_OU.Left);
    }
}

TEST(DJModusLayout, ListsStackOnOnePlaceWithTheKeyColumnInsideListOne) {
    const Konsole k = berechne();
    expect_at(k.Listen_Mode[0], 5835, 2145, 1180, 375, "Listen_Mode(1)");
    expect_at(k.Listen_Mode[1], 7015, 2145, 1180, 375, "Listen_Mode(2)");
    expect_at(k.Listen_Mode[2], 8195, 2145, 1180, 375, "Listen_Mode(3)");
    // List 1 is shorter than the other two because the quick search stands below it: 2520 + 2570 =
    // 5090.
    expect_at(k.Liste[0], 5835, 2520, 3540, 2570, "Liste(1)");
    expect_at(k.Schnellsuche, 5835, 5090, 3540, 285, "Schnellsuche");
    // Lists 2 and 3 give up 495 twips of width to the key column: 3540 - 495 = 3045, and 5835 +
    // 3045 = 8880 is the left edge of the keys.
    expect_at(k.Liste[1], 5835, 2520, 3045, 3065, "Liste(2)");
    expect_at(k.Liste[2], 5835, 2520, 3045, 3065, "Liste(3)");
    // In key order, not from top to bottom: keys 4 and 5 stand between keys 1 and 2, in steps of
    // 495 from 2520.
    const double tops[] = {2520, 4355, 4970, 3015, 3510};
    for (std::size_t t = 0; t < 5; ++t) {
        SCOPED_TRACE(t + 1);
        EXPECT_DOUBLE_EQ(k.Listen_Taste[t].Left, 8880);
        EXPECT_DOUBLE_EQ(k.Listen_Taste[t].Top, tops[t]);
    }
    // The keys stand beside lists 2 and 3, never on them, and above the lower fader.
    for (const Rechteck& taste : k.Listen_Taste) {
        // List 3 needs no check of its own, since it was found above to have the same rectangle as
        // list 2.
        EXPECT_FALSE(overlap(taste, k.Liste[1]));
        EXPECT_LE(taste.Top + taste.Height, k.Crossfade[1].Top);
    }
}

TEST(DJModusLayout, TimeGroupsFillTheRoomBetweenTheCentreKeys) {
    const Konsole k = berechne();
    // Above the third centre key: 3617.5 - 2640 = 977.5. Below it: 5090 - (3617.5 + 495) = 977.5.
    // Two labels and the value between them take a third each.
    const double r = 977.5; // between the centre keys, above and below the third
    expect_at(k.Fadezeit_Label1, 4935, 2640, 660, r / 3, "Fadezeit_Label1");
    expect_at(k.Fadezeit, 4935, 2640 + r / 3, 660, r / 3, "Fadezeit");
    expect_at(k.Fadezeit_Label2, 4935, 2640 + 2 * r / 3, 660, r / 3, "Fadezeit_Label2");
    expect_at(k.Fadezeit_Scroll, 5595, 2640, 255, r, "Fadezeit_Scroll");
    expect_at(k.Autozeit_Label1, 4935, 4112.5, 660, r / 3, "Autozeit_Label1");
    expect_at(k.Autozeit_Scroll, 5595, 4112.5, 255, r, "Autozeit_Scroll");
    // Three thirds counted down from 4112.5 must end exactly at the second centre key, at 5090.
    EXPECT_DOUBLE_EQ(k.Autozeit_Label2.Top + k.Autozeit_Label2.Height, k.Start_Center[1].Top);
}

TEST(DJModusLayout, PanelKeysCloseUpBehindTheHiddenOwnKey) {
    const Konsole k = berechne();
    // The visible send keys of each panel, in player order, stand side by side right of Random.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        const Panel& p = k.Panels[static_cast<std::size_t>(i - 1)];
        // The left edge expected of the next visible key. It moves on by 585 just for visible
        // keys, so in panel 2 the keys to players 1, 3 and 4 stand without a gap.
        double links = p.Taste_Random.Left + p.Taste_Random.Width;
        for (int n = 1; n <= 4; ++n) {
            const auto nx = static_cast<std::size_t>(n - 1);
            // A panel has no use for a key that sends its song to itself, so that key alone is
            // hidden.
            EXPECT_EQ(p.nach_sichtbar[nx], n != i);
            if (n == i) continue;
            EXPECT_DOUBLE_EQ(p.Taste_nach[nx].Left, links);
            EXPECT_DOUBLE_EQ(p.Taste_nach[nx].Top, 1650 - 580);
            links += 585;
        }
        // Every control lies inside the panel; the visible keys and the time display share no pixel.
        const Rechteck teile[] = {p.Label,        p.Artist,     p.Titel,      p.Lautstärke, p.Position,
                                  p.Auto_1x,      p.Auto_Immer, p.Auto_Label, p.Taste_Play, p.Taste_Playlist,
                                  p.Taste_Random, p.Minus,      p.Minuten,    p.Sekunden};
        for (const Rechteck& r : teile) EXPECT_TRUE(inside(r, 4695, 1650));
        // The hidden key stays out of this list, because its rectangle is not held to the rule.
        // Six fixed controls and three send keys give 36 pairs.
        std::vector<Rechteck> reihe = {p.Taste_Play, p.Taste_Playlist, p.Taste_Random, p.Minus, p.Minuten, p.Sekunden};
        for (int n = 1; n <= 4; ++n)
            if (n != i) reihe.push_back(p.Taste_nach[static_cast<std::size_t>(n - 1)]);
        for (std::size_t a = 0; a < reihe.size(); ++a)
            for (std::size_t b = a + 1; b < reihe.size(); ++b)
                EXPECT_FALSE(overlap(reihe[a], reihe[b])) << a << " " << b;
        EXPECT_EQ(p.Nummer, QString::number(i));
        // Odd panels stand on the left and point right, even ones point left, each towards its
        // partner.
        EXPECT_EQ(p.Auto_Pfeil, i % 2 ? QStringLiteral("   ---------->") : QStringLiteral("   <----------"));
    }
    const Panel& p = k.Panels[0];
    expect_at(p.Lautstärke, 4440, 0, 255, 855, "Player_Lautstärke");
    expect_at(p.Minus, 3570, 1080, 135, 375, "Player_Minus");
    expect_at(p.Minuten, 3705, 960, 495, 690, "Player_Minuten");
    expect_at(p.Sekunden, 4200, 960, 495, 690, "Player_Sekunden");
}

TEST(DJModusLayout, PixelEdgesAreRoundedNotTheSizes) {
    // 3617.5 twips is 241.17 px: the edges round to 241 and 274, so the key keeps 33 px.
    const QRect p = in_Pixeln({4920, 3617.5, 915, 495});
    EXPECT_EQ(p.x(), 328);
    EXPECT_EQ(p.y(), 241);
    EXPECT_EQ(p.width(), 61);
    EXPECT_EQ(p.height(), 33);
    // The panels reach down to 6080 + 1650 = 7730 twips; 7730 / 15 = 515.33 rounds to 515 pixels,
    // and 9390 / 15 is exactly 626.
    const QRect ganz = in_Pixeln({0, 0, Breite, Hoehe});
    EXPECT_EQ(ganz.width(), 626);
    EXPECT_EQ(ganz.height(), 515);
}

} // namespace

TEST(DJ_Modus_Anordnung, TheTitleDisplaysFlankTheMixerAndATinyFrameGivesNothingBelowZero) {
    namespace A = DJ_Modus_Anordnung;
    A::Kinder groessen;
    groessen.Mixer = {0, 0, 4000, 5000};
    groessen.Liste = {0, 0, 4500, 6000};
    groessen.Kategorien = {0, 0, 2500, 5000};
    groessen.Wunschliste = {0, 0, 5000, 5000};
    // Each display gets half of what the mixer and a border of 60 on both sides leave: (19200 -
    // 120 - 4000) / 2 = 7540, with a sixth of that as its height.
    const A::Kinder k = A::anordnen(19200, groessen, 60);
    EXPECT_EQ(k.Titel1, (A::Rechteck{0, 0, 7540, 7540.0 / 6}));
    EXPECT_EQ(k.Titel2, (A::Rechteck{11540, 0, 7540, 7540.0 / 6}));
    EXPECT_EQ(k.Mixer, (A::Rechteck{7540, 0, 4000, 5000}));
    // The list ends at the mixer's left edge, 7540 - 4500 = 3040, and starts below the displays.
    EXPECT_EQ(k.Liste, (A::Rechteck{3040, 7540.0 / 6, 4500, 6000}));
    EXPECT_EQ(k.Kategorien, (A::Rechteck{11540, 7540.0 / 6, 2500, 5000}));
    EXPECT_EQ(k.Wunschliste, (A::Rechteck{14040, 7540.0 / 6, 5000, 5000}));

    // A display narrower than six times its least height keeps that height.
    groessen.Titel1.Height = 1500;
    EXPECT_EQ(A::anordnen(19200, groessen, 60).Titel1.Height, 1500);
    // The taller display pushes the list down with it: 1500 exceeds 7540 / 6 = 1256.67.
    EXPECT_EQ(A::anordnen(19200, groessen, 60).Liste.Top, 1500);
    groessen.Titel1.Height = 0;

    // 3000 - 120 - 4000 is negative, so the displays get width 0, and the list's left edge, which
    // would be -4500, stops at 0. The second display still stands right of the mixer, at 4000,
    // beyond the frame.
    const A::Kinder klein = A::anordnen(3000, groessen, 60);
    EXPECT_EQ(klein.Titel1, (A::Rechteck{0, 0, 0, 0}));
    EXPECT_EQ(klein.Mixer.Left, 0);
    EXPECT_EQ(klein.Liste.Left, 0);
    EXPECT_EQ(klein.Titel2.Left, 4000);
}
