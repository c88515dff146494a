/*
 * Switches the application's font to one of two families while an object lives, and reports a
 * missing family as a test failure.
 */
#include "tests/support/schriften.h"

#include <QApplication>
#include <QFontInfo>

#include <gtest/gtest.h>

namespace testhilfen {

QString Familie(Schriftsatz satz) {
    return satz == Schriftsatz::DejaVu ? QStringLiteral("DejaVu Sans") : QStringLiteral("Liberation Sans");
}

QString Name(Schriftsatz satz) {
    return satz == Schriftsatz::DejaVu ? QStringLiteral("DejaVu") : QStringLiteral("Liberation");
}

Anwendungsschrift::Anwendungsschrift(Schriftsatz satz) : alt_(QApplication::font()) {
    QFont schrift = alt_;
    schrift.setFamilies({Familie(satz)});
    QApplication::setFont(schrift);
    // QFontInfo names the face really matched, while QFont would repeat the requested family even
    // after a substitution.
    EXPECT_EQ(QFontInfo(schrift).family(), Familie(satz))
        << "the font " << Familie(satz).toStdString() << " is not installed (scripts/setup installs it)";
}

Anwendungsschrift::~Anwendungsschrift() { QApplication::setFont(alt_); }

} // namespace testhilfen
