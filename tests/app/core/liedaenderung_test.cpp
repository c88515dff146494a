// The tables' notice of changed songs: every follower hears each notice once, for as long as it
// follows.

#include "app/core/liedaenderung.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

struct Zaehler final : Liedaenderung::Folger {
    void Lieder_geaendert() override {
        ++anzahl;
        if (dabei) dabei();
    }
    int anzahl = 0;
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

} // namespace
