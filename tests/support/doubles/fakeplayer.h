#pragma once

#include "platform/player/instanceplayer.h"

#include <QHash>
#include <QList>
#include <QString>

#include <cstdint>

namespace player {

class FakeInstance;

// The player for tests: instances live in the process and play by the monotonic clock of
// rt::clock(), so a test that installs a ManualClock moves the songs on by advancing it. Every
// command line and every message is recorded. Installs itself while it lives.
class FakePlayer final : public InstancePlayer {
public:
    struct Start {
        QString program;
        QString arguments;
    };
    struct Message {
        WindowHandle window = 0;
        std::uint32_t message = 0;
        std::int64_t wParam = 0;
        std::int64_t lParam = 0;
        std::int64_t answer = 0;
    };

    FakePlayer();
    ~FakePlayer() override;

    bool start(const QString& program, const QString& arguments) override;
    bool startInBackground(const QString& program, const QString& arguments) override;
    std::int64_t sendMessage(WindowHandle window, std::uint32_t message, std::int64_t wParam,
                             std::int64_t lParam) override;

    // The length of a song in seconds (the default for songs not named here: defaultLength;
    // 0 leaves the length unknown).
    void setLength(const QString& file, int seconds) { lengths_[file] = seconds; }
    int defaultLength = 180;
    // While set, the program cannot be run.
    bool startFails = false;
    // How long instances started from now on take to answer, by the clock; negative: they never
    // answer. Until then they hold their song paused at its beginning.
    int startDelayMs = 0;

    // The state of a window's instance, for checks; empty values for a window that is gone.
    QString file(WindowHandle window);
    int volume(WindowHandle window); // 0..100; -1 without a window
    bool paused(WindowHandle window);
    // The next answers of a window's instance do not come in time, as from a player that a busy
    // machine holds up; a negative number: none comes until the next call.
    void silence(WindowHandle window, int answers);
    // Ends an instance as if the user had closed the player.
    void endInstance(WindowHandle window);

    QList<Start> starts;
    QList<Message> messages;
    int launches = 0;

protected:
    std::unique_ptr<Instance> launch(const QString& program, const QString& className, WindowHandle handle,
                                     const QString& file, std::optional<int> volume) override;

private:
    friend class FakeInstance;
    FakeInstance* fake(WindowHandle window);
    // Called by an instance when the player lets it go.
    void forget(WindowHandle window) { instances_.remove(window); }

    QHash<QString, int> lengths_;
    // The instances alive in the windows, by handle: each removes itself when the player lets it go.
    QHash<WindowHandle, FakeInstance*> instances_;
    Player* previous_;
};

} // namespace player
