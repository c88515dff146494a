/*
 * Checks how the portion file of a database backup is built, named and read back. Each test works
 * on a static database set to 12 songs, writes its bytes into a temporary folder and hands the
 * path to Portionsdatei::lies. That call answers with a bool, fills the vector on success and
 * reports a refusal by a message box, which a scripted double records. The content is three header
 * lines, one song number a line and an end line.
 */
#include "app/maintenance/portionsdatei.h"

#include "app/core/dateiformat.h"
#include "app/core/datenbank.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

using forms::CR;
using testhilfen::als_Datei;

namespace {

const QString Lesefehler = QStringLiteral("Es ist ein Fehler beim lesen der Backup-Portionsdatei aufgetreten!");

class Portionsdatei_Test : public ::testing::Test {
protected:
    Portionsdatei_Test() {
        // The database is static and outlives a test, so it is reset before and after each one.
        Datenbank::reset();
        // The upper limit for a number in the file: 12 is read, 13 is refused.
        Datenbank::Anzahl_Lieder = 12;
    }
    ~Portionsdatei_Test() override { Datenbank::reset(); }

    static QStringList Kopf() {
        return {Dateiformat::Programmtitel(), Dateiformat::Programmversion,
                QStringLiteral("Datenbank Backup-Portions-Datei")};
    }
    QString schreibe(const QByteArray& bytes) {
        const QString pfad = ordner.datei(QStringLiteral("Teil - Portion 1.MBP"));
        testhilfen::schreibe_Bytes(pfad, bytes);
        return pfad;
    }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes boxen;
};

TEST_F(Portionsdatei_Test, WrittenBytesAndNameReadBackInFileOrder) {
    // Not sorted, so that a change of order would show, and with 12 as the highest number allowed.
    const QByteArray bytes = Portionsdatei::Inhalt({12, 3, 7});
    EXPECT_EQ(bytes, als_Datei(Kopf() + QStringList{"12", "3", "7", "Datenbank Backup-Portions-Datei - Ende"}));
    // The colon, slash, question mark and backslash of the name each become an underscore; the
    // slashes of the folder stay.
    EXPECT_EQ(Portionsdatei::Pfad(QStringLiteral("/m/b"), QStringLiteral("a:b/c?d\\e"), 12),
              QStringLiteral("/m/b/a_b_c_d_e - Portion 12.MBP"));

    // The 99 must be gone after reading: the list is replaced, not appended to.
    std::vector<std::int32_t> nummern{99};
    ASSERT_TRUE(Portionsdatei::lies(schreibe(bytes), nummern));
    EXPECT_EQ(nummern, (std::vector<std::int32_t>{12, 3, 7}));
    // A line whose value is not above 0 is passed over; the others are taken by their value,
    // rounded halves to even. Whatever follows the end line is not read.
    ASSERT_TRUE(Portionsdatei::lies(
        schreibe(als_Datei(Kopf() + QStringList{"", "5", "  ", "0", "-3", "abc", "12a", "+3", " 2.5 ", "3.5",
                                                "Datenbank Backup-Portions-Datei - Ende", "x"})),
        nummern));
    // 5 stays, "12a" gives 12, "+3" gives 3, " 2.5 " goes to 2 and "3.5" to 4.
    EXPECT_EQ(nummern, (std::vector<std::int32_t>{5, 12, 3, 2, 4}));
    EXPECT_TRUE(boxen.shown.isEmpty());
}

TEST_F(Portionsdatei_Test, ARefusedOrDamagedFileGivesItsMessageAndLeavesTheListAlone) {
    const QString Ende = QStringLiteral("Datenbank Backup-Portions-Datei - Ende");
    const QString Kopftitel = QStringLiteral("Backup-Portionsdatei lesen");
    const QString Fehlertitel = QStringLiteral("Backup-Datenbank erstellen");
    QStringList zuviele = Kopf();
    for (int i = 0; i < 5001; ++i) zuviele << QStringLiteral("1");
    zuviele << Ende;
    QStringList genug = zuviele;
    // Index 3 is the first line after the three header lines, so 5000 numbers are left, the most
    // that is read.
    genug.removeAt(3);
    const QString Lesefehler =
        Dateiformat::mit_Datei(::Lesefehler, ordner.datei(QStringLiteral("Teil - Portion 1.MBP")));

    struct Fall {
        const char* name;
        QByteArray bytes;
        QString text; // empty: read
        QString titel;
    };
    // The caption differs by kind: a wrong header line has Kopftitel, damage has Fehlertitel. 0.4
    // is above 0 and so not passed over, but it rounds to 0, which is no song.
    const QList<Fall> faelle{
        {"other program", als_Datei({"Anders", Dateiformat::Programmversion, "Datenbank Backup-Portions-Datei", Ende}),
         QStringLiteral("Diese Datei ist nicht von diesem Programm erstellt!"), Kopftitel},
        {"other version",
         als_Datei({Dateiformat::Programmtitel(), "V 1.01 04", "Datenbank Backup-Portions-Datei", "1", Ende}),
         QStringLiteral("Diese Datei ist von einer anderen Version dieses Programms erstellt worden.") + CR + CR +
             QStringLiteral("Bringen sie beide Datenbanken auf den gleichen Versionsstand um die ") +
             QStringLiteral("Anforderungs-Datenbank erstellen zu lassen."),
         Kopftitel},
        {"other kind",
         als_Datei({Dateiformat::Programmtitel(), Dateiformat::Programmversion, "Anforderungs-Datei", Ende}),
         QStringLiteral("Diese Datei ist keine Backup-Portions-Datei!"), Kopftitel},
        {"header cut short", als_Datei({Dateiformat::Programmtitel(), Dateiformat::Programmversion}), Lesefehler,
         Fehlertitel},
        {"beyond the songs", als_Datei(Kopf() + QStringList{"13", Ende}), Lesefehler, Fehlertitel},
        {"above 0, but no song", als_Datei(Kopf() + QStringList{"0.4", Ende}), Lesefehler, Fehlertitel},
        {"no end line", als_Datei(Kopf() + QStringList{"1", "2"}), Lesefehler, Fehlertitel},
        {"5001 numbers", als_Datei(zuviele), Lesefehler, Fehlertitel},
        {"5000 numbers", als_Datei(genug), QString(), QString()},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        boxen.shown.clear();
        // Two values that no case writes, to show that a refused file leaves the list untouched.
        std::vector<std::int32_t> nummern{4, 2};
        const bool gelesen = Portionsdatei::lies(schreibe(f.bytes), nummern);
        if (f.text.isEmpty()) {
            EXPECT_TRUE(gelesen);
            // Fits the single readable case; another one with a different count would need its own
            // expected size.
            EXPECT_EQ(nummern.size(), 5000u);
            EXPECT_TRUE(boxen.shown.isEmpty());
            continue;
        }
        EXPECT_FALSE(gelesen);
        EXPECT_EQ(nummern, (std::vector<std::int32_t>{4, 2}));
        ASSERT_EQ(boxen.shown.size(), 1);
        EXPECT_EQ(boxen.shown[0].text, f.text);
        EXPECT_EQ(boxen.shown[0].caption, f.titel);
        EXPECT_EQ(boxen.shown[0].icon, forms::vbInformation);
    }
}

} // namespace
