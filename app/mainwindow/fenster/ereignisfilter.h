#pragma once

#include <QEvent>
#include <QObject>

#include <functional>
#include <utility>

// Hands the events of one control to a function before the control sees them: the mouse and key
// events that the window handles itself. The function answers true to keep the event from the
// control. The filter belongs to the control.
class Ereignisfilter final : public QObject {
public:
    using Funktion = std::function<bool(QEvent*)>;

    Ereignisfilter(QObject* ziel, Funktion funktion) : QObject(ziel), funktion_(std::move(funktion)) {
        ziel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* /*ziel*/, QEvent* ereignis) override { return funktion_(ereignis); }

private:
    Funktion funktion_;
};
