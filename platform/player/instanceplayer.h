#pragma once

#include "platform/player/instance.h"
#include "platform/player/player.h"

#include <QHash>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

namespace player {

// What every player back end shares: the command line, one instance per window class, the
// window handles, and the meaning of each window message in terms of an instance's primitives.
// Beside the instance, each window keeps the song it was given and whether it was stopped: the
// player stops by pausing at the beginning, so that a later play can restart the song.
class InstancePlayer : public Player {
public:
    ~InstancePlayer() override;

    bool start(const QString& program, const QString& arguments) override;
    WindowHandle findWindow(const QString& className) override;
    std::int64_t sendMessage(WindowHandle window, std::uint32_t message, std::int64_t wParam,
                             std::int64_t lParam) override;
    bool isWindow(WindowHandle window) override;
    void beginQueries() override;
    void endQueries() override;

    // Ends every instance (bounded waits).
    void closeAll();

protected:
    // Starts a new instance with the class and, when not empty, the file; volume is the last
    // volume (0..100) sent to a window of that class, if any. nullptr when the program cannot be
    // run.
    virtual std::unique_ptr<Instance> launch(const QString& program, const QString& className, WindowHandle handle,
                                             const QString& file, std::optional<int> volume) = 0;
    // The instance of a window, or nullptr.
    Instance* instanceOf(WindowHandle window);

    // How long a closed instance may take to end.
    static constexpr int CloseWaitMs = 1000;

private:
    struct Window {
        WindowHandle handle = 0;
        QString className;
        QString file;
        bool stopped = false;
        std::unique_ptr<Instance> instance;
        // Within a run of queries: the instance's last answer and the clock's millisecond then.
        std::optional<Instance::Status> shared;
        std::int64_t sharedAt = 0;
    };

    // The live window of the handle or of the class; windows whose instance has ended are
    // dropped on the way.
    Window* liveWindow(WindowHandle handle);
    Window* liveWindowOfClass(const QString& className);
    void close(WindowHandle handle);

    // The status for a query: within a run of queries the shared one while it holds.
    Instance::Status queryStatus(Window& window);
    // Every window asks its instance again at the next query.
    void forgetShared();

    std::int64_t command(Window& window, std::int64_t number);
    std::int64_t user(Window& window, std::int64_t wParam, std::int64_t lParam);

    std::vector<Window> windows_;
    QHash<QString, int> volumes_; // last volume sent per class, 0..100
    int queryRuns_ = 0;           // open runs of queries
};

} // namespace player
