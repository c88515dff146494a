/*
 * Waits for a modal window with a polling timer and hands it to a check that runs inside the
 * window's event loop. A test must call am_modalen_Dialog or antworte_Meldung before the code that
 * opens the dialog, since that code blocks until the dialog ends.
 */
#include "tests/support/modaler_dialog.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace testhilfen {

void am_modalen_Dialog(std::function<void(QWidget*)> pruefe) {
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, pruefe] {
        QWidget* dialog = QApplication::activePopupWidget();
        if (!dialog) dialog = QApplication::activeModalWidget();
        if (!dialog) return;
        // Stopped before the check, which may run an event loop of its own in which the timer
        // would fire again.
        timer->stop();
        timer->deleteLater();
        pruefe(dialog);
    });
    timer->start(5);
}

void antworte_Meldung(const QString& knopf, Gezeigte_Meldung& gezeigt) {
    am_modalen_Dialog([knopf, &gezeigt](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) return;
        gezeigt.titel = box->windowTitle();
        gezeigt.text = box->text();
        gezeigt.vorgabe = box->defaultButton() ? box->defaultButton()->text() : QString();
        gezeigt.knoepfe.clear();
        QAbstractButton* gewaehlt = nullptr;
        for (QAbstractButton* b : box->buttons()) {
            gezeigt.knoepfe.append(b->text());
            if (b->text() == knopf) gewaehlt = b;
        }
        gezeigt.knoepfe.sort();
        // Without a button of that text the box is rejected, so that its event loop still ends.
        if (gewaehlt)
            gewaehlt->click();
        else
            box->reject();
    });
}

void schliesse_durch_Rahmen(QWidget* fenster) {
    // Synchronous delivery: the window has handled the close when this returns.
    QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(fenster->windowHandle());
}

QWidget* Fenster_namens(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) return w;
    return nullptr;
}

} // namespace testhilfen
