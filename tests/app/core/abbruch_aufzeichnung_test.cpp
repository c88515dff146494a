/*
 * Checks how a tracked song's end is derived from what the player reports. Each test starts a
 * song, hands one or more Spielerstand values to the tracker and looks at the optional result and
 * at whether the song is still open. Losing a song closes it whatever comes back, while polling
 * closes it only once it has stopped at its end.
 */
#include "app/core/abbruch_aufzeichnung.h"

#include <gtest/gtest.h>

using Abbruch_Aufzeichnung::Spielerstand;
using Abbruch_Aufzeichnung::Verfolgung;

namespace {

Verfolgung mit_Lied() {
    Verfolgung v;
    v.gestartet({QStringLiteral("/db/"), 12, QStringLiteral("Artist"), QStringLiteral("Titel")});
    return v;
}

} // namespace

TEST(Abbruch_Verfolgung, ASongThatIsLostEndsByItsStateAtThatMoment) {
    struct Fall {
        const char* name;
        Spielerstand stand;
        std::optional<std::optional<std::int32_t>> ende; // none: nothing noted; inner none: "voll"
    };
    // The middle number is milliseconds, the last one seconds: 95'999 gives 95, cut and not
    // rounded. A position of -1 counts as 0 while playing, but as nothing once stopped.
    const Fall faelle[] = {
        {"playing: whole seconds", {1, 95'999, 200}, std::optional<std::int32_t>(95)},
        {"paused", {2, 30'000, 200}, std::optional<std::int32_t>(30)},
        {"at its very start", {1, 0, 200}, std::optional<std::int32_t>(0)},
        {"still loading: no position", {1, -1, 0}, std::optional<std::int32_t>(0)},
        {"stopped at its end", {3, 200'000, 200}, std::optional<std::int32_t>()},
        {"stopped just before the length's whole second", {3, 199'400, 200}, std::optional<std::int32_t>()},
        {"stopped with no song (never loaded, player gone)", {3, -1, 0}, std::nullopt},
        {"stopped in the middle", {3, 0, 200}, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Verfolgung v = mit_Lied();
        const auto ende = v.verliert(f.stand);
        EXPECT_FALSE(v.offen());
        ASSERT_EQ(ende.has_value(), f.ende.has_value());
        // The assertion above made both sides agree, so below this line *f.ende holds a value too.
        if (!ende) continue;
        EXPECT_EQ(ende->lied.Nr, 12);
        EXPECT_EQ(ende->Sekunden, *f.ende);
    }
    Verfolgung ohne;
    EXPECT_FALSE(ohne.verliert({1, 10'000, 200}).has_value());
}

TEST(Abbruch_Verfolgung, ThePollNotesOnlyASongStoppedAtItsEndAndOnlyOnce) {
    Verfolgung v = mit_Lied();
    for (const Spielerstand s : {Spielerstand{1, 199'900, 200}, Spielerstand{2, 100'000, 200}, Spielerstand{3, -1, 0},
                                 Spielerstand{3, 0, 200}})
        EXPECT_FALSE(v.Takt(s).has_value());
    EXPECT_TRUE(v.offen());
    const auto ende = v.Takt({3, 200'000, 200});
    ASSERT_TRUE(ende.has_value());
    EXPECT_FALSE(ende->Sekunden.has_value());
    // The note closed the song, so the same state gives nothing again.
    EXPECT_FALSE(v.Takt({3, 200'000, 200}).has_value());
}
