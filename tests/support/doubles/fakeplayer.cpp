/*
 * Stands in for the media player, with instances that run on the program's clock instead of
 * playing sound. FakePlayer installs itself while it lives, records starts and messages, and
 * leaves the message handling to InstancePlayer, which gets its instances from launch. An instance
 * has no timer: its position is brought up to date whenever it is asked or changed. Tests reach an
 * instance by its window handle, through raw pointers that do not own it.
 */
#include "tests/support/doubles/fakeplayer.h"

#include "platform/runtime/clock.h"

#include <algorithm>
#include <functional>

namespace player {

// Plays like the real player with "keep open": at the end of its song it pauses there.
class FakeInstance final : public Instance {
public:
    using Lengths = std::function<std::optional<double>(const QString&)>;
    // answerAfterMs: how long after its start the instance answers; negative: never.
    FakeInstance(FakePlayer& owner, WindowHandle window, Lengths lengths, int volume, int answerAfterMs)
        : lengths_(std::move(lengths)), volume_(volume), owner_(owner), window_(window), answerAfterMs_(answerAfterMs),
          startedAt_(rt::clock().monotonicMs()) {}
    // The owner keeps a raw pointer to this instance in instances_, so it has to be told of the
    // end.
    ~FakeInstance() override { owner_.forget(window_); }
    FakeInstance(const FakeInstance&) = delete;
    FakeInstance& operator=(const FakeInstance&) = delete;

    bool alive() override { return alive_; }

    // As the real player: the first message after the start waits for it, at most StartWaitMs
    // from the start; one that has not answered within StartTimeoutMs never will. A song given
    // later is in place at once.
    Start started(bool mayWait) override {
        // Asked before the timeout, so an instance that has answered counts as ready however late
        // the question comes.
        if (answered()) return Start::Ready;
        const std::int64_t since = rt::clock().monotonicMs() - startedAt_;
        if (since >= StartTimeoutMs) return Start::Failed;
        // Waiting happens once per instance; later calls return Pending at once until the answer
        // is due.
        if (mayWait && !waited_) {
            waited_ = true;
            const std::int64_t until =
                answerAfterMs_ >= 0 ? std::min<std::int64_t>(answerAfterMs_, StartWaitMs) : StartWaitMs;
            // Sleeps for what is left of the wait: with an answer due at 300 ms and 100 ms gone,
            // that is 200 ms, provided StartWaitMs is not shorter.
            if (until > since) rt::Sleep(until - since);
            if (answered()) return Start::Ready;
        }
        return Start::Pending;
    }

    std::optional<Status> status() override {
        // Comes before the silence check, so the song goes on while answers are held back.
        advance();
        if (silentAnswers_ != 0) {
            // A positive count runs down to zero with each unanswered question; a negative one
            // stays and keeps the instance silent.
            if (silentAnswers_ > 0) --silentAnswers_;
            return std::nullopt;
        }
        Status s;
        s.idle = file_.isEmpty();
        if (s.idle) return s;
        s.eof = eof_;
        s.paused = paused_;
        s.position = position_;
        s.duration = length_;
        return s;
    }

    void loadFile(const QString& file) override {
        file_ = file;
        length_ = lengths_(file);
        position_ = 0;
        // A loaded song stands paused at 0 until setPause(false).
        paused_ = true;
        eof_ = false;
        // Time before the load must not count towards the new song's position.
        last_ = rt::clock().monotonicMs();
    }

    void setPause(bool paused) override {
        advance();
        // At the end of the song the pause cannot be lifted; a seek back or a new file has to
        // clear eof_ first.
        if (!eof_) paused_ = paused;
    }

    void seek(double seconds, bool relative) override {
        // Brings the position up to date first, since a relative jump starts from it.
        advance();
        if (file_.isEmpty()) return;
        position_ = std::max(0.0, relative ? position_ + seconds : seconds);
        // paused_ is left alone, so after a jump back from the end the song stays paused until
        // setPause(false).
        eof_ = false;
        if (length_ && position_ >= *length_) {
            position_ = *length_;
            eof_ = paused_ = true;
        }
    }

    void setVolume(int percent) override { volume_ = percent; }
    bool paused() {
        advance();
        return paused_;
    }
    // Marks the instance as ended without destroying it; the object belongs to whoever holds the
    // pointer from launch.
    void quit(int) override { alive_ = false; }
    void askToQuit() override { alive_ = false; }
    void silence(int answers) { silentAnswers_ = answers; }

    QString file_;
    Lengths lengths_;
    std::optional<double> length_;
    int volume_;
    bool alive_ = true;

private:
    bool answered() const { return answerAfterMs_ >= 0 && rt::clock().monotonicMs() - startedAt_ >= answerAfterMs_; }

    // Adds the time since the last call while a song is playing: from 1000 to 3500 ms the position
    // grows by 2.5 s. With a known length it stops there and pauses.
    void advance() {
        const std::int64_t now = rt::clock().monotonicMs();
        if (!file_.isEmpty() && !paused_ && !eof_) {
            position_ += static_cast<double>(now - last_) / 1000.0;
            if (length_ && position_ >= *length_) {
                position_ = *length_;
                eof_ = paused_ = true;
            }
        }
        // Set while paused as well, otherwise the length of the pause would be added to the
        // position on resuming.
        last_ = now;
    }

    FakePlayer& owner_;
    WindowHandle window_;
    double position_ = 0;
    bool paused_ = false;
    bool eof_ = false;
    std::int64_t last_ = 0;
    std::int64_t answerAfterMs_;
    std::int64_t startedAt_;
    bool waited_ = false;
    int silentAnswers_ = 0;
};

FakePlayer::FakePlayer() : previous_(setPlayer(this)) {}

FakePlayer::~FakePlayer() {
    // Must run here: an instance that outlived this body would call forget on an owner whose
    // members are already gone.
    closeAll();
    setPlayer(previous_);
}

bool FakePlayer::start(const QString& program, const QString& arguments) {
    // Noted before the failure check, so that failed attempts show up in starts too.
    starts.append({program, arguments});
    if (startFails) return false;
    return InstancePlayer::start(program, arguments);
}

// A program that cannot be run is known at once here, as when the real player cannot even try.
bool FakePlayer::startInBackground(const QString& program, const QString& arguments) {
    starts.append({program, arguments});
    if (startFails) return false;
    return InstancePlayer::startInBackground(program, arguments);
}

std::int64_t FakePlayer::sendMessage(WindowHandle window, std::uint32_t message, std::int64_t wParam,
                                     std::int64_t lParam) {
    const std::int64_t answer = InstancePlayer::sendMessage(window, message, wParam, lParam);
    // Recorded after the message has been handled, so that the answer can be stored with it.
    messages.append({window, message, wParam, lParam, answer});
    return answer;
}

std::unique_ptr<Instance> FakePlayer::launch(const QString&, const QString&, WindowHandle handle, const QString& file,
                                             std::optional<int> volume) {
    ++launches;
    // A file without an entry gets defaultLength; zero or less means that the length is unknown,
    // and such a song does not reach an end. The lambda holds this, so it must not be called after
    // the player is gone.
    auto lengthOf = [this](const QString& f) {
        const int seconds = lengths_.value(f, defaultLength);
        return seconds > 0 ? std::optional<double>(seconds) : std::nullopt;
    };
    auto instance = std::make_unique<FakeInstance>(*this, handle, lengthOf, volume.value_or(100), startDelayMs);
    // Without a file the instance stays idle until loadFile is called.
    if (!file.isEmpty()) instance->loadFile(file);
    // The raw pointer is kept for the tests, while ownership goes to the caller.
    instances_.insert(handle, instance.get());
    return instance;
}

// An ended instance counts as absent, so the queries below give an empty name, -1 or false for it,
// just as for an unknown window.
FakeInstance* FakePlayer::fake(WindowHandle window) {
    FakeInstance* instance = instances_.value(window);
    return instance && instance->alive() ? instance : nullptr;
}

QString FakePlayer::file(WindowHandle window) {
    FakeInstance* f = fake(window);
    return f ? f->file_ : QString();
}

int FakePlayer::volume(WindowHandle window) {
    FakeInstance* f = fake(window);
    return f ? f->volume_ : -1;
}

bool FakePlayer::paused(WindowHandle window) {
    FakeInstance* f = fake(window);
    return f && f->paused();
}

void FakePlayer::silence(WindowHandle window, int answers) {
    if (FakeInstance* f = fake(window)) f->silence(answers);
}

void FakePlayer::endInstance(WindowHandle window) {
    // Simulates a player that ends on its own: the object stays, and alive() reports false from
    // now on.
    if (FakeInstance* f = fake(window)) f->alive_ = false;
}

} // namespace player
