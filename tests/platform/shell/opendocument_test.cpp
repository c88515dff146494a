/*
 * Checks how a document name becomes an address and how that address reaches the installed opener.
 * A path, absolute or relative to the current directory, turns into a file address, while a name
 * that already has a scheme stays as it is. openDocument then returns what the opener answers, and
 * false when there is none.
 */
#include "platform/shell/opendocument.h"

#include "tests/support/doubles/recordingdocumentopener.h"

#include <QDir>

#include <gtest/gtest.h>

TEST(OpenDocument, PathsBecomeFileAddressesAndAddressesStay) {
    struct Fall {
        QString eingabe;
        QUrl erwartet;
    };
    const QList<Fall> faelle = {
        {QStringLiteral("/musik/Liste Nr 1.m3u"), QUrl::fromLocalFile(QStringLiteral("/musik/Liste Nr 1.m3u"))},
        {QStringLiteral("liste.m3u"),
         QUrl::fromLocalFile(QDir::current().absoluteFilePath(QStringLiteral("liste.m3u")))},
        {QStringLiteral("https://example.org/a?b=c"), QUrl(QStringLiteral("https://example.org/a?b=c"))},
        {QStringLiteral("mailto:jemand@example.org"), QUrl(QStringLiteral("mailto:jemand@example.org"))},
    };
    for (const Fall& fall : faelle)
        EXPECT_EQ(shell::documentUrl(fall.eingabe), fall.erwartet) << fall.eingabe.toStdString();

    EXPECT_FALSE(shell::openDocument(QStringLiteral("/a.txt"))); // nothing installed
    shell::RecordingDocumentOpener oeffner;
    EXPECT_TRUE(shell::openDocument(QStringLiteral("/a.txt")));
    oeffner.answer = false;
    EXPECT_FALSE(shell::openDocument(QStringLiteral("https://example.org")));
    EXPECT_FALSE(shell::openDocument(QString()));
    // Three calls were made while the opener was in place, but two arrive: the empty name is
    // turned away before it gets there.
    ASSERT_EQ(oeffner.opened.size(), 2);
    EXPECT_EQ(oeffner.opened[0], QUrl(QStringLiteral("file:///a.txt")));
}
