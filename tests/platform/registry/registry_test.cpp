#include "platform/registry/registry.h"

#include "platform/registry/systemnames.h"
#include "tests/support/testhilfen.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace registry;
using testhilfen::lies_Bytes;
using testhilfen::schreibe_Bytes;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    QString datei() const { return registry_.datei(); }
    testhilfen::Eigene_Registry registry_;
};

} // namespace

TEST_F(RegistryTest, TheFileLiesUnderTheConfigFolderAndReadsAsItIsWritten) {
    EXPECT_EQ(filePath(), datei());
    ASSERT_TRUE(createKey(Root::CurrentUser, QStringLiteral("Software\\Soravel\\WinAmp Lautstärke")));
    ASSERT_TRUE(
        setString(Root::CurrentUser, QStringLiteral("Software\\Soravel\\WinAmp Lautstärke"), {}, QStringLiteral("75")));
    ASSERT_TRUE(createKey(Root::ClassesRoot, QStringLiteral("CLSID")));
    ASSERT_TRUE(setDword(Root::ClassesRoot, QStringLiteral("CLSID"), QStringLiteral("Zahl"), 75));
    ASSERT_TRUE(
        setString(Root::ClassesRoot, QStringLiteral("CLSID"), QStringLiteral("Pfad"), QStringLiteral("C:\\x \"y\"")));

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
    const auto text = queryValue(Root::ClassesRoot, QStringLiteral("clsid"), QStringLiteral("PFAD"));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, QStringLiteral("C:\\x \"y\""));
    const auto zahl = queryValue(Root::ClassesRoot, QStringLiteral("CLSID"), QStringLiteral("Zahl"));
    ASSERT_TRUE(zahl);
    EXPECT_EQ(zahl->type, Value::Type::Dword);
    EXPECT_EQ(zahl->dword, 75u);
    EXPECT_EQ(subKeys(Root::CurrentUser, QStringLiteral("SOFTWARE\\soravel")),
              QStringList{QStringLiteral("WinAmp Lautstärke")});
}

TEST_F(RegistryTest, KeysFollowTheRulesOfTheRegistry) {
    const QString basis = QStringLiteral("Software\\Soravel");
    EXPECT_FALSE(keyExists(Root::CurrentUser, basis));
    EXPECT_FALSE(setString(Root::CurrentUser, basis, {}, QStringLiteral("x"))) << "values only in existing keys";
    EXPECT_FALSE(QFile::exists(datei())) << "nothing was changed, nothing written";

    bool neu = false;
    ASSERT_TRUE(createKey(Root::CurrentUser, basis + QStringLiteral("\\Playlist\\Status"), &neu));
    EXPECT_TRUE(neu);
    ASSERT_TRUE(createKey(Root::CurrentUser, QStringLiteral("software\\SORAVEL\\playlist"), &neu));
    EXPECT_FALSE(neu) << "names compare without case";
    EXPECT_EQ(subKeys(Root::CurrentUser, QStringLiteral("Software")), QStringList{QStringLiteral("Soravel")});
    EXPECT_FALSE(keyExists(Root::ClassesRoot, basis)) << "the roots are apart";

    ASSERT_TRUE(setString(Root::CurrentUser, basis + QStringLiteral("\\Playlist\\Status"), {}, QStringLiteral("a")));
    ASSERT_TRUE(setString(Root::CurrentUser, basis + QStringLiteral("\\playlist\\status"), {}, QStringLiteral("b")));
    EXPECT_EQ(valueNames(Root::CurrentUser, basis + QStringLiteral("\\Playlist\\Status")), QStringList{QString()});

    // Deleting a key takes everything below it.
    EXPECT_TRUE(deleteKey(Root::CurrentUser, basis));
    EXPECT_FALSE(keyExists(Root::CurrentUser, basis + QStringLiteral("\\Playlist")));
    EXPECT_TRUE(keyExists(Root::CurrentUser, QStringLiteral("Software")));
    EXPECT_FALSE(deleteKey(Root::CurrentUser, basis));
    useFile();
    EXPECT_FALSE(keyExists(Root::CurrentUser, basis));
}

TEST_F(RegistryTest, AFileChangedByAnotherProgramIsReadAgainAndItsOtherValuesSurvive) {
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

    ASSERT_TRUE(setString(Root::CurrentUser, QStringLiteral("Software\\Soravel\\Text"), QStringLiteral("neu"),
                          QStringLiteral("1")));
    const QByteArray geschrieben = lies_Bytes(datei());
    EXPECT_TRUE(geschrieben.contains("\"Bytes\"=hex:01,02,\\\n  03\n")) << geschrieben.constData();
    EXPECT_TRUE(geschrieben.contains("@=\"zwei\r\nZeilen\"\n"));

    // Another program rewrites the file; the next query sees its text.
    schreibe_Bytes(datei(), QByteArray("REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Soravel\\Text]\n@=\"drei\"\n"));
    const auto neu = queryValue(Root::CurrentUser, QStringLiteral("Software\\Soravel\\Text"), {});
    ASSERT_TRUE(neu);
    EXPECT_EQ(neu->text, QStringLiteral("drei"));
}

TEST_F(RegistryTest, ABatchWritesTheFileOnceAtItsEnd) {
    {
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

TEST(SystemNames, UserAndComputerAreKnown) {
    ASSERT_TRUE(userName());
    EXPECT_FALSE(userName()->isEmpty());
    ASSERT_TRUE(computerName());
    EXPECT_FALSE(computerName()->isEmpty());
}
