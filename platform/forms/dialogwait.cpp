#include "platform/forms/dialogwait.h"

#include "platform/forms/shutdown.h"

#include <QEvent>
#include <QEventLoop>
#include <QSet>

namespace forms {
namespace {

// The windows that are waited for, across all DialogWait objects.
QSet<const QObject*>& waitedFor() {
    static QSet<const QObject*> windows;
    return windows;
}

} // namespace

DialogWait::DialogWait(QObject* window, FrameClose frameClose) : window_(window), frameClose_(frameClose) {}

DialogWait::~DialogWait() { end(Outcome::Cancelled); }

bool DialogWait::waiting() const { return window_ && waitedFor().contains(window_.data()); }

DialogWait::Outcome DialogWait::exec() {
    if (!window_) return Outcome::Cancelled;
    if (waiting()) return Outcome::AlreadyWaiting;
    if (shuttingDown()) return Outcome::Shutdown;
    const QObject* window = window_.data();
    finished_ = false;
    // Unless the wait is ended by one of the ways below, the loop ended because the program
    // quits: that ends every event loop, and a loop started while it quits returns at once.
    outcome_ = Outcome::Shutdown;
    waitedFor().insert(window);
    window_->installEventFilter(this);
    const QMetaObject::Connection gone =
        connect(window_.data(), &QObject::destroyed, this, [this] { end(Outcome::Cancelled); });
    QEventLoop loop;
    loop_ = &loop;
    // The window may take this wait with it when it is destroyed meanwhile.
    const QPointer<DialogWait> self(this);
    {
        const ShutdownGuard guard([self] {
            if (self) self->end(Outcome::Shutdown);
        });
        loop.exec();
    }
    if (!self) {
        waitedFor().remove(window);
        return Outcome::Cancelled;
    }
    loop_ = nullptr;
    disconnect(gone);
    if (window_) window_->removeEventFilter(this);
    waitedFor().remove(window);
    return outcome_;
}

void DialogWait::finish() {
    finished_ = true;
    end(Outcome::Finished);
}

void DialogWait::end(Outcome outcome) {
    if (!loop_) return;
    outcome_ = outcome;
    loop_->exit();
    loop_ = nullptr;
}

bool DialogWait::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::Close || !loop_) return false;
    // Closes that the window system delivers are spontaneous; the program's own are not.
    if (!event->spontaneous()) {
        end(Outcome::Cancelled);
        return false;
    }
    event->ignore();
    if (frameClose_ == FrameClose::Cancel) end(Outcome::Cancelled);
    return true;
}

} // namespace forms
