// The console's lists in the window: the list modes with their keys, the search box and the
// category boxes, drags from the lists, the popup menu of the load key, and the queue played by the
// automatic cross-fade.

#include "tests/app/dj/fenster/konsole.h"
#include "tests/support/ablegen.h"

#include "app/core/alben.h"
#include "app/dj/djmodus_layout.h"
#include "app/mainwindow/fenster/kontextmenues.h"
#include "tests/support/doubles/scriptedfiledialogs.h"
#include "tests/support/fensterantwort.h"
#include "tests/support/modaler_dialog.h"

#include <QAction>
#include <QCheckBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace {

using konsole::Konsole_Test;
namespace L = DJModus_Layout;

class DJModus_Listen_Test : public Konsole_Test {
protected:
    QListWidget* liste(int k) const { return dj->Liste[static_cast<std::size_t>(k - 1)]; }
    static QStringList Zeilen(const QListWidget* l) {
        QStringList z;
        for (int r = 0; r < l->count(); ++r) z << l->item(r)->text();
        return z;
    }
    // Drags row r of list k onto a key and drops it there; false when the key does not take it.
    bool ziehe(int k, int r, const QString& ziel) {
        liste(k)->setCurrentRow(r);
        const std::unique_ptr<QMimeData> daten(dj->Ziehdaten(k));
        if (!daten) return false;
        return testhilfen::ablegen(taste(ziel), daten.get());
    }
    std::uint32_t Farbe(const QString& taste_, com::DispId id) {
        return static_cast<std::uint32_t>(com::getProperty(*dj->Taste(taste_), id).toI4().value_or(-2));
    }
    std::vector<std::int32_t> Nummern(int k) { return dj->Zustand().Listen().Nummern(k); }
};

TEST_F(DJModus_Listen_Test, TheModeKeysShowTheirListWithItsKeysInGreen) {
    ASSERT_TRUE(oeffne());
    // The load shows the pool of all five songs, the queue with its random row and list 3 with
    // the separator of category 1.
    EXPECT_TRUE(liste(1)->isVisible());
    EXPECT_EQ(liste(1)->count(), 5);
    EXPECT_EQ(liste(1)->item(0)->text(), QStringLiteral("Artist 01 - Titel 1"));
    ASSERT_EQ(liste(2)->count(), 1);
    EXPECT_TRUE(liste(2)->item(0)->text().contains(QStringLiteral("--->>> Random <<<---")));
    ASSERT_EQ(liste(3)->count(), 1);
    EXPECT_TRUE(liste(3)->item(0)->text().endsWith(QStringLiteral("-Alle")));

    const std::uint32_t grau = Farbe(QStringLiteral("Start_Fade(1)"), 45);
    const std::uint32_t grau_über = Farbe(QStringLiteral("Start_Fade(1)"), 81);
    const struct {
        int modus;
        std::array<bool, 5> tasten;
    } fälle[] = {{2, {true, true, true, true, true}}, {3, {true, false, false, true, true}}, {1, {}}};
    for (const auto& fall : fälle) {
        SCOPED_TRACE(fall.modus);
        klicke(QStringLiteral("Listen_Mode(%1)").arg(fall.modus));
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(liste(k)->isVisible(), k == fall.modus) << k;
            const QString name = QStringLiteral("Listen_Mode(%1)").arg(k);
            EXPECT_EQ(Farbe(name, 45), k == fall.modus ? L::RGB(0, 128, 0) : grau) << k;
            EXPECT_EQ(Farbe(name, 81), k == fall.modus ? L::RGB(0, 255, 0) : grau_über) << k;
        }
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(taste(QStringLiteral("Listen_Taste(%1)").arg(n))->isVisible(), fall.tasten[std::size_t(n - 1)])
                << n;
        EXPECT_EQ(dj->Schnellsuche->isVisible(), fall.modus == 1);
    }
}

TEST_F(DJModus_Listen_Test, TheSearchBoxAndTheCategoryBoxesBuildThePool) {
    ASSERT_TRUE(oeffne());
    QTest::keyClicks(dj->Schnellsuche, QStringLiteral(" 03t"));
    EXPECT_EQ(Zeilen(liste(1)), QStringList({"Artist 03 - Titel 3"}));
    QTest::keyClick(dj->Schnellsuche, Qt::Key_Escape);
    EXPECT_EQ(dj->Schnellsuche->text(), QString());
    EXPECT_EQ(liste(1)->count(), 5);

    // Song 4 moves to category 3; ticking box 3 clears box 1 and leaves only it.
    Datenbank::Lieder[4].Kategorie = 3;
    QCheckBox* box3 = dj->Kategorie[2];
    QTest::mouseClick(box3, Qt::LeftButton, {}, QPoint(6, box3->height() / 2));
    EXPECT_TRUE(box3->isChecked());
    EXPECT_FALSE(dj->Kategorie[0]->isChecked());
    EXPECT_EQ(Zeilen(liste(1)), QStringList({"Artist 04 - Titel 4"}));

    // A scheme of categories 2 and 3 from the scheme list.
    Datenbank::Schemas_Anzahl = 1;
    Datenbank::Schema_Name[1] = QStringLiteral("Party");
    Datenbank::Schema_Anzahl[1] = 2;
    Datenbank::Schema_Kategorie[1][1] = 2;
    Datenbank::Schema_Kategorie[2][1] = 3;
    klicke(QStringLiteral("Kategorie_Schema"));
    ASSERT_TRUE(dj->Kat_Schemas->isVisible());
    ASSERT_EQ(dj->Kat_Schemas->count(), 1);
    QTest::mouseClick(dj->Kat_Schemas->viewport(), Qt::LeftButton, {},
                      dj->Kat_Schemas->visualItemRect(dj->Kat_Schemas->item(0)).center());
    EXPECT_FALSE(dj->Kat_Schemas->isVisible());
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(dj->Kategorie[std::size_t(c - 1)]->isChecked(), c == 2 || c == 3) << c;
    EXPECT_EQ(liste(1)->count(), 5);
}

TEST_F(DJModus_Listen_Test, RowsDragOntoTheModeKeysAndTheListKeysMoveThem) {
    ASSERT_TRUE(oeffne());
    EXPECT_TRUE(ziehe(1, 2, QStringLiteral("Listen_Mode(2)")));
    EXPECT_TRUE(ziehe(1, 4, QStringLiteral("Listen_Mode(2)")));
    EXPECT_TRUE(ziehe(1, 0, QStringLiteral("Listen_Mode(3)")));
    EXPECT_FALSE(ziehe(1, 0, QStringLiteral("Listen_Mode(1)"))); // the pool takes nothing
    EXPECT_EQ(Nummern(2), (std::vector<std::int32_t>{3, 5}));
    EXPECT_EQ(Nummern(3), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(liste(1)->count(), 5);
    const QStringList zeilen = Zeilen(liste(2));
    ASSERT_EQ(zeilen.size(), 3);
    EXPECT_EQ(zeilen.mid(0, 2), QStringList({"Artist 03 - Titel 3", "Artist 05 - Titel 5"}));
    EXPECT_EQ(Zeilen(liste(3)).mid(1), QStringList({"Artist 01 - Titel 1"}));
    EXPECT_TRUE(Zeilen(liste(3))[0].endsWith(QStringLiteral("-Rock")));

    // The separator row carries no song; the queue's song moves up with the key and stays
    // selected.
    liste(3)->setCurrentRow(0);
    EXPECT_EQ(dj->Ziehdaten(3), nullptr);
    klicke(QStringLiteral("Listen_Mode(2)"));
    liste(2)->setCurrentRow(1);
    klicke(QStringLiteral("Listen_Taste(2)"));
    EXPECT_EQ(Nummern(2), (std::vector<std::int32_t>{5, 3}));
    EXPECT_EQ(liste(2)->currentRow(), 0);
    klicke(QStringLiteral("Listen_Taste(1)"));
    EXPECT_EQ(Nummern(2), (std::vector<std::int32_t>{3}));

    // The random row dragged onto list 3's key brings a pool song.
    zufall.push(0.99);
    EXPECT_TRUE(ziehe(2, 1, QStringLiteral("Listen_Mode(3)")));
    EXPECT_EQ(Nummern(3), (std::vector<std::int32_t>{1, 5}));
}

TEST_F(DJModus_Listen_Test, TheLoadKeyOffersAListFileAndAnAlbum) {
    ASSERT_TRUE(oeffne());
    klicke(QStringLiteral("Listen_Mode(3)"));
    const QString datei = ordner.datei(QStringLiteral("liste.m3u"));
    testhilfen::schreibe_Bytes(datei, (Pfad(2) + QStringLiteral("\r\n") + Pfad(4)).toUtf8());
    forms::ScriptedFileDialogs dialoge;
    dialoge.answer(datei);

    // The user picks "Playlist laden" from the menu of the load key.
    QString menü;
    testhilfen::am_modalen_Dialog([&](QWidget* w) {
        menü = w->objectName();
        auto* m = qobject_cast<QMenu*>(w);
        ASSERT_NE(m, nullptr);
        for (QAction* a : m->actions())
            if (a->objectName() == QLatin1String("DJM_Playlist")) m->setActiveAction(a);
        QTest::keyClick(m, Qt::Key_Return);
    });
    klicke(QStringLiteral("Listen_Taste(5)"));
    EXPECT_EQ(menü, QStringLiteral("DJModus_Playlist_laden"));
    ASSERT_EQ(dialoge.asked.size(), 1);
    EXPECT_EQ(dialoge.asked[0].owner, dj.get());
    EXPECT_EQ(Nummern(3), (std::vector<std::int32_t>{2, 4}));

    // An album: the add-or-replace question ("Nein" replaces), then the album pick.
    Albendaten::Alben_geladen = true;
    Albendaten::Anzahl_Alben[0] = 1;
    Albendaten::Alben(0, 1) = {QStringLiteral("Artist 05"), QStringLiteral("Best of"), 0, false, 2};
    Albendaten::Alben_Titel(0, 1, 1) = {QStringLiteral("Artist 05"), QStringLiteral("Titel 5"), true, 5, {}};
    Albendaten::Alben_Titel(0, 1, 2) = {QStringLiteral("Artist 03"), QStringLiteral("Titel 3"), true, 3, {}};
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.ALB")), "");
    boxen.answer(forms::vbNo);
    fensterantwort::Fensterantwort wahl("Album_wählen", [](QWidget* w) {
        w->findChild<QListWidget*>(QStringLiteral("Liste"))->setCurrentRow(0);
        w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
    });
    f.Kontextmenü_Fenster->findChild<QAction*>(QStringLiteral("DJM_Album"))->trigger();
    EXPECT_EQ(Nummern(3), (std::vector<std::int32_t>{3, 5}));
    EXPECT_TRUE(dj->isEnabled());
}

TEST_F(DJModus_Listen_Test, TheQueuePlayedByTheAutomaticCrossFadeLeavesIt) {
    ASSERT_TRUE(oeffne());
    for (const int nr : {3, 5}) fake.setLength(Pfad(nr), 30);
    ASSERT_TRUE(ziehe(1, 2, QStringLiteral("Listen_Mode(2)")));
    ASSERT_TRUE(ziehe(1, 4, QStringLiteral("Listen_Mode(2)")));
    ASSERT_EQ(Nummern(2), (std::vector<std::int32_t>{3, 5}));

    // Player 1 plays the head, which leaves; player 2 waits with the next.
    klicke(QStringLiteral("Start_Automatik"));
    DJModus_Zustand& z = dj->Zustand();
    EXPECT_EQ(z.Player_Lied(1), 3);
    EXPECT_TRUE(z.Player_spielt(1));
    EXPECT_EQ(z.Player_Lied(2), 5);
    EXPECT_FALSE(z.Player_spielt(2));
    EXPECT_EQ(Nummern(2), (std::vector<std::int32_t>{5}));

    // 16 s before the end of player 1's song the cross-fade starts player 2.
    int takte = 0;
    while (!z.Player_spielt(2) && ++takte < 100) {
        Sekunden(0.5);
        takt();
    }
    EXPECT_TRUE(z.Player_spielt(2));
    EXPECT_TRUE(Nummern(2).empty());
    ASSERT_EQ(liste(2)->count(), 1);
    EXPECT_TRUE(liste(2)->item(0)->text().contains(QStringLiteral(">>> Random <<<")));
}

} // namespace
