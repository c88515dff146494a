// The tables' notice of changed songs: every follower hears each notice once, for as long as it
// follows.

#include "app/core/liedaenderung.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

using Liedaenderung::Art;

struct Zaehler final : Liedaenderung::Folger {
    void Lieder_geaendert(Art art) override {
        ++anzahl;
        arten.push_back(art);
        if (dabei) dabei();
    }
    int anzahl = 0;
    std::vector<Art> arten;
    std::function<void()> dabei;
};

TEST(Liedaenderung, EachFollowerHearsEachNoticeWhileItFollows) {
    Liedaenderung::melden(); // nobody follows: nothing happens
    Zaehler a, b;
    {
        const Liedaenderung::Anmeldung folgt_a(a);
        Liedaenderung::melden();
        const Liedaenderung::Anmeldung folgt_b(b);
        Liedaenderung::melden();
    }
    Liedaenderung::melden();
    EXPECT_EQ(a.anzahl, 2);
    EXPECT_EQ(b.anzahl, 1);
}

TEST(Liedaenderung, AFollowerThatStopsAnotherDuringTheNoticeIsSafe) {
    Zaehler erster, zweiter;
    const Liedaenderung::Anmeldung folgt_erster(erster);
    auto folgt_zweiter = std::make_unique<Liedaenderung::Anmeldung>(zweiter);
    erster.dabei = [&] { folgt_zweiter.reset(); };
    Liedaenderung::melden();
    EXPECT_EQ(erster.anzahl, 1);
    EXPECT_EQ(zweiter.anzahl, 0);
}

// Notices within nested Sammlungen reach nobody until the outermost one ends; then they are one,
// of the strongest kind among them. A Sammlung in which nothing was told tells nothing.
TEST(Liedaenderung, ASammlungHoldsItsNoticesAndGivesOneAtTheOutermostEnd) {
    Zaehler z;
    const Liedaenderung::Anmeldung folgt(z);
    { const Liedaenderung::Sammlung leer; }
    EXPECT_EQ(z.anzahl, 0);
    for (const auto& [innen, erwartet] : {std::pair{std::vector{Art::Werte, Art::Werte}, Art::Werte},
                                          std::pair{std::vector{Art::Werte, Art::Bestand, Art::Werte}, Art::Bestand}}) {
        z.arten.clear();
        {
            const Liedaenderung::Sammlung aussen;
            {
                const Liedaenderung::Sammlung mitte;
                for (const Art art : innen) Liedaenderung::melden(art);
            }
            EXPECT_TRUE(z.arten.empty()) << "an inner Sammlung gives nothing";
        }
        EXPECT_EQ(z.arten, std::vector<Art>{erwartet});
    }
    z.arten.clear();
    Liedaenderung::melden(Art::Werte);
    EXPECT_EQ(z.arten, std::vector<Art>{Art::Werte}) << "outside a Sammlung, at once";
}

} // namespace
