#include "platform/player/instanceplayer.h"

#include "platform/player/commandline.h"
#include "platform/runtime/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>
#include <utility>

namespace player {

namespace {

// Handles are counted for the whole program, so that no two instances ever share one, even
// across player objects.
WindowHandle nextHandle = 0x10000;

// The class of a player started without a class of its own.
const QString defaultClass = QStringLiteral("Winamp v1.x");

// Waits for other processes are bounded by real time, whatever clock the program runs on.
std::int64_t realMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The messages that only read the player's state: state, position and length.
bool isQuery(std::uint32_t message, std::int64_t lParam) {
    return message == WM_USER && (lParam == UserState || lParam == UserPosition);
}

} // namespace

InstancePlayer::~InstancePlayer() { closeAll(); }

void InstancePlayer::closeAll() {
    // All are asked at once and given the same time, so that the time is bounded in all.
    const std::int64_t endAt = realMs() + CloseWaitMs;
    for (Window& w : windows_) {
        if (w.instance->alive()) w.instance->askToQuit();
        closing_.push_back({std::move(w.instance), endAt});
    }
    windows_.clear();
    while (!closing_.empty()) {
        reapClosing();
        if (!closing_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void InstancePlayer::reapClosing() {
    const std::int64_t now = realMs();
    for (auto it = closing_.begin(); it != closing_.end();) {
        if (!it->instance->alive()) {
            it = closing_.erase(it);
        } else if (now >= it->endAt) {
            it->instance->quit(0);
            it = closing_.erase(it);
        } else {
            ++it;
        }
    }
}

std::vector<InstancePlayer::Window>::iterator InstancePlayer::drop(std::vector<Window>::iterator it) {
    if (it->pending) failedStarts_.append(it->className);
    return windows_.erase(it);
}

void InstancePlayer::drop(Window& w) { drop(windows_.begin() + (&w - windows_.data())); }

InstancePlayer::Window* InstancePlayer::liveWindow(WindowHandle handle) {
    if (handle == 0) return nullptr;
    for (auto it = windows_.begin(); it != windows_.end(); ++it) {
        if (it->handle != handle) continue;
        if (it->instance->alive()) return &*it;
        drop(it);
        return nullptr;
    }
    return nullptr;
}

InstancePlayer::Window* InstancePlayer::liveWindowOfClass(const QString& className) {
    for (auto it = windows_.begin(); it != windows_.end();) it = it->instance->alive() ? it + 1 : drop(it);
    for (Window& w : windows_)
        if (w.className == className) return &w;
    return nullptr;
}

void InstancePlayer::close(WindowHandle handle) {
    auto it = std::find_if(windows_.begin(), windows_.end(), [&](const Window& w) { return w.handle == handle; });
    if (it == windows_.end()) return;
    if (it->background) {
        it->instance->askToQuit();
        closing_.push_back({std::move(it->instance), realMs() + CloseWaitMs});
    } else {
        it->instance->quit(CloseWaitMs);
    }
    windows_.erase(it);
}

QStringList InstancePlayer::takeFailedStarts() {
    settleAll();
    return std::exchange(failedStarts_, {});
}

// --- Starting windows ---

std::optional<Instance::Status> InstancePlayer::Pending::status() {
    Status s;
    s.idle = !hasSong_;
    if (hasSong_) {
        s.paused = paused_;
        s.position = position_;
    }
    return s;
}

void InstancePlayer::Pending::loadFile(const QString&) {
    // The instance was started with the window's file, which is the only one a starting window
    // is asked to load again.
    hasSong_ = true;
    paused_ = false;
    position_ = 0;
}

void InstancePlayer::Pending::seek(double seconds, bool relative) {
    if (hasSong_) position_ = std::max(0.0, relative ? position_ + seconds : seconds);
}

void InstancePlayer::Pending::handOver(Instance& instance) const {
    if (volume_) instance.setVolume(*volume_);
    if (hasSong_ && position_ > 0) instance.seek(position_, false);
    instance.setPause(paused_);
}

void InstancePlayer::beginStart(Window& w, bool hasSong) {
    w.pending = std::make_unique<Pending>(hasSong);
    w.shared.reset();
}

bool InstancePlayer::settle(Window& w, bool mayWait) {
    if (!w.pending) return true;
    switch (w.instance->started(mayWait)) {
    case Instance::Start::Pending: return true;
    case Instance::Start::Ready: {
        const std::unique_ptr<Pending> pending = std::move(w.pending);
        pending->handOver(*w.instance);
        // Until the instance answers for itself, it is what it was told to be.
        w.last = *pending->status();
        w.shared.reset();
        return true;
    }
    case Instance::Start::Failed: break;
    }
    // A player that never answers is ended, so that it cannot start playing later unasked.
    if (w.instance->alive()) w.instance->quit(0);
    return false;
}

void InstancePlayer::settleAll() {
    reapClosing();
    for (auto it = windows_.begin(); it != windows_.end();) it = settle(*it, false) ? it + 1 : drop(it);
}

Instance& InstancePlayer::target(Window& w) {
    if (w.pending) return *w.pending;
    return *w.instance;
}

Instance::Status InstancePlayer::currentStatus(Window& w) {
    if (const std::optional<Instance::Status> answer = target(w).status()) w.last = *answer;
    return w.last;
}

// --- Queries ---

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
    if (w.pending || queryRuns_ == 0) return currentStatus(w);
    if (w.shared && w.sharedAt == rt::clock().monotonicMs()) return *w.shared;
    w.shared = currentStatus(w);
    w.sharedAt = rt::clock().monotonicMs();
    return *w.shared;
}

bool InstancePlayer::start(const QString& program, const QString& arguments) {
    return start(program, arguments, false);
}

bool InstancePlayer::startInBackground(const QString& program, const QString& arguments) {
    return start(program, arguments, true);
}

bool InstancePlayer::start(const QString& program, const QString& arguments, bool background) {
    forgetShared();
    settleAll();
    const CommandLine line = CommandLine::parse(arguments);
    const QString className = line.className.isEmpty() ? defaultClass : line.className;

    if (Window* running = liveWindowOfClass(className)) {
        // A running instance of the class takes the file over, as the player does when it is
        // started again; one that has not come up yet is replaced, as with "/NEW".
        if (!line.newInstance && !running->pending) {
            if (!line.file.isEmpty()) {
                running->instance->loadFile(line.file);
                running->file = line.file;
                running->stopped = false;
                beginStart(*running, true);
                if (!settle(*running, false)) drop(*running);
            }
            return true;
        }
        if (!line.newInstance && line.file.isEmpty()) return true;
        // One class is one instance: a new one replaces the old.
        close(running->handle);
    }

    const WindowHandle handle = nextHandle++;
    const auto volume = volumes_.find(className);
    const std::optional<int> lastVolume = volume == volumes_.end() ? std::nullopt : std::optional<int>(volume.value());
    std::unique_ptr<Instance> instance = background
                                             ? launchInBackground(program, className, handle, line.file, lastVolume)
                                             : launch(program, className, handle, line.file, lastVolume);
    if (!instance) return false;
    windows_.push_back(
        Window{handle, className, line.file, false, std::move(instance), nullptr, std::nullopt, 0, {}, background});
    Window& w = windows_.back();
    beginStart(w, !line.file.isEmpty());
    if (!settle(w, false)) drop(w);
    return true;
}

WindowHandle InstancePlayer::findWindow(const QString& className) {
    settleAll();
    const Window* w = liveWindowOfClass(className);
    return w ? w->handle : 0;
}

bool InstancePlayer::isWindow(WindowHandle window) {
    settleAll();
    return liveWindow(window) != nullptr;
}

bool InstancePlayer::isStarting(WindowHandle window) {
    settleAll();
    const Window* w = liveWindow(window);
    return w && w->pending;
}

std::int64_t InstancePlayer::sendMessage(WindowHandle window, std::uint32_t message, std::int64_t wParam,
                                         std::int64_t lParam) {
    // Whatever else is sent may change what the player would answer.
    if (!isQuery(message, lParam)) forgetShared();
    settleAll();
    Window* w = liveWindow(window);
    if (!w) return 0;
    if (message == WM_CLOSE) {
        close(window);
        return 0;
    }
    // The first message after a start waits a while for the instance to come up, unless the
    // window lives in the background.
    if (!settle(*w, !w->background)) {
        drop(*w);
        return 0;
    }
    switch (message) {
    case WM_COMMAND: return command(*w, wParam);
    case WM_USER: return user(*w, wParam, lParam);
    default: return 0;
    }
}

std::int64_t InstancePlayer::command(Window& w, std::int64_t number) {
    Instance& instance = target(w);
    const Instance::Status status = currentStatus(w);
    const bool stopped = w.stopped || status.idle || status.eof;
    // The window is as it was told from now on, until the instance answers again: a query that
    // finds no answer in time then sees the command done.
    Instance::Status& told = w.last;
    const auto seek = [&](double seconds, bool relative) {
        instance.seek(seconds, relative);
        told.position = std::max(0.0, relative ? told.position.value_or(0) + seconds : seconds);
        told.eof = false;
    };
    const auto pause = [&](bool paused) {
        instance.setPause(paused);
        told.paused = paused;
    };
    switch (number) {
    case CommandPlay:
        if (status.idle) {
            if (!w.file.isEmpty()) {
                instance.loadFile(w.file);
                if (!w.pending) beginStart(w, true);
            }
        } else if (stopped) {
            seek(0, false);
            pause(false);
        } else if (status.paused) {
            pause(false);
        }
        w.stopped = false;
        break;
    case CommandPause:
        if (!stopped) pause(!status.paused);
        break;
    case CommandStop:
        // The player's own stop would unload the song; pausing at the beginning keeps it for
        // the next play.
        if (!status.idle) {
            pause(true);
            seek(0, false);
        }
        w.stopped = true;
        break;
    case CommandBack5s:
        if (!status.idle) seek(-5, true);
        break;
    case CommandForward5s:
        if (!status.idle) seek(5, true);
        break;
    default: break;
    }
    return 0;
}

std::int64_t InstancePlayer::user(Window& w, std::int64_t wParam, std::int64_t lParam) {
    Instance& instance = target(w);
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
        if (!currentStatus(w).idle) {
            const double seconds = static_cast<double>(std::max<std::int64_t>(wParam, 0)) / 1000.0;
            instance.seek(seconds, false);
            w.last.position = seconds;
            w.last.eof = false;
        }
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
