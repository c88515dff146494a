/*
 * Tests which songs the main window lists as duplicates or as dated since a given day. The
 * criteria come from the global song table and, for dates, from the modification times of real
 * files. Both searches fill the list of the window f, which is read back as song numbers in
 * display order.
 */
#include "app/mainwindow/fenster/doppelte_anzeigen.h"

#include "app/core/doppelte_suche.h"
#include "tests/app/mainwindow/fenster/spielfenster.h"

#include <QFile>

namespace {

class Doppelte_Test : public spielen::Spielfenster_Test {
protected:
    QList<int> gelistet() const {
        QList<int> n;
        for (int i = 0; i < f.Listendaten.Anzahl(); ++i) n << Liederliste::Lied_Nr(f, i);
        return n;
    }
    // The file must be open before Qt can set its time. A failed ASSERT leaves only this helper,
    // not the calling test.
    void setze_Datum(int nr, rt::DateTime datum) {
        QFile datei(Pfad(nr));
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(datum.toQDateTime(), QFileDevice::FileModificationTime));
    }
};

TEST_F(Doppelte_Test, EqualSongsStandAsBlocksOrderedByTheirSmallestNumber) {
    lege_Lieder_an(12);
    // Set out of order on purpose: the block must still come out as 3, 7, 12, and before 5, 9
    // because 3 is smaller than 5.
    for (const int n : {7, 3, 12}) {
        Datenbank::Lieder[n].Artist = QStringLiteral("Abba");
        Datenbank::Lieder[n].Titel = QStringLiteral("SOS");
    }
    for (const int n : {5, 9}) {
        Datenbank::Lieder[n].Artist = QStringLiteral("Queen");
        Datenbank::Lieder[n].Titel = QStringLiteral("Bohemian");
    }
    Datenbank::Lieder[10].Artist = QStringLiteral("abba"); // case counts
    Datenbank::Lieder[10].Titel = QStringLiteral("SOS");
    Doppelte_Anzeigen::suche_doppelte(f, Doppelte_Suche::Artist_und_Titel, QString());
    EXPECT_EQ(gelistet(), QList<int>({3, 7, 12, 5, 9}));
    EXPECT_EQ(f.Liste->count(), 5);
}

TEST_F(Doppelte_Test, EqualSizeIsNoDuplicateWhenTheFileTimesDiffer) {
    const rt::DateTime zeit = rt::DateTime::fromSeconds(45000LL * 86400 + 3600);
    // All five sizes are equal, so only the file times can tell the songs apart.
    for (int n = 1; n <= 5; ++n) Datenbank::Lieder[n].Dateigröße = 100;
    setze_Datum(1, zeit);
    // One second later than file 1, which is enough to make it no duplicate.
    setze_Datum(2, rt::DateTime::fromSeconds(45000LL * 86400 + 3601));
    setze_Datum(3, zeit);
    setze_Datum(4, rt::DateTime::fromSeconds(44000LL * 86400));
    setze_Datum(5, rt::DateTime::fromSeconds(44500LL * 86400));
    // Removed only now, because setting its time needed the file.
    QFile::remove(Pfad(5));
    Doppelte_Anzeigen::suche_doppelte(f, Doppelte_Suche::Datum_und_Groesse, QString());
    EXPECT_EQ(gelistet(), QList<int>({1, 3}));

    // Since a day: only files dated on or after it; the missing file is skipped. "Alle" is
    // checked, so nothing is asked.
    f.zeige_Kategorie[1]->setChecked(true);
    // Day 44900 lies after file 4 (44000) and before files 1 to 3 (45000).
    Doppelte_Anzeigen::zeige_Lieder_ab(f, rt::DateTime::fromSeconds(44900LL * 86400));
    EXPECT_EQ(gelistet(), QList<int>({1, 2, 3}));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

} // namespace
