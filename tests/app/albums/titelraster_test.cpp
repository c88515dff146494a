#include "app/albums/titelraster.h"

#include <gtest/gtest.h>

TEST(TitleGridTest, TheSelectedTitleAlwaysLiesWithinTheRowsShown) {
    Titelraster r;
    r.Album_gewaehlt(20);
    EXPECT_EQ(r.Maximum(), 20);
    EXPECT_EQ(r.Wert(), 1);
    EXPECT_EQ(r.Erster(), 1);
    EXPECT_EQ(r.Titel_in_Zeile(13, 20), 13);

    r.waehle(14);
    EXPECT_EQ(r.Erster(), 2);
    EXPECT_EQ(r.Zeile_von(14), 13);
    EXPECT_EQ(r.Titel_in_Zeile(1, 20), 2);
    EXPECT_EQ(r.Zeile_von(1), 0);

    // Moving within the rows shown does not scroll.
    r.waehle(5);
    EXPECT_EQ(r.Erster(), 2);
    r.waehle(1);
    EXPECT_EQ(r.Erster(), 1);
    EXPECT_EQ(r.Zeile_von(1), 1);

    r.waehle(20);
    EXPECT_EQ(r.Erster(), 8);
    EXPECT_EQ(r.Titel_in_Zeile(13, 20), 20);
    // A value beyond the scroll bar is kept within it.
    r.waehle(99);
    EXPECT_EQ(r.Wert(), 20);
    r.waehle(-3);
    EXPECT_EQ(r.Wert(), 1);
    EXPECT_EQ(r.Erster(), 1);
}

TEST(TitleGridTest, RowsBeyondTheTitlesStayEmpty) {
    Titelraster r;
    r.Album_gewaehlt(3);
    for (int z = 1; z <= 3; ++z) EXPECT_EQ(r.Titel_in_Zeile(z, 3), z);
    for (int z : {0, 4, 13, 14}) EXPECT_EQ(r.Titel_in_Zeile(z, 3), 0) << z;
    EXPECT_EQ(r.Zeile_von(4), 0);
}

TEST(TitleGridTest, AnAlbumWithoutTitlesKeepsTheScrollBarAtOne) {
    Titelraster r;
    r.Album_gewaehlt(20);
    r.waehle(17);
    r.Album_gewaehlt(0);
    EXPECT_EQ(r.Maximum(), 1);
    EXPECT_EQ(r.Wert(), 1);
    EXPECT_EQ(r.Erster(), 1);
    EXPECT_EQ(r.Titel_in_Zeile(1, 0), 0);

    // The last titles are deleted one by one: the selection follows the end, then rests at 1.
    r.setze(15, 15);
    EXPECT_EQ(r.Erster(), 3);
    r.setze(14, 15);
    EXPECT_EQ(r.Wert(), 14);
    EXPECT_EQ(r.Erster(), 3);
    EXPECT_EQ(r.Titel_in_Zeile(13, 14), 0);
    r.setze(0, 1);
    EXPECT_EQ(r.Maximum(), 1);
    EXPECT_EQ(r.Wert(), 1);
    EXPECT_EQ(r.Erster(), 1);
}
