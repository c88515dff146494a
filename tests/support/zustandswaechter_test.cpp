// The check after each test, seen from outside: a program whose tests leave the process changed
// fails each of them by name, says what was left, and puts it back for the next test.

#include <QProcess>
#include <QString>

#include <gtest/gtest.h>

namespace {

// One run of the child program serves the whole suite: SetUpTestSuite() captures its text and exit
// code, and the tests read them without changing them, so their own order does not matter.
class Zustandswaechter_Test : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        QProcess lauf;
        // Later Leak tests check what earlier ones left, so shuffling is switched off even if the
        // environment asks for it. Colour codes would stand between a result marker and the test's
        // name and break the searches below.
        lauf.start(QStringLiteral(SORAVEL_ZUSTAND_LECK),
                   {QStringLiteral("--gtest_color=no"), QStringLiteral("--gtest_shuffle=0"),
                    QStringLiteral("--gtest_filter=Leak.*")});
        ASSERT_TRUE(lauf.waitForFinished(-1));
        ausgabe = QString::fromUtf8(lauf.readAllStandardOutput() + lauf.readAllStandardError());
        exitcode = lauf.exitCode();
    }
    static void TearDownTestSuite() { ausgabe.clear(); }

    // The line of the check's message for a test, or an empty text.
    static QString Meldung(const QString& test) {
        // For SettingAndSongTableLeftChanged this returns "setting Anzahl_Zeit, song table": the
        // text after the prefix, up to the end of that line.
        const QString anfang = QStringLiteral("Leak.") + test + QStringLiteral(" leaves the process changed: ");
        const qsizetype i = ausgabe.indexOf(anfang);
        if (i < 0) return {};
        return ausgabe.mid(i + anfang.size()).section(QLatin1Char('\n'), 0, 0);
    }
    static bool fehlgeschlagen(const QString& test) {
        // The " (" opens the elapsed time on the line that ends a test. It keeps out the closing
        // summary, which lists the bare names, and longer names that begin alike.
        return ausgabe.contains(QStringLiteral("[  FAILED  ] Leak.") + test + QStringLiteral(" ("));
    }
    static bool bestanden(const QString& test) {
        return ausgabe.contains(QStringLiteral("[       OK ] Leak.") + test + QStringLiteral(" ("));
    }

    static inline QString ausgabe;
    static inline int exitcode = 0;
};

TEST_F(Zustandswaechter_Test, FailsEachTestThatLeavesSomethingAndNamesIt) {
    EXPECT_EQ(exitcode, 1);
    struct Fall {
        const char* test;
        QStringList gemeldet;
    };
    const Fall faelle[] = {
        {"ClockLeftInstalled", {QStringLiteral("clock")}},
        {"MessageBoxesLeftInstalled", {QStringLiteral("message boxes")}},
        {"SettingAndSongTableLeftChanged", {QStringLiteral("setting Anzahl_Zeit"), QStringLiteral("song table")}},
        {"WindowLeftOpen", {QStringLiteral("open window Liegengelassen (QWidget)")}},
        {"SongRecordLeftChanged", {QStringLiteral("song records")}},
        {"QuitLeftPending", {QStringLiteral("pending quit")}},
    };
    for (const Fall& f : faelle) {
        const QString test = QString::fromUtf8(f.test);
        EXPECT_TRUE(fehlgeschlagen(test)) << f.test << "\n" << ausgabe.toStdString();
        // Comparing lists demands exactly these names and no others, in the order in which the
        // listener walks its registered parts. A missing message splits into one empty entry and
        // so fails as well.
        EXPECT_EQ(Meldung(test).split(QStringLiteral(", ")), f.gemeldet) << f.test;
    }
}

// The watches fail the test in which they are met, with its name and what it asked or started.
TEST_F(Zustandswaechter_Test, FailsATestThatAsksUnscriptedOrStartsAPlayerItDidNotInstall) {
    const struct {
        const char* test;
        QString meldung;
    } faelle[] = {
        {"UnscriptedQuestion",
         QStringLiteral("Leak.UnscriptedQuestion asked an unscripted question: \"Wirklich?\" (Frage)")},
        {"UnplannedPlayerStart",
         QStringLiteral("Leak.UnplannedPlayerStart started a player that it did not install: /opt/mpv lied.mp3")},
    };
    for (const auto& f : faelle) {
        EXPECT_TRUE(fehlgeschlagen(QString::fromUtf8(f.test))) << f.test << "\n" << ausgabe.toStdString();
        EXPECT_TRUE(ausgabe.contains(f.meldung)) << f.test << "\n" << ausgabe.toStdString();
    }
    EXPECT_TRUE(bestanden(QStringLiteral("APlainMessagePasses"))) << ausgabe.toStdString();
}

TEST_F(Zustandswaechter_Test, PutsTheProcessBackForTheNextTest) {
    EXPECT_TRUE(bestanden(QStringLiteral("NothingIsLeftForTheNextTest"))) << ausgabe.toStdString();
    EXPECT_TRUE(bestanden(QStringLiteral("ASettingPutBackByItsFixturePasses"))) << ausgabe.toStdString();
    // After naming the quit once, the check takes it as the noted state, so this later test passes
    // although the quit is still pending.
    EXPECT_TRUE(bestanden(QStringLiteral("AQuitIsNamedOnlyOnce"))) << ausgabe.toStdString();
    // Six leaks and two watches make 8 of the 12 Leak tests; another failing one there needs a new
    // number here.
    EXPECT_TRUE(ausgabe.contains(QStringLiteral("8 FAILED TESTS"))) << ausgabe.toStdString();
}

} // namespace
