#include "app/statistics/statistik_daten.h"

#include "app/core/datenbank.h"
#include "app/core/lied_dienste.h"
#include "tests/support/abmeldung.h"
#include "tests/support/eigener_prozess.h"
#include "tests/support/testhilfen.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

class StatistikDatenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Datenbank::reset();
        Datenbank::DB_Verzeichnis = ordner.pfad();
        Datenbank::Anzahl_Lieder = 20;
    }
    void TearDown() override { Datenbank::reset(); }
    void schreibe_ABR(const QStringList& zeilen) {
        testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("MP3_Info.ABR")), testhilfen::als_Datei(zeilen));
    }

    testhilfen::Temp_Ordner ordner;
    Statistik_Daten daten;
};

} // namespace

TEST_F(StatistikDatenTest, AFailedReadingIsTriedAgainAndAnOpeningForgetsTheLastOne) {
    EXPECT_EQ(daten.lese_Abbruch_Datei(), Abbruch_Statistik::Ergebnis::keine_Datei);
    EXPECT_FALSE(daten.Abbruch_gelesen());

    schreibe_ABR({QStringLiteral("  12: 10"), QStringLiteral("9999: 1")});
    EXPECT_EQ(daten.lese_Abbruch_Datei(), Abbruch_Statistik::Ergebnis::Fehler);
    EXPECT_FALSE(daten.Abbruch_gelesen());
    EXPECT_TRUE(daten.AOption_Click(1, u"").empty());

    schreibe_ABR({QStringLiteral("  12: 10"), QStringLiteral("  12: 15")});
    EXPECT_EQ(daten.lese_Abbruch_Datei(), Abbruch_Statistik::Ergebnis::gelesen);
    EXPECT_TRUE(daten.Abbruch_gelesen());
    EXPECT_EQ(daten.AOption_Click(4, u" 12").size(), 0u);
    EXPECT_EQ(daten.AOption_Click(3, u"12 Sek").size(), 1u);
    EXPECT_EQ(daten.AOption(), 3);

    daten.laden();
    EXPECT_FALSE(daten.Abbruch_gelesen());
    EXPECT_EQ(daten.AOption(), 1);
    EXPECT_TRUE(daten.AOption_Click(1, u"").empty());
    // Only read: the folder holds what it held.
    EXPECT_EQ(QDir(ordner.pfad()).entryList(QDir::Files), QStringList{QStringLiteral("MP3_Info.ABR")});
}

TEST_F(StatistikDatenTest, FileDatesAreReadOncePerOpening) {
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("00000002.MP3")), "x");
    Datenbank::Anzahl_Lieder = 3;
    const Einsortiert::Dateidaten& d = daten.lese_Dateidaten();
    EXPECT_TRUE(daten.Daten_gelesen());
    EXPECT_EQ(d.fehlend, 2);
    EXPECT_EQ(d.Jahre.size(), 1u);
    testhilfen::schreibe_Bytes(ordner.datei(QStringLiteral("00000001.MP3")), "x");
    EXPECT_EQ(daten.lese_Dateidaten().fehlend, 2);
    daten.laden();
    EXPECT_EQ(daten.lese_Dateidaten().fehlend, 1);
}

TEST_F(StatistikDatenTest, ALogoutWhileTheFileDatesAreReadShowsNothingOfThem) {
    testhilfen::in_eigenem_Prozess([this] {
        for (int nr = 1; nr <= 3; ++nr) testhilfen::schreibe_Bytes(ordner.datei(Lied_Dienste::Lied_Dateiname(nr)), "x");
        Datenbank::Anzahl_Lieder = 3;
        testhilfen::Abmeldung_nach abmeldung(1);
        const Einsortiert::Dateidaten& d = daten.lese_Dateidaten();
        EXPECT_FALSE(daten.Daten_gelesen());
        EXPECT_EQ(d.fehlend, 0);
        EXPECT_TRUE(d.Jahre.empty());
        EXPECT_EQ(abmeldung.Zaehlungen.back(), (std::pair<std::int64_t, std::int64_t>{1, 3}));
    });
}
