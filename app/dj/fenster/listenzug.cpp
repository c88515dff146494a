/*
 * Watches the mouse on a list's viewport, which is where Qt delivers an item view's mouse events,
 * and turns a left press followed by a move into a single copy drag.
 */
#include "app/dj/fenster/listenzug.h"

#include <QDrag>
#include <QListWidget>
#include <QMimeData>
#include <QMouseEvent>

Listenzug::Listenzug(QListWidget* liste, std::function<QMimeData*()> daten)
    : QObject(liste), liste_(liste), daten_(std::move(daten)) {
    liste->viewport()->installEventFilter(this);
}

bool Listenzug::eventFilter(QObject*, QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
        Ziehen_ = static_cast<QMouseEvent*>(ereignis)->button() == Qt::LeftButton;
        return false;
    case QEvent::MouseMove: {
        if (!Ziehen_) return false;
        // Cleared before exec, since that call returns only after the drag has ended.
        Ziehen_ = false;
        if (QMimeData* daten = daten_()) {
            auto* ziehen = new QDrag(liste_);
            ziehen->setMimeData(daten);
            ziehen->exec(Qt::CopyAction);
        }
        return true;
    }
    case QEvent::MouseButtonRelease: Ziehen_ = false; return false;
    default: return false;
    }
}
