#include "app/mainwindow/fenster/kindfenster.h"

#include "app/mainwindow/fenster/soravel.h"

#include <QCloseEvent>
#include <QLineEdit>

Kindfenster::Kindfenster(Soravel& hauptfenster) : QWidget(&hauptfenster, Qt::Dialog), hauptfenster_(hauptfenster) {
    setAttribute(Qt::WA_DeleteOnClose);
}

void Kindfenster::oeffne() {
    hauptfenster_.setEnabled(false);
    show();
    // A window of a disabled main window would be disabled too.
    setEnabled(true);
}

void Kindfenster::closeEvent(QCloseEvent* event) {
    hauptfenster_.setEnabled(true);
    hauptfenster_.Schnellsuche->setFocus();
    event->accept();
}
