#include "platform/player/instanceplayer.h"

#include "platform/player/commandline.h"
#include "platform/runtime/clock.h"

#include <algorithm>
#include <cmath>

namespace player {

namespace {

// Handles are counted for the whole program, so that no two instances ever share one, even
// across player objects.
WindowHandle nextHandle = 0x10000;

// The class of a player started without a class of its own.
const QString defaultClass = QStringLiteral("Winamp v1.x");

// The messages that only read the player's state: state, position and length.
bool isQuery(std::uint32_t message, std::int64_t lParam) {
    return message == WM_USER && (lParam == UserState || lParam == UserPosition);
}

} // namespace

InstancePlayer::~InstancePlayer() { closeAll(); }

void InstancePlayer::closeAll() {
    for (Window& w : windows_)
        if (w.instance->alive()) w.instance->quit(CloseWaitMs);
    windows_.clear();
}

Instance* InstancePlayer::instanceOf(WindowHandle window) {
    Window* w = liveWindow(window);
    return w ? w->instance.get() : nullptr;
}

InstancePlayer::Window* InstancePlayer::liveWindow(WindowHandle handle) {
    if (handle == 0) return nullptr;
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->handle != handle) continue;
        if (it->instance->alive()) return &*it;
        windows_.erase(it);
        return nullptr;
    }
    return nullptr;
}

InstancePlayer::Window* InstancePlayer::liveWindowOfClass(const QString& className) {
    std::erase_if(windows_, [](Window& w) { return !w.instance->alive(); });
    for (Window& w : windows_)
        if (w.className == className) return &w;
    return nullptr;
}

void InstancePlayer::close(WindowHandle handle) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.handle == handle; });
    if (it == windows_.end()) return;
    it->instance->quit(CloseWaitMs);
    windows_.erase(it);
}

void InstancePlayer::beginQueries() {
    ++queryRuns_;
    forgetShared();
}

void InstancePlayer::endQueries() {
    if (queryRuns_ > 0) --queryRuns_;
    forgetShared();
}

void InstancePlayer::forgetShared() {
    for (Window& w : windows_) w.shared.reset();
}

Instance::Status InstancePlayer::queryStatus(Window& w) {
    if (queryRuns_ == 0) return w.instance->status();
    if (w.shared && w.sharedAt == rt::clock().monotonicMs()) return *w.shared;
    w.shared = w.instance->status();
    w.sharedAt = rt::clock().monotonicMs();
    return *w.shared;
}

bool InstancePlayer::start(const QString& program, const QString& arguments) {
    forgetShared();
    const CommandLine line = CommandLine::parse(arguments);
    const QString className = line.className.isEmpty() ? defaultClass : line.className;

    if (Window* running = liveWindowOfClass(className)) {
        if (!line.newInstance) {
            // A running instance of the class takes the file over, as the player does when it
            // is started again.
            if (!line.file.isEmpty()) {
                running->instance->loadFile(line.file);
                running->file = line.file;
                running->stopped = false;
            }
            return true;
        }
        // One class is one instance: a new one replaces the old.
        close(running->handle);
    }

    const WindowHandle handle = nextHandle++;
    const auto volume = volumes_.find(className);
    std::unique_ptr<Instance> instance =
        launch(program, className, handle, line.file,
               volume == volumes_.end() ? std::nullopt : std::optional<int>(volume.value()));
    if (!instance) return false;
    windows_.push_back(Window{handle, className, line.file, false, std::move(instance), std::nullopt, 0});
    return true;
}

WindowHandle InstancePlayer::findWindow(const QString& className) {
    const Window* w = liveWindowOfClass(className);
    return w ? w->handle : 0;
}

bool InstancePlayer::isWindow(WindowHandle window) { return liveWindow(window) != nullptr; }

std::int64_t InstancePlayer::sendMessage(WindowHandle window, std::uint32_t message, std::int64_t wParam,
                                         std::int64_t lParam) {
    // Whatever else is sent may change what the player would answer.
    if (!isQuery(message, lParam)) forgetShared();
    Window* w = liveWindow(window);
    if (!w) return 0;
    switch (message) {
    case WM_CLOSE: close(window); return 0;
    case WM_COMMAND: return command(*w, wParam);
    case WM_USER: return user(*w, wParam, lParam);
    default: return 0;
    }
}

std::int64_t InstancePlayer::command(Window& w, std::int64_t number) {
    Instance& instance = *w.instance;
    const Instance::Status status = instance.status();
    const bool stopped = w.stopped || status.idle || status.eof;
    switch (number) {
    case CommandPlay:
        if (status.idle) {
            if (!w.file.isEmpty()) instance.loadFile(w.file);
        } else if (stopped) {
            instance.seek(0, false);
            instance.setPause(false);
        } else if (status.paused) {
            instance.setPause(false);
        }
        w.stopped = false;
        break;
    case CommandPause:
        if (!stopped) instance.setPause(!status.paused);
        break;
    case CommandStop:
        // The player's own stop would unload the song; pausing at the beginning keeps it for
        // the next play.
        if (!status.idle) {
            instance.setPause(true);
            instance.seek(0, false);
        }
        w.stopped = true;
        break;
    case CommandBack5s:
        if (!status.idle) instance.seek(-5, true);
        break;
    case CommandForward5s:
        if (!status.idle) instance.seek(5, true);
        break;
    default: break;
    }
    return 0;
}

std::int64_t InstancePlayer::user(Window& w, std::int64_t wParam, std::int64_t lParam) {
    Instance& instance = *w.instance;
    switch (lParam) {
    case UserState: {
        const Instance::Status status = queryStatus(w);
        if (status.idle || status.eof || w.stopped) return 0;
        return status.paused ? 3 : 1;
    }
    case UserPosition: {
        const Instance::Status status = queryStatus(w);
        if (wParam == 1) return status.idle ? 0 : static_cast<std::int64_t>(std::floor(status.duration.value_or(0)));
        if (status.idle) return -1;
        // mpv reports a little before 0 at the very beginning of some songs; a negative position
        // means "no song" to the callers.
        return std::max<std::int64_t>(0,
                                      static_cast<std::int64_t>(std::nearbyint(status.position.value_or(0) * 1000.0)));
    }
    case UserJump:
        if (!instance.status().idle)
            instance.seek(static_cast<double>(std::max<std::int64_t>(wParam, 0)) / 1000.0, false);
        return 0;
    case UserVolume: {
        const int percent = static_cast<int>(std::nearbyint(std::clamp<std::int64_t>(wParam, 0, 255) * 100.0 / 255.0));
        volumes_[w.className] = percent;
        instance.setVolume(percent);
        return 0;
    }
    default: return 0;
    }
}

} // namespace player
