// The property bag file: values of every type survive it, a damaged file is refused and named.
#include "platform/com/propertybag.h"

#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

#include <vector>

// The values are picked for what a text file makes hard: a negative number, line breaks, a
// backslash, a letter outside ASCII and bytes with a zero in front. The German names have no
// meaning for the bag.
TEST(PropertyBagFile, ValuesRoundTripAndADamagedFileIsRefusedByName) {
    testhilfen::Temp_Ordner dir;
    com::PropertyBag bag;
    ASSERT_TRUE(bag.write(QStringLiteral("Zahl"), com::Variant(std::int16_t(-12))));
    ASSERT_TRUE(bag.write(QStringLiteral("Lang"), com::Variant(std::int32_t(0x7000C))));
    ASSERT_TRUE(bag.write(QStringLiteral("An"), com::Variant(true)));
    ASSERT_TRUE(bag.write(QStringLiteral("Text"), com::Variant(QStringLiteral("zwei\nZeilen \\ und ä\r"))));
    // The length is given because the data begins with a zero byte, where a plain C string would
    // end.
    ASSERT_TRUE(bag.write(QStringLiteral("Block"), com::Variant(QByteArray("\0\1\2\xFF", 4))));
    EXPECT_FALSE(bag.write(QStringLiteral("a=b"), com::Variant(true)));
    // A name the reader would refuse is never written, so a saved bag always loads.
    EXPECT_FALSE(bag.write(QStringLiteral("a\\b"), com::Variant(true)));
    // The three refused writes must leave no trace: the file counts 5 values, and the first two
    // damaged cases look for that 5.
    EXPECT_FALSE(bag.write(QStringLiteral("Objekt"), com::Variant()));
    const QString path = dir.datei(QStringLiteral("k.bag"));
    ASSERT_TRUE(bag.saveFile(path));
    QString error;
    const auto read = com::PropertyBag::loadFile(path, &error);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->values(), bag.values());

    const QByteArray good = bag.toBytes();
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    // Each replacement must find its text in the saved form, otherwise the bytes stay good and the
    // case fails. 40000 is a proper number but above 32767, the limit of I2.
    const std::vector<Case> cases = {
        {"count too high", QByteArray(good).replace("\n5\n", "\n6\n")},
        {"count too low", QByteArray(good).replace("\n5\n", "\n4\n")},
        {"cut", good.left(good.size() - 3)},
        {"not a number", QByteArray(good).replace("I2:-12", "I2:-1x")},
        {"out of range", QByteArray(good).replace("I2:-12", "I2:40000")},
        {"unknown type", QByteArray(good).replace("Bool:1", "Flag:1")},
        {"bad escape", QByteArray(good).replace("\\\\", "\\q")},
        {"name twice", QByteArray(good).replace("Lang=", "Zahl=")},
        {"bad base64", QByteArray(good).replace("Bytes:", "Bytes:*")},
        {"header", QByteArray(good).replace("PropertyBag 1", "PropertyBag 2")},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(com::PropertyBag::fromBytes(c.bytes)) << c.what;
        testhilfen::schreibe_Bytes(path, c.bytes);
        // Emptied so that the message of the previous case, which names the same path, cannot
        // satisfy the check.
        error.clear();
        EXPECT_FALSE(com::PropertyBag::loadFile(path, &error)) << c.what;
        EXPECT_TRUE(error.contains(path)) << c.what;
    }
}
