#pragma once

#include "platform/player/instanceplayer.h"

#include <QString>
#include <QStringList>

namespace player {

// The player program is mpv: one process per window class, driven over its JSON socket. The
// sockets live in a folder of this process that only its user can enter. Every process started
// here ends with this object, and with the program even when it dies.
class MpvPlayer final : public InstancePlayer {
public:
    // extraOptions go to every mpv started (tests: "--ao=null").
    explicit MpvPlayer(QStringList extraOptions = {});
    ~MpvPlayer() override;

protected:
    std::unique_ptr<Instance> launch(const QString& program, const QString& className, WindowHandle handle,
                                     const QString& file, std::optional<int> volume) override;

private:
    // The socket folder, made on first use; empty when none could be made.
    QString socketFolder();

    QStringList extraOptions_;
    QString socketFolder_;
};

} // namespace player
