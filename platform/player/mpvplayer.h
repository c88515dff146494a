#pragma once

#include "platform/player/instanceplayer.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace player {

// The player program is mpv: one process per window class, driven over its JSON socket. The
// sockets live in a folder of this process that only its user can enter. Every process started
// here ends with this object, and with the program even when it dies.
//
// A start waits until the process runs the program, so that it can answer whether the program
// could be run. Starting a process takes a while when the program is large and the machine busy,
// so the windows that run in the background have theirs started by a thread of this object.
class MpvPlayer final : public InstancePlayer {
public:
    // extraOptions go to every mpv started (tests: "--ao=null").
    explicit MpvPlayer(QStringList extraOptions = {});
    ~MpvPlayer() override;

    QStringList takeFailedStarts() override;

protected:
    std::unique_ptr<Instance> launch(const QString& program, const QString& className, WindowHandle handle,
                                     const QString& file, std::optional<int> volume) override;
    std::unique_ptr<Instance> launchInBackground(const QString& program, const QString& className, WindowHandle handle,
                                                 const QString& file, std::optional<int> volume) override;

private:
    class Starter;

    // The socket folder, made on first use; empty when none could be made.
    QString socketFolder();
    // The socket and the arguments of a new instance; empty when there is no socket folder.
    std::optional<std::pair<QString, QStringList>> commandLine(const QString& className, WindowHandle handle,
                                                               const QString& file, std::optional<int> volume);

    QStringList extraOptions_;
    QString socketFolder_;
    // Made with the first start in the background.
    std::unique_ptr<Starter> starter_;
};

} // namespace player
