/*
 * Exercises a registry that is kept in a text file: exact bytes after changes, reading of
 * hand-written text, and the limits on depth and name length. The tests call free functions that
 * work on shared state, so the fixture's Eigene_Registry has to live as long as the test body.
 * Control runs both ways: either the functions change keys and the test reads the file's bytes, or
 * the test writes bytes and queries them. A call to useFile() between the two stands for a fresh
 * start, so the checks after it see what reached the file.
 */
#include "platform/registry/registry.h"

#include "platform/registry/systemnames.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace registry;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

// gtest builds a new fixture object for each test, so registry_ is constructed before a test body
// runs and destroyed after it.
class RegistryTest : public ::testing::Test {
protected:
    QString datei() const { return registry_.datei(); }
    testhilfen::Eigene_Registry registry_;
};

} // namespace

TEST_F(RegistryTest, TheFileLiesUnderTheConfigFolderAndReadsAsItIsWritten) {
    // The functions and the helper must agree on the path, or the byte comparisons below would
    // look at a different file.
    EXPECT_EQ(filePath(), datei());
    // Creates the missing parents too: Software and Soravel get sections of their own in the text
    // expected below.
    ASSERT_TRUE(createKey(Root::CurrentUser, QStringLiteral("Software\\Soravel\\WinAmp Lautstärke")));
    // The empty value name is the key's default value, which the file writes as @ instead of a
    // quoted name.
    ASSERT_TRUE(
        setString(Root::CurrentUser, QStringLiteral("Software\\Soravel\\WinAmp Lautstärke"), {}, QStringLiteral("75")));
    ASSERT_TRUE(createKey(Root::ClassesRoot, QStringLiteral("CLSID")));
    // 75 is 0x4b, written with eight hex digits as dword:0000004b.
    ASSERT_TRUE(setDword(Root::ClassesRoot, QStringLiteral("CLSID"), QStringLiteral("Zahl"), 75));
    // Both characters that need escaping in a quoted text: each backslash is doubled and each
    // quote gets a backslash before it.
    ASSERT_TRUE(
        setString(Root::ClassesRoot, QStringLiteral("CLSID"), QStringLiteral("Pfad"), QStringLiteral("C:\\x \"y\"")));

    // Parents come before their children, even with no values of their own, and an empty line ends
    // each section. Values keep the order in which they were set, Zahl before Pfad, and the umlaut
    // is stored as the two UTF-8 bytes C3 A4.
    EXPECT_EQ(lies_Bytes(datei()), QByteArray("REGEDIT4\n\n"
                                              "[HKEY_CURRENT_USER]\n\n"
                                              "[HKEY_CURRENT_USER\\Software]\n\n"
                                              "[HKEY_CURRENT_USER\\Software\\Soravel]\n\n"
                                              "[HKEY_CURRENT_USER\\Software\\Soravel\\WinAmp Lautst\xC3\xA4rke]\n"
                                              "@=\"75\"\n\n"
                                              "[HKEY_CLASSES_ROOT]\n\n"
                                              "[HKEY_CLASSES_ROOT\\CLSID]\n"
                                              "\"Zahl\"=dword:0000004b\n"
                                              "\"Pfad\"=\"C:\\\\x \\\"y\\\"\"\n\n"));

    // A fresh start reads the same tree back.
    useFile();
    // Key and value name are both spelled in another case than in the file, so the lookup after
    // reading must ignore case as well.
    const auto text = queryValue(Root::ClassesRoot, QStringLiteral("clsid"), QStringLiteral("PFAD"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, QStringLiteral("C:\\x \"y\""));
    const auto zahl = queryValue(Root::ClassesRoot, QStringLiteral("CLSID"), QStringLiteral("Zahl"));
    ASSERT_TRUE(zahl);
    EXPECT_EQ(zahl->type, Value::Type::Dword);
    EXPECT_EQ(zahl->dword, 75u);
    // The path is given in another case, but the child comes back as it was spelled when created,
    // by its own name without the path.
    EXPECT_EQ(subKeys(Root::CurrentUser, QStringLiteral("SOFTWARE\\soravel")),
              QStringList{QStringLiteral("WinAmp Lautstärke")});
}

TEST_F(RegistryTest, KeysFollowTheRulesOfTheRegistry) {
    const QString basis = QStringLiteral("Software\\Soravel");
    EXPECT_FALSE(keyExists(Root::CurrentUser, basis));
    EXPECT_FALSE(setString(Root::CurrentUser, basis, {}, QStringLiteral("x"))) << "values only in existing keys";
    EXPECT_FALSE(QFile::exists(datei())) << "nothing was changed, nothing written";

    // Starts as false, so the true below must come from createKey. It is then left true for the
    // second call, which has to set it back to false.
    bool neu = false;
    ASSERT_TRUE(createKey(Root::CurrentUser, basis + QStringLiteral("\\Playlist\\Status"), &neu));
    EXPECT_TRUE(neu);
    ASSERT_TRUE(createKey(Root::CurrentUser, QStringLiteral("software\\SORAVEL\\playlist"), &neu));
    EXPECT_FALSE(neu) << "names compare without case";
    // The second createKey spelled the path differently; it neither added a second key nor changed
    // the first spelling.
    EXPECT_EQ(subKeys(Root::CurrentUser, QStringLiteral("Software")), QStringList{QStringLiteral("Soravel")});
    EXPECT_FALSE(keyExists(Root::ClassesRoot, basis)) << "the roots are apart";

    ASSERT_TRUE(setString(Root::CurrentUser, basis + QStringLiteral("\\Playlist\\Status"), {}, QStringLiteral("a")));
    ASSERT_TRUE(setString(Root::CurrentUser, basis + QStringLiteral("\\playlist\\status"), {}, QStringLiteral("b")));
    // Both writes hit the same default value through two spellings of the path, so one value is
    // listed, under its empty name.
    EXPECT_EQ(valueNames(Root::CurrentUser, basis + QStringLiteral("\\Playlist\\Status")), QStringList{QString()});

    // Deleting a key takes everything below it.
    EXPECT_TRUE(deleteKey(Root::CurrentUser, basis));
    EXPECT_FALSE(keyExists(Root::CurrentUser, basis + QStringLiteral("\\Playlist")));
    EXPECT_TRUE(keyExists(Root::CurrentUser, QStringLiteral("Software")));
    // The key is already gone, so a second delete reports false.
    EXPECT_FALSE(deleteKey(Root::CurrentUser, basis));
    // Reading the file again shows that the deletion was written and not just made in memory.
    useFile();
    EXPECT_FALSE(keyExists(Root::CurrentUser, basis));
}

TEST_F(RegistryTest, AFileChangedByAnotherProgramIsReadAgainAndItsOtherValuesSurvive) {
    // Text such as an editor may leave: CRLF line ends, a comment, a key without sections for its
    // parents, a quoted text that runs over a line break, hex bytes continued after a backslash,
    // and a section with a minus sign that deletes a key.
    schreibe_Bytes(datei(), QByteArray("REGEDIT4\r\n\r\n"
                                       "; written by hand\r\n"
                                       "[HKEY_CURRENT_USER\\Software\\Soravel\\Text]\r\n"
                                       "@=\"zwei\r\nZeilen\"\r\n"
                                       "\"Bytes\"=hex:01,02,\\\r\n  03\r\n"
                                       "[-HKEY_CURRENT_USER\\Weg]\r\n"));
    const auto text = queryValue(Root::CurrentUser, QStringLiteral("Software\\Soravel\\Text"), {});
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, QStringLiteral("zwei\r\nZeilen"));
    EXPECT_FALSE(queryValue(Root::CurrentUser, QStringLiteral("Software\\Soravel\\Text"), QStringLiteral("Bytes")))
        << "a value of another type is not read as text";

    // One changed value makes the whole file be written anew, so the entries that queries do not
    // hand out must be carried along.
    ASSERT_TRUE(setString(Root::CurrentUser, QStringLiteral("Software\\Soravel\\Text"), QStringLiteral("neu"),
                          QStringLiteral("1")));
    const QByteArray geschrieben = lies_Bytes(datei());
    // The continued hex value keeps its break and indentation, while its CRLF has become a plain
    // line feed.
    EXPECT_TRUE(geschrieben.contains("\"Bytes\"=hex:01,02,\\\n  03\n")) << geschrieben.constData();
    // Inside the quotes CRLF belongs to the value and stays; the line end after the closing quote
    // is the file's own and becomes a line feed.
    EXPECT_TRUE(geschrieben.contains("@=\"zwei\r\nZeilen\"\n"));

    // Another program rewrites the file; the next query sees its text.
    schreibe_Bytes(datei(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Soravel\\Text]\n@=\"drei\"\n"));
    // No useFile() comes before this query, so the query itself has to notice that the file has
    // changed.
    const auto neu = queryValue(Root::CurrentUser, QStringLiteral("Software\\Soravel\\Text"), {});
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->text, QStringLiteral("drei"));
}

TEST_F(RegistryTest, ABatchWritesTheFileOnceAtItsEnd) {
    {
        // The inner block sets the moment of writing: the file appears when stapel is destroyed at
        // the closing brace, not at the two changes before it.
        Batch stapel;
        ASSERT_TRUE(createKey(Root::CurrentUser, QStringLiteral("A")));
        ASSERT_TRUE(setString(Root::CurrentUser, QStringLiteral("A"), {}, QStringLiteral("1")));
        EXPECT_FALSE(QFile::exists(datei()));
        EXPECT_TRUE(queryValue(Root::CurrentUser, QStringLiteral("A"), {})) << "the batch sees its own changes";
    }
    useFile();
    const auto wert = queryValue(Root::CurrentUser, QStringLiteral("A"), {});
    ASSERT_TRUE(wert);
    EXPECT_EQ(wert->text, QStringLiteral("1"));
}

namespace {

// "x\x\...\x", depth names deep.
QString kette(const QString& name, int tiefe) {
    // Joining puts separators between the names only: "t" with depth 3 gives t\t\t, and depth 0
    // gives an empty path.
    QStringList namen;
    for (int i = 0; i < tiefe; ++i) namen << name;
    return namen.join(QLatin1Char('\\'));
}

// The caller's werte must end its last line itself; the line feed added here makes the empty line
// between sections.
QByteArray schluessel(const QString& pfad, const QByteArray& werte) {
    return "[HKEY_CURRENT_USER\\" + pfad.toUtf8() + "]\n" + werte + "\n";
}

} // namespace

TEST_F(RegistryTest, AKeyOfAHundredThousandLevelsIsLeftOutAndTheRestSurvives) {
    // The deep key's last value has a line break inside its quotes, followed by text that looks
    // like a section head. Skipping ahead to the next line that starts with a bracket would
    // wrongly create the key Falle.
    schreibe_Bytes(datei(), "REGEDIT4\n\n" + schluessel(QStringLiteral("Software\\Soravel"), "\"Behalten\"=\"ja\"\n") +
                                schluessel(kette(QStringLiteral("a"), 100000),
                                           "@=\"weg\"\n\"Zeilen\"=\"eins\n[HKEY_CURRENT_USER\\Falle]\"\n"));
    const auto behalten =
        queryValue(Root::CurrentUser, QStringLiteral("Software\\Soravel"), QStringLiteral("Behalten"));
    ASSERT_TRUE(behalten);
    EXPECT_EQ(behalten->text, QStringLiteral("ja"));
    EXPECT_TRUE(keysDroppedOnRead());
    EXPECT_EQ(subKeys(Root::CurrentUser, {}), QStringList{QStringLiteral("Software")})
        << "neither the deep key nor a line inside its values";

    ASSERT_TRUE(
        setString(Root::CurrentUser, QStringLiteral("Software\\Soravel"), QStringLiteral("neu"), QStringLiteral("1")));
    // Writing stores what was kept, so the dropped key disappears from the file with the first
    // change.
    EXPECT_EQ(lies_Bytes(datei()), QByteArray("REGEDIT4\n\n"
                                              "[HKEY_CURRENT_USER]\n\n"
                                              "[HKEY_CURRENT_USER\\Software]\n\n"
                                              "[HKEY_CURRENT_USER\\Software\\Soravel]\n"
                                              "\"Behalten\"=\"ja\"\n"
                                              "\"neu\"=\"1\"\n\n"));
    // The flag describes the latest read, so it goes back to false once a file within the limits
    // is read.
    useFile();
    EXPECT_FALSE(keysDroppedOnRead()) << "the rewritten file holds nothing beyond the limits";
}

TEST_F(RegistryTest, KeysAreHeldUpTo512LevelsAndNamesOf255Characters) {
    // The depth is counted below the root: 512 names under HKEY_CURRENT_USER are the most that is
    // kept, 513 are dropped.
    const QString tief = kette(QStringLiteral("t"), 512);
    const QString zuTief = kette(QStringLiteral("z"), 513);
    // Characters count, not bytes: 255 umlauts are 510 bytes in the file.
    const QString lang = QString(255, QChar(u'ä'));
    // The name is one character too long. Software occurs nowhere else in this file, so finding it
    // would mean that the parent of a dropped key was kept.
    const QString zuLang = QStringLiteral("Software\\") + QString(256, QLatin1Char('x'));
    schreibe_Bytes(datei(), "REGEDIT4\n\n" + schluessel(tief, "@=\"1\"\n") + schluessel(zuTief, "@=\"2\"\n") +
                                schluessel(lang, "@=\"3\"\n") + schluessel(zuLang, "@=\"4\"\n"));
    EXPECT_TRUE(queryValue(Root::CurrentUser, tief, {}));
    EXPECT_TRUE(queryValue(Root::CurrentUser, lang, {}));
    EXPECT_FALSE(keyExists(Root::CurrentUser, QStringLiteral("z")));
    EXPECT_FALSE(keyExists(Root::CurrentUser, QStringLiteral("Software"))) << "nothing of the dropped key is kept";
    EXPECT_TRUE(keysDroppedOnRead());

    // The same limits when keys are created; a refused key leaves no key above it either.
    struct Fall {
        QString pfad;
        bool erlaubt;
    };
    // One path on each side of both limits. Each begins with a different name, so the check of the
    // first level cannot be satisfied by another case.
    const Fall faelle[] = {
        {kette(QStringLiteral("n"), 512), true},
        {kette(QStringLiteral("u"), 513), false},
        {QStringLiteral("Neu\\") + QString(255, QLatin1Char('y')), true},
        {QStringLiteral("Weg\\") + QString(256, QLatin1Char('y')), false},
    };
    for (const Fall& f : faelle) {
        // Starts as true, so a refused createKey has to set it to false.
        bool neu = true;
        EXPECT_EQ(createKey(Root::CurrentUser, f.pfad, &neu), f.erlaubt) << f.pfad.size();
        EXPECT_EQ(neu, f.erlaubt);
        // Takes the first name of the path, such as Weg, which must be missing if the key below it
        // was refused.
        EXPECT_EQ(keyExists(Root::CurrentUser, f.pfad.section(QLatin1Char('\\'), 0, 0)), f.erlaubt);
    }
    // Every kept key is written and read back.
    useFile();
    // Creating and reading must share the same limits, or a key accepted above would be dropped
    // here.
    EXPECT_FALSE(keysDroppedOnRead());
    EXPECT_TRUE(queryValue(Root::CurrentUser, tief, {}));
    EXPECT_TRUE(keyExists(Root::CurrentUser, kette(QStringLiteral("n"), 512)));
    EXPECT_TRUE(keyExists(Root::CurrentUser, QStringLiteral("Neu\\") + QString(255, QLatin1Char('y'))));
}

// The names depend on the machine, so the test asks only that they exist and are not empty.
TEST(SystemNames, UserAndComputerAreKnown) {
    ASSERT_TRUE(userName());
    EXPECT_FALSE(userName()->isEmpty());
    ASSERT_TRUE(computerName());
    EXPECT_FALSE(computerName()->isEmpty());
}
