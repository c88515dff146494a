#include "platform/forms/sortedlist.h"

#include <QCollator>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList sortiert(const QStringList& eingabe) {
    forms::SortedList l;
    for (const QString& s : eingabe) l.addItem(s);
    QStringList aus;
    for (int i = 0; i < l.count(); ++i) aus << l.item(i);
    return aus;
}

// Sorts every pair of the characters, each followed by its own later letter, and compares the
// order with the full comparison.
void pruefe_Paare(const QString& zeichen, const QString& nach_a, const QString& nach_b) {
    QCollator voll(QLocale(QLocale::German, QLocale::Germany));
    voll.setCaseSensitivity(Qt::CaseInsensitive);
    for (QChar a : zeichen) {
        for (QChar b : zeichen) {
            const QString x = QString(a) + nach_a;
            const QString y = QString(b) + nach_b;
            const QStringList erwartet = voll.compare(x, y) <= 0 ? QStringList{x, y} : QStringList{y, x};
            EXPECT_EQ(sortiert({x, y}), erwartet) << x.toStdString() << " " << y.toStdString();
        }
    }
}

} // namespace

TEST(SortedList, GermanOrderIgnoringCaseWithPunctuationCounted) {
    EXPECT_EQ(sortiert({"zebra", "Äpfel", "apfel", "Bär", "ABC", "Ofen", "öl"}),
              (QStringList{"ABC", "apfel", "Äpfel", "Bär", "Ofen", "öl", "zebra"}));
    // Punctuation takes part in the order: skipped, the hyphen would put "a-c" after "ab".
    EXPECT_EQ(sortiert({"ab", "a-c"}), (QStringList{"a-c", "ab"}));
}

TEST(SortedList, EqualEntriesKeepTheirOrderAndTheListRefills) {
    forms::SortedList l;
    l.addItem(QStringLiteral("Abc"));
    l.addItem(QStringLiteral("abc"));
    l.addItem(QStringLiteral("ABC"));
    EXPECT_EQ(l.item(0), QStringLiteral("Abc"));
    EXPECT_EQ(l.item(2), QStringLiteral("ABC"));
    l.addItem(QStringLiteral("a"));
    EXPECT_EQ(l.item(0), QStringLiteral("a")) << "a later entry is sorted in";
    // Each sorted entry names its place in the order of adding.
    EXPECT_EQ((QList<int>{l.index(0), l.index(1), l.index(2), l.index(3)}), (QList<int>{3, 0, 1, 2}));
    l.clear();
    EXPECT_EQ(l.count(), 0);
    l.addItem(QStringLiteral("x"));
    EXPECT_EQ(l.item(0), QStringLiteral("x"));
}

TEST(SortedList, EveryPairOfPlainCharactersIsOrderedAsTheFullComparisonOrdersIt) {
    // Each pair both ways, with a later letter that would decide the other way if the first
    // characters weighed the same.
    pruefe_Paare(QString::fromUtf8(" _-,;:!?.'\"()[]{}@*/\\&#%`^+<=>|~$09aAäÄoöÖuÜzZß"), QStringLiteral("z"),
                 QStringLiteral("a"));
}

TEST(SortedList, TypographicMarksAndAccentsWeighAsTheFullComparisonWeighsThem) {
    // The characters of tags beyond the plain ones, in upper case as the list's keys hold them.
    pruefe_Paare(QString::fromUtf8("–—¡¿·‘’‚“”„«»§¶´¨°©®÷×¬¦¤¢£¥€àÀéÈçÑõÛýÝÿ a-z0"), QStringLiteral("Z"),
                 QStringLiteral("A"));
}
