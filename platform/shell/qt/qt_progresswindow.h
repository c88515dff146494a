#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QProgressBar;
class QPushButton;

namespace shell {

// The progress window of a file operation: the operation's title, the item at work (unless the
// operation shows its title only), a bar and "Abbrechen". It appears only when the operation
// runs for half a second, so that a quick copy does not flash a window; from then on it keeps
// the rest of the program from input until the operation ends, as the operation's owner waits.
class ProgressWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr std::int64_t delayMs = 500;

    ProgressWindow(QWidget* owner, const QString& title, bool showNames);

    // False once the user cancelled.
    bool update(const QString& from, const QString& to, qint64 done, qint64 total);
    bool cancelled() const { return cancelled_; }

    QLabel* name;
    QLabel* folders;
    QProgressBar* bar;
    QPushButton* cancel;

protected:
    // Closing by the frame cancels; the operation closes the window when it ends.
    void closeEvent(QCloseEvent* event) override;

private:
    std::int64_t startMs_;
    bool cancelled_ = false;
};

} // namespace shell
