#pragma once

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

#include <memory>

namespace testhilfen {

// Drags the data over the widget and drops it there, as the desktop does, then lets the events
// that the drop queued run; true when the widget took the drag. The data are the caller's.
inline bool ablegen(QWidget* w, QMimeData* daten) {
    const QPoint punkt = w->rect().center();
    QDragEnterEvent betreten(punkt, Qt::CopyAction, daten, Qt::LeftButton, {});
    QApplication::sendEvent(w, &betreten);
    if (!betreten.isAccepted()) return false;
    QDropEvent fallen(punkt, Qt::CopyAction, daten, Qt::LeftButton, {});
    QApplication::sendEvent(w, &fallen);
    QCoreApplication::processEvents();
    return true;
}

// The same for data made for the drop, which go with it.
inline bool ablegen(QWidget* w, std::unique_ptr<QMimeData> daten) { return ablegen(w, daten.get()); }

} // namespace testhilfen
