#pragma once

#include <QObject>

#include <functional>

class QListWidget;
class QMimeData;

// Makes a list the source of drags: a press of the left button on it and then a move drag what
// daten gives for the selected row (nothing when it gives null); a release before the move ends
// the readiness.
class Listenzug final : public QObject {
public:
    Listenzug(QListWidget* liste, std::function<QMimeData*()> daten);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QListWidget* liste_;
    std::function<QMimeData*()> daten_;
    bool Ziehen_ = false;
};
