#pragma once

#include "platform/player/instance.h"
#include "platform/player/player.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

namespace player {

// What every player back end shares: the command line, one instance per window class, the
// window handles, and the meaning of each window message in terms of an instance's primitives.
// Beside the instance, each window keeps the song it was given and whether it was stopped: the
// player stops by pausing at the beginning, so that a later play can restart the song.
//
// From its start, and from every load of a song, until the instance answers with its song in
// place, a window is "starting": it answers the messages as the instance will be once it has come
// up (playing, or paused where it was paused; at its beginning or where it was sent; its length
// not yet known) and keeps what they ask of it, which the instance is given as soon as it answers:
// its volume, its position, and last whether it plays.
//
// Only an answer that says so ends a song: idle, at its end, or the instance gone. An instance
// that does not answer in time is taken to be as it last answered, and so is every message to it.
class InstancePlayer : public Player {
public:
    ~InstancePlayer() override;

    bool start(const QString& program, const QString& arguments) override;
    bool startInBackground(const QString& program, const QString& arguments) override;
    WindowHandle findWindow(const QString& className) override;
    std::int64_t sendMessage(WindowHandle window, std::uint32_t message, std::int64_t wParam,
                             std::int64_t lParam) override;
    bool isWindow(WindowHandle window) override;
    bool isStarting(WindowHandle window) override;
    void beginQueries() override;
    void endQueries() override;
    QStringList takeFailedStarts() override;

    // Ends every instance, all of them side by side, within a bounded time in all.
    void closeAll();

protected:
    // Starts a new instance with the class and, when not empty, the file; volume is the last
    // volume (0..100) sent to a window of that class, if any. nullptr when the program cannot be
    // run.
    virtual std::unique_ptr<Instance> launch(const QString& program, const QString& className, WindowHandle handle,
                                             const QString& file, std::optional<int> volume) = 0;
    // The same for a window that runs in the background: the instance may answer that it has
    // ended later on, when the program turns out not to run. A back end that runs its program at
    // once launches as above.
    virtual std::unique_ptr<Instance> launchInBackground(const QString& program, const QString& className,
                                                         WindowHandle handle, const QString& file,
                                                         std::optional<int> volume) {
        return launch(program, className, handle, file, volume);
    }
    // How long a closed instance may take to end.
    static constexpr int CloseWaitMs = 1000;

private:
    // A starting window's stand-in for its instance: it answers as the instance will be once it
    // has come up, and keeps what it is asked until then.
    class Pending final : public Instance {
    public:
        explicit Pending(bool hasSong) : hasSong_(hasSong) {}
        bool alive() override { return true; }
        Start started(bool) override { return Start::Pending; }
        std::optional<Status> status() override;
        void loadFile(const QString&) override;
        void setPause(bool paused) override { paused_ = paused; }
        void seek(double seconds, bool relative) override;
        void setVolume(int percent) override { volume_ = percent; }
        void quit(int) override {}
        void askToQuit() override {}
        // Gives the instance that has come up what was asked of it: the volume and the position
        // first, so that it plays (if it is to play) only as it was asked to.
        void handOver(Instance& instance) const;

    private:
        bool hasSong_;
        bool paused_ = false;
        double position_ = 0;
        std::optional<int> volume_;
    };

    struct Window {
        WindowHandle handle = 0;
        QString className;
        QString file;
        bool stopped = false;
        std::unique_ptr<Instance> instance;
        // While the window is starting: what the messages asked of it.
        std::unique_ptr<Pending> pending;
        // Within a run of queries: the instance's last answer and the clock's millisecond then.
        std::optional<Instance::Status> shared;
        std::int64_t sharedAt = 0;
        // The last answer of the instance, or of its stand-in while it was starting.
        Instance::Status last;
        // No message waits for the instance (startInBackground).
        bool background = false;
    };

    // An instance that was asked to end in the background, and when it is ended for sure.
    struct Closing {
        std::unique_ptr<Instance> instance;
        std::int64_t endAt = 0;
    };

    // The live window of the handle or of the class; windows whose instance has ended are
    // dropped on the way.
    Window* liveWindow(WindowHandle handle);
    Window* liveWindowOfClass(const QString& className);
    void close(WindowHandle handle);
    // Drops the window at it; an instance that ended before it came up is a failed start.
    std::vector<Window>::iterator drop(std::vector<Window>::iterator it);
    void drop(Window& window);

    // Hands every starting window whose instance has come up what was asked of it, and drops the
    // windows whose instance never will; lets go of the instances that ended in the background.
    void settleAll();
    // Lets go of the closing instances that have ended, and ends those whose time is up.
    void reapClosing();
    // The same for one window; false when its instance failed to come up (the window is then to
    // be dropped). With mayWait the first message after a start or a load waits for it a while.
    bool settle(Window& window, bool mayWait);
    // Both starts: a window in the background has its instance launched in the background.
    bool start(const QString& program, const QString& arguments, bool background);
    // The window is starting from now on: its instance was just started or given a song.
    void beginStart(Window& window, bool hasSong);

    // What a message acts on: the instance, or while it is starting its stand-in.
    static Instance& target(Window& window);
    // The state of what a message acts on: its answer, or without one in time its last.
    static Instance::Status currentStatus(Window& window);
    // The status for a query: within a run of queries the shared one while it holds.
    Instance::Status queryStatus(Window& window);
    // Every window asks its instance again at the next query.
    void forgetShared();

    std::int64_t command(Window& window, std::int64_t number);
    std::int64_t user(Window& window, std::int64_t wParam, std::int64_t lParam);

    std::vector<Window> windows_;
    std::vector<Closing> closing_;
    QHash<QString, int> volumes_; // last volume sent per class, 0..100
    int queryRuns_ = 0;           // open runs of queries
    QStringList failedStarts_;    // classes whose instance never came up, not yet told
};

} // namespace player
