#include "app/exchange/fenster/kategorie_vergleich.h"

#include "app/mainwindow/fenster/abgleichfenster.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"
#include "tests/support/fensterantwort.h"
#include "tests/support/fremde_datenbank.h"

#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

class Ergebnisfenster final : public Vergleichsfenster {
public:
    void schliessen() override { ++geschlossen; }
    int geschlossen = 0;
};

// The main window's songs 1..5 ("Artist 0n - Titel n") are all in Rock, the list shows Rock only.
class Kategorie_Vergleich_Test : public spielen::Spielfenster_Test {
protected:
    void SetUp() override {
        Spielfenster_Test::SetUp();
        f.zeige_Kategorie[2]->setChecked(true);
        f.zeige_Kategorie[1]->setChecked(false);
        ASSERT_EQ(f.Liste->count(), 5);
        f.Vergleich_Fenster = &ergebnis;
    }
    void TearDown() override {
        k.close();
        f.Vergleich_Fenster = nullptr;
        Spielfenster_Test::TearDown();
    }
    static fremde_db::Lied Lied(int nr, std::uint8_t kategorie) {
        return {QStringLiteral("Artist %1").arg(nr, 2, 10, QLatin1Char('0')), QStringLiteral("Titel %1").arg(nr), 0,
                kategorie};
    }
    // The source database in its folder; the comparison started on it from the main window's menu.
    void starte(const QList<fremde_db::Lied>& lieder, const QStringList& kategorien) {
        testhilfen::schreibe_Bytes(quelle.datei(QStringLiteral("MP3_Info.MDB")),
                                   fremde_db::Datenbankdatei(lieder, kategorien));
        const QString pfad = quelle.pfad();
        fensterantwort::Fensterantwort wahl("Datenbank_öffnen", [pfad](QWidget* w) {
            w->findChild<QLineEdit*>(QStringLiteral("Pfad"))->setText(pfad);
            w->findChild<QPushButton*>(QStringLiteral("Ok"))->click();
        });
        f.Kategorie_abgleich->trigger();
    }
    std::vector<int> Kategorien() const {
        std::vector<int> k;
        for (std::size_t j = 1; j <= 5; ++j) k.push_back(Datenbank::Lieder[j].Kategorie);
        return k;
    }

    testhilfen::Temp_Ordner quelle;
    Ergebnisfenster ergebnis;
    Kategorie_vergleich k{f};
};

const QStringList Andere_Reihenfolge{"Dance", "Pop", "Alle", "Rock"};

} // namespace

TEST_F(Kategorie_Vergleich_Test, EntriesAreResolvedOneByOneAndTheLastClosesTheWindow) {
    // In the source: song 1 Pop, song 2 Dance, song 3 Rock as here, song 4 Pop.
    starte({Lied(1, 2), Lied(2, 1), Lied(3, 4), Lied(4, 2)}, Andere_Reihenfolge);
    EXPECT_EQ(ergebnis.geschlossen, 1);
    ASSERT_FALSE(boxen.shown.isEmpty());
    EXPECT_EQ(boxen.shown[0].text, QStringLiteral("Bitte geben sie das Verzeichnis der Quell-Datenbank an."));
    EXPECT_EQ(boxen.shown[0].caption, QStringLiteral("Kategorien vergleichen mit Datenbank"));
    ASSERT_TRUE(k.isVisible());
    EXPECT_TRUE(k.isEnabled());
    EXPECT_FALSE(f.isEnabled());
    ASSERT_EQ(k.Liste->count(), 3);
    EXPECT_EQ(k.Liste->item(1)->text(), QStringLiteral("Artist 02 - Titel 2"));
    ASSERT_EQ(k.Ziel->count(), 4);
    EXPECT_EQ(k.Quelle->item(2)->text(), QStringLiteral("Pop"));
    EXPECT_EQ(k.Liste->currentRow(), 0);
    EXPECT_EQ(k.Quelle->currentRow(), 2);
    EXPECT_EQ(k.Ziel->currentRow(), 1);

    // Song 2: Quelle always shows the source's Dance; a third category keeps the entry.
    k.Liste->setCurrentRow(1);
    EXPECT_EQ(k.Quelle->currentRow(), 3);
    k.Quelle->setCurrentRow(0);
    EXPECT_EQ(k.Quelle->currentRow(), 3);
    k.Ziel->setCurrentRow(0);
    EXPECT_EQ(Kategorien(), (std::vector<int>{2, 1, 2, 2, 2}));
    EXPECT_EQ(k.Liste->count(), 3);
    k.anhören->click();
    EXPECT_EQ(gestartet(), QList<int>{2});

    // Taken over: the entry goes, the next one takes its place.
    k.Kategorie_stimmt->click();
    EXPECT_EQ(Kategorien(), (std::vector<int>{2, 4, 2, 2, 2}));
    ASSERT_EQ(k.Liste->count(), 2);
    EXPECT_EQ(k.Liste->currentRow(), 1);
    EXPECT_EQ(k.Liste->currentItem()->text(), QStringLiteral("Artist 04 - Titel 4"));
    EXPECT_EQ(k.Ziel->currentRow(), 1);

    // The source category chosen in Ziel does the same; the last entry went, the new last is selected.
    k.Ziel->setCurrentRow(2);
    ASSERT_EQ(k.Liste->count(), 1);
    EXPECT_EQ(k.Liste->currentRow(), 0);
    EXPECT_EQ(k.Quelle->currentRow(), 2);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_EQ(f.Liste->count(), 5);

    k.Kategorie_stimmt->click();
    EXPECT_EQ(Kategorien(), (std::vector<int>{3, 4, 2, 3, 2}));
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(f.isEnabled());
    // The main list was rebuilt: only songs 3 and 5 are still Rock.
    EXPECT_EQ(f.Liste->count(), 2);
    EXPECT_EQ(boxen.shown.size(), 1);
}

TEST_F(Kategorie_Vergleich_Test, OtherCategoriesOrNothingToDoEndWithAMessageAndOkLeavesTheRest) {
    // The source lacks Dance.
    starte({Lied(1, 3)}, {"Alle", "Rock", "Pop", "Jazz"});
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(boxen.shown.last().text,
              QStringLiteral("Die Kategorien der beiden Datenbank sind nicht gleich. Bitte passen sie dies an, bevor "
                             "sie bei den Liedern einen Kategorie-Vergleich durchführen!"));
    EXPECT_EQ(boxen.shown.last().icon, forms::vbInformation);
    EXPECT_EQ(Kategorien(), (std::vector<int>{2, 2, 2, 2, 2}));

    // All the same; song 1's source category is not one of the source's and counts for nothing.
    starte({Lied(1, 9), Lied(2, 4), Lied(3, 4)}, Andere_Reihenfolge);
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(boxen.shown.last().text, QStringLiteral("Die Kategorien der Lieder sind identisch!"));
    EXPECT_EQ(boxen.shown.last().caption, QStringLiteral("Kategorien vergleichen mit Datenbank"));

    // Ok closes and leaves the songs as they are.
    starte({Lied(5, 2)}, Andere_Reihenfolge);
    ASSERT_TRUE(k.isVisible());
    k.Ok->click();
    EXPECT_FALSE(k.isVisible());
    EXPECT_TRUE(f.isEnabled());
    EXPECT_EQ(Kategorien(), (std::vector<int>{2, 2, 2, 2, 2}));
    EXPECT_EQ(ergebnis.geschlossen, 3);
}
