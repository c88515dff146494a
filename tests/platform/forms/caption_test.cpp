#include "platform/forms/caption.h"

#include "tests/support/beschriftung.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>

#include <gtest/gtest.h>

using testhilfen::gezeigt;
using testhilfen::Zugriffstaste;

// A text of the user's data shows on every control that reads "&" as it is, and gives none of
// them an access key.
TEST(LiteralCaption, TextsShowAsTheyAreOnEveryControlThatReadsAccessKeys) {
    const QString texte[] = {QStringLiteral("Pop & Schlager"),
                             QStringLiteral("&Rock"),
                             QStringLiteral("R&&B"),
                             QStringLiteral("Ende&"),
                             QStringLiteral("&"),
                             QString(),
                             QStringLiteral("ohne")};
    for (const QString& text : texte) {
        const QString beschriftung = forms::literalCaption(text);
        QPushButton knopf(beschriftung);
        QCheckBox box(beschriftung);
        QRadioButton option(beschriftung);
        QGroupBox rahmen(beschriftung);
        QTabBar reiter;
        reiter.addTab(beschriftung);
        QAction eintrag(beschriftung);
        for (const QString& gesetzt :
             {knopf.text(), box.text(), option.text(), rahmen.title(), reiter.tabText(0), eintrag.text()}) {
            EXPECT_EQ(gezeigt(gesetzt), text) << text.toStdString();
            EXPECT_EQ(Zugriffstaste(gesetzt), QString()) << text.toStdString();
        }
    }
    // The program's own captions keep their keys.
    EXPECT_EQ(Zugriffstaste(QStringLiteral("&Lieder")), QStringLiteral("Alt+L"));
}
