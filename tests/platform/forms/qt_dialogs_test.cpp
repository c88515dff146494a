#include "platform/forms/qt_dialogs.h"

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace forms;

namespace {

// Runs check on the first modal dialog as soon as it is shown.
void amModalenDialog(std::function<void(QWidget*)> check) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, check] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            check(modal);
        }
    });
    timer->start(5);
}

QStringList buttonTexts(QMessageBox* box) {
    QStringList texts;
    for (QAbstractButton* b : box->buttons()) texts.append(b->text());
    texts.sort();
    return texts;
}

} // namespace

TEST(QtMessageBoxes, GermanButtonsDefaultAndLineBreaks) {
    QtMessageBoxes service;
    QStringList texts;
    QString shownText, defaultText, caption;
    amModalenDialog([&](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        texts = buttonTexts(box);
        shownText = box->text();
        caption = box->windowTitle();
        defaultText = box->defaultButton() ? box->defaultButton()->text() : QString();
        for (QAbstractButton* b : box->buttons())
            if (b->text() == QStringLiteral("&Ja")) b->click();
    });
    const int answer = service.show(QStringLiteral("Eins\rZwei\r\rDrei"), vbYesNo | vbQuestion | vbDefaultButton2,
                                    QStringLiteral("Frage"));
    EXPECT_EQ(answer, vbYes);
    EXPECT_EQ(texts, (QStringList{QStringLiteral("&Ja"), QStringLiteral("&Nein")}));
    EXPECT_EQ(defaultText, QStringLiteral("&Nein"));
    EXPECT_EQ(shownText, QStringLiteral("Eins\nZwei\n\nDrei"));
    EXPECT_EQ(caption, QStringLiteral("Frage"));
}

TEST(QtMessageBoxes, EscapeAnswersCancel) {
    QtMessageBoxes service;
    amModalenDialog([](QWidget* w) { qobject_cast<QMessageBox*>(w)->reject(); });
    EXPECT_EQ(service.show(QStringLiteral("?"), vbYesNoCancel, QStringLiteral("t")), vbCancel);
}

TEST(QtInputBoxes, CancelAnswersAnEmptyText) {
    QtInputBoxes service;
    amModalenDialog([](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->textValue(), QStringLiteral("vor"));
        dialog->setTextValue(QStringLiteral("neu"));
        dialog->accept();
    });
    EXPECT_EQ(service.ask(QStringLiteral("Wert?"), QStringLiteral("Titel"), QStringLiteral("vor")),
              QStringLiteral("neu"));
    amModalenDialog([](QWidget* w) { qobject_cast<QInputDialog*>(w)->reject(); });
    EXPECT_EQ(service.ask(QStringLiteral("Wert?"), QStringLiteral("Titel"), QStringLiteral("vor")), QString());
}
