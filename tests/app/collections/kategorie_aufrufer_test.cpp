#include "app/collections/kategorie_aufrufer.h"

#include <QObject>

#include <gtest/gtest.h>

#include <memory>

using KA = Kategorie_Aufrufer;

TEST(Kategorie_Aufrufer_Test, ACloseServesTheNewestOpenerAndKeepsTheEditorForAnEarlierOne) {
    KA a;
    QObject haupt;
    auto wahl = std::make_unique<QObject>();
    EXPECT_EQ(a.Aufrufer(), 0);
    a.oeffnet(KA::Hauptfenster, &haupt);
    // A deletion of the editor waits for its choice; the choice opens the editor once more.
    a.Loeschung_beginnt();
    EXPECT_FALSE(a.darf_schliessen()) << "the main window's editor must outlive its question";
    a.oeffnet(KA::Kategorie_Wahl, wahl.get());
    EXPECT_EQ(a.Aufrufer(), KA::Kategorie_Wahl);
    // A deletion under the second opener waits too: no close until it has its answer.
    a.Loeschung_beginnt();
    EXPECT_FALSE(a.darf_schliessen());
    a.Loeschung_endet();
    EXPECT_TRUE(a.darf_schliessen());

    KA::Schluss s = a.schliesst();
    EXPECT_EQ(s.aufrufer, KA::Kategorie_Wahl);
    EXPECT_EQ(s.fenster, wahl.get());
    EXPECT_TRUE(s.bleibt_offen);
    EXPECT_EQ(a.Aufrufer(), KA::Hauptfenster);
    EXPECT_FALSE(a.darf_schliessen());
    a.Loeschung_endet();

    s = a.schliesst();
    EXPECT_EQ(s.aufrufer, KA::Hauptfenster);
    EXPECT_FALSE(s.bleibt_offen);
    EXPECT_FALSE(a.offen());
}

TEST(Kategorie_Aufrufer_Test, AnOpenerWhoseWindowIsGoneIsServedWithoutIt) {
    KA a;
    auto zuordnung = std::make_unique<QObject>();
    a.oeffnet(KA::DBadd_Kategorien, zuordnung.get());
    zuordnung.reset();
    const KA::Schluss s = a.schliesst();
    EXPECT_EQ(s.aufrufer, KA::DBadd_Kategorien);
    EXPECT_EQ(s.fenster, nullptr);
    EXPECT_FALSE(s.bleibt_offen);
    EXPECT_EQ(a.schliesst().aufrufer, 0) << "nothing left to serve";
}
