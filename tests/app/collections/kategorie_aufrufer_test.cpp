#include "app/collections/kategorie_aufrufer.h"

#include <QObject>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using KA = Kategorie_Aufrufer;

namespace {

// An opener as the stack sees it: the stack keeps it and hands it to the close, but never calls it
// (the editor does).
class Oeffner final : public Kategorie_Bearbeiten_Aufrufer {
public:
    QWidget& Aufruferfenster() override { std::abort(); }
    void Kategorien_bearbeitet() override { std::abort(); }
};

} // namespace

TEST(Kategorie_Aufrufer_Test, ACloseServesTheNewestOpenerAndKeepsTheEditorForAnEarlierOne) {
    KA a;
    Oeffner haupt;
    QObject haupt_fenster;
    Oeffner wahl;
    auto wahl_fenster = std::make_unique<QObject>();
    EXPECT_EQ(a.Aufruferfenster(), nullptr);
    a.oeffnet(haupt, &haupt_fenster);
    // A deletion of the editor waits for its choice; the choice opens the editor once more.
    a.Loeschung_beginnt();
    EXPECT_FALSE(a.darf_schliessen()) << "the main window's editor must outlive its question";
    a.oeffnet(wahl, wahl_fenster.get());
    EXPECT_EQ(a.Aufruferfenster(), wahl_fenster.get());
    // A deletion under the second opener waits too: no close until it has its answer.
    a.Loeschung_beginnt();
    EXPECT_FALSE(a.darf_schliessen());
    a.Loeschung_endet();
    EXPECT_TRUE(a.darf_schliessen());

    KA::Schluss s = a.schliesst();
    EXPECT_EQ(s.aufrufer, &wahl);
    EXPECT_TRUE(s.bleibt_offen);
    EXPECT_EQ(a.Aufruferfenster(), &haupt_fenster);
    EXPECT_FALSE(a.darf_schliessen());
    a.Loeschung_endet();

    s = a.schliesst();
    EXPECT_EQ(s.aufrufer, &haupt);
    EXPECT_FALSE(s.bleibt_offen);
    EXPECT_FALSE(a.offen());
}

TEST(Kategorie_Aufrufer_Test, AnOpenerWhoseWindowIsGoneIsServedWithoutIt) {
    KA a;
    Oeffner zuordnung;
    auto fenster = std::make_unique<QObject>();
    a.oeffnet(zuordnung, fenster.get());
    fenster.reset();
    EXPECT_EQ(a.Aufruferfenster(), nullptr);
    const KA::Schluss s = a.schliesst();
    EXPECT_EQ(s.aufrufer, nullptr) << "nobody is left to tell";
    EXPECT_FALSE(s.bleibt_offen);
    EXPECT_FALSE(a.offen()) << "nothing left to serve";
    EXPECT_EQ(a.schliesst().aufrufer, nullptr);
}
