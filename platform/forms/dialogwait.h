#pragma once

#include <QObject>
#include <QPointer>

class QEventLoop;

namespace forms {

// The wait of a dialog procedure: the caller shows its window without modality, then lets the
// events of the whole program run until the window's own buttons call finish(). One wait per
// window at a time; a second wait on a window that is already waited for returns at once.
//
// A close by the window frame (close box, window manager, task list) is refused while the wait
// runs, since the dialog procedure unloads the window itself; by the rule given, it either ends
// the wait as cancelled or changes nothing. A close by the program (QWidget::close, also when
// the program ends and closes all its windows) goes through and ends the wait as cancelled.
// When the program or the session ends (forms::beginShutdown), every wait ends, and a wait begun
// afterwards returns at once.
class DialogWait final : public QObject {
public:
    enum class FrameClose {
        Cancel, // the wait ends as cancelled
        Ignore, // nothing happens
    };

    enum class Outcome {
        Finished,       // finish() was called
        Cancelled,      // closed by the frame (rule Cancel) or by the program, or destroyed
        Shutdown,       // the program is ending
        AlreadyWaiting, // the window was already waited for; nothing was done
    };

    explicit DialogWait(QObject* window, FrameClose frameClose = FrameClose::Cancel);
    ~DialogWait() override;

    // Clears the done flag and waits. The window should be shown before.
    Outcome exec();
    // Sets the done flag and ends the running wait.
    void finish();

    bool finished() const { return finished_; }
    // True while a wait runs for this window (by this or another DialogWait).
    bool waiting() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end(Outcome outcome);

    QPointer<QObject> window_;
    FrameClose frameClose_;
    QEventLoop* loop_ = nullptr;
    Outcome outcome_ = Outcome::Shutdown;
    bool finished_ = false;
};

} // namespace forms
