/*
 * Checks the weighted choice of songs, which prefers those played least. Candidates are sorted by
 * play count, then waehle turns one random number into an index within the given percentage of the
 * list and draws again when it meets a recently started song; Zufalls_Playlist repeats the choice
 * without repeats. The fixture scripts the random numbers and resets the list of started songs,
 * both of which are global.
 */
#include "app/core/zufallswahl.h"

#include "app/core/lied_dienste.h"
#include "tests/support/doubles/scriptedrandom.h"

#include <gtest/gtest.h>

#include <set>

using namespace Zufallswahl;

namespace {

class ZufallswahlTest : public ::testing::Test {
protected:
    void SetUp() override {
        Lied_Dienste::reset();
        rt::setRandomSource(&zufall);
    }
    void TearDown() override {
        rt::setRandomSource(nullptr);
        Lied_Dienste::reset();
    }
    // Songs 1..anzahl, song n played anzahl - n times, so song anzahl is the least played.
    static std::vector<Kandidat> Lieder(int anzahl) {
        std::vector<Kandidat> k;
        for (int n = 1; n <= anzahl; ++n) k.push_back({anzahl - n, n, 0});
        sortiere(k);
        return k;
    }
    rt::ScriptedRandom zufall;
};

} // namespace

TEST_F(ZufallswahlTest, TheLeastPlayedSongsComeFirstTiesByNumber) {
    // The nine-digit count is capped and so ties with song 0, and the lower number decides: 0
    // before 1. A negative count sorts before all others here.
    std::vector<Kandidat> k{{3, 5, 0}, {1, 9, 0}, {1, 2, 0}, {-4, 7, 0}, {123456789, 1, 0}, {99999999, 0, 0}};
    sortiere(k);
    std::vector<std::int32_t> lieder;
    for (const Kandidat& c : k) lieder.push_back(c.Lied);
    EXPECT_EQ(lieder, (std::vector<std::int32_t>{7, 2, 9, 5, 0, 1})) << "counts beyond eight digits sort as 99999999";
}

TEST_F(ZufallswahlTest, TenSongsAtAQuarterDrawTheFirstTwoAndSometimesTheThird) {
    const std::vector<Kandidat> k = Lieder(10);
    struct Fall {
        double r;
        std::int32_t lied;
    };
    // R = 2.5: [0, 0.4) the first, [0.4, 0.8) the second, [0.8, 1) the third.
    for (const Fall f : {Fall{0.0, 10}, Fall{0.39, 10}, Fall{0.4, 9}, Fall{0.79, 9}, Fall{0.8, 8}, Fall{0.999, 8}}) {
        zufall.push(f.r);
        EXPECT_EQ(k[static_cast<std::size_t>(waehle(k, 25))].Lied, f.lied) << f.r;
    }
    // With nothing to choose from the answer is -1, which must not be used as an index.
    EXPECT_EQ(waehle({}, 25), -1);
}

TEST_F(ZufallswahlTest, ARecentSongIsTakenOnlyAfter101Draws) {
    const std::vector<Kandidat> k = Lieder(4); // at 100 %, r = 0.3 draws the second: song 3
    // The started songs are counted from 1, so the first entry is in slot 1.
    Lied_Dienste::Gestartete_Lieder[1] = 3;
    Lied_Dienste::Anzahl_gestartete_Lieder = 1;
    // 0.3 * 4 = 1.2 gives index 1, the recent song 3; 0.6 * 4 = 2.4 gives index 2, song 2.
    zufall.push(0.3);
    zufall.push(0.6);
    EXPECT_EQ(k[static_cast<std::size_t>(waehle(k, 100))].Lied, 2) << "the recent song is drawn again";

    for (int i = 0; i < 101; ++i) zufall.push(0.3);
    // This value has to be left over: the Rnd call at the end gets it only if waehle used exactly
    // the 101 before it.
    zufall.push(0.9);
    EXPECT_EQ(k[static_cast<std::size_t>(waehle(k, 100))].Lied, 3) << "after 101 draws the last one is taken";
    EXPECT_DOUBLE_EQ(rt::Rnd(), 0.9) << "no more than 101 draws";
}

TEST_F(ZufallswahlTest, ARandomPlaylistNeverTakesASongTwice) {
    // Five songs are asked of three, so the list ends early once the candidates run out.
    const std::vector<std::int32_t> lieder = Zufalls_Playlist(Lieder(3), 5, 25);
    EXPECT_EQ(lieder.size(), 3u);
    EXPECT_EQ(std::set<std::int32_t>(lieder.begin(), lieder.end()).size(), 3u);
    // r = 0 always takes the least played of those left.
    EXPECT_EQ(lieder, (std::vector<std::int32_t>{3, 2, 1}));
}
