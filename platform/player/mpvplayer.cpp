#include "platform/player/mpvplayer.h"

#include "platform/player/mpvconnection.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QObject>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <pthread.h>
#include <sched.h>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#ifndef CLOSE_RANGE_CLOEXEC
#define CLOSE_RANGE_CLOEXEC (1U << 2)
#endif

namespace player {

namespace {

// Requests are answered within a few milliseconds; a player that takes longer counts as
// silent for this request, and the program goes on.
constexpr int RequestTimeoutMs = 250;

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void sleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// A socket name made from the class: only characters that are safe in a file name, and the
// handle, so that two classes that look alike never share a socket.
QString socketName(const QString& className, WindowHandle handle) {
    QString name;
    for (QChar c : className.left(32))
        name += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') ? c : QLatin1Char('_');
    return name + QLatin1Char('-') + QString::number(handle) + QStringLiteral(".sock");
}

// A folder of this user that no one else can enter.
bool isPrivateFolder(const QByteArray& path) {
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
           (st.st_mode & 077) == 0;
}

QString makeTempFolder(const QString& prefix) {
    QByteArray pattern = QFile::encodeName(prefix + QStringLiteral("XXXXXX"));
    if (pattern.size() > 60 || !::mkdtemp(pattern.data())) return {};
    return QFile::decodeName(pattern);
}

// A program that died left its socket folder behind ("<pid>-XXXXXX"); its players died with it.
void removeFoldersOfEndedPrograms(const QString& parent) {
    const QStringList folders = QDir(parent).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& name : folders) {
        bool number = false;
        const pid_t pid = name.section(QLatin1Char('-'), 0, 0).toInt(&number);
        if (!number || pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        QDir folder(parent + QLatin1Char('/') + name);
        for (const QString& socket : folder.entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files))
            folder.remove(socket);
        QDir(parent).rmdir(name);
    }
}

// A process that the starter thread is to start; shared by the instance and the thread.
struct Launch {
    enum class State { Waiting, Running, Failed };

    Launch(QString program, QStringList arguments) : program(std::move(program)), arguments(std::move(arguments)) {}

    const QString program;
    const QStringList arguments;
    std::mutex mutex;
    State state = State::Waiting;
    pid_t pid = -1;
    // The instance was let go before its process ran: the thread ends the process as soon as it
    // has it, or starts none.
    bool abandoned = false;
};

class MpvInstance final : public Instance {
public:
    // The instance was just started, with its file (if any) on its command line.
    MpvInstance(pid_t pid, QString socketPath, bool withFile)
        : pid_(pid), socketPath_(std::move(socketPath)), withFile_(withFile) {
        beginStart();
    }
    // The instance is being started by the starter thread.
    MpvInstance(std::shared_ptr<Launch> launch, QString socketPath, bool withFile)
        : socketPath_(std::move(socketPath)), withFile_(withFile), launch_(std::move(launch)) {
        beginStart();
    }
    ~MpvInstance() override {
        if (alive()) quit(1000);
    }

    bool alive() override {
        if (ended_) return false;
        // A process that is still being started counts as alive: it is coming up.
        if (!processKnown()) return true;
        if (ended_) return false;
        int st = 0;
        const pid_t r = ::waitpid(pid_, &st, WNOHANG);
        if (r == 0) return true;
        ended();
        return false;
    }

    Start started(bool mayWait) override {
        if (ready_) return Start::Ready;
        // Only the first message after a start or a load waits; the others find out at once.
        const bool wait = mayWait && !waited_;
        if (mayWait) waited_ = true;
        for (;;) {
            if (!alive()) return Start::Failed;
            if (pid_ > 0 && hasSong()) {
                ready_ = true;
                return Start::Ready;
            }
            const std::int64_t now = nowMs();
            if (now >= failAt_) return Start::Failed;
            if (!wait || now >= waitUntil_) return Start::Pending;
            sleepMs(5);
        }
    }

    std::optional<Status> status() override {
        if (!connected()) return std::nullopt;
        const std::vector<QJsonArray> queries{getProperty("idle-active"), getProperty("eof-reached"),
                                              getProperty("pause"), getProperty("time-pos"), getProperty("duration")};
        const auto answers = connection_.request(queries, RequestTimeoutMs);
        // Without an answer in time there is nothing to report. Idle and pause always answer; the
        // others fail without a song, or while they are not known yet.
        if (!answers[0] || !answers[2]) return std::nullopt;
        Status s;
        s.idle = answers[0]->toBool(true);
        s.eof = answers[1].value_or(QJsonValue(false)).toBool();
        s.paused = answers[2]->toBool();
        if (answers[3] && answers[3]->isDouble()) s.position = answers[3]->toDouble();
        if (answers[4] && answers[4]->isDouble()) s.duration = answers[4]->toDouble();
        return s;
    }

    void loadFile(const QString& file) override {
        connection_.clearEvents();
        // Paused first: the new song waits at its beginning for what is asked of it.
        command({QStringLiteral("set_property"), QStringLiteral("pause"), true});
        command({QStringLiteral("loadfile"), file, QStringLiteral("replace")});
        beginStart();
        loading_ = true;
    }

    void setPause(bool paused) override { command({QStringLiteral("set_property"), QStringLiteral("pause"), paused}); }

    void seek(double seconds, bool relative) override {
        command({QStringLiteral("seek"), seconds,
                 relative ? QStringLiteral("relative+exact") : QStringLiteral("absolute+exact")});
    }

    void setVolume(int percent) override {
        command({QStringLiteral("set_property"), QStringLiteral("volume"), percent});
    }

    void quit(int waitMs) override {
        if (ended_ || letGoOfLaunch()) return;
        // One that listens is asked to quit; one that does not yet is ended at once.
        const bool asked = connected() && connection_.send({QStringLiteral("quit")});
        connection_.close();
        if (asked && waitForEnd(waitMs)) return;
        ::kill(pid_, SIGTERM);
        if (waitForEnd(500)) return;
        ::kill(pid_, SIGKILL);
        int st = 0;
        while (::waitpid(pid_, &st, 0) < 0 && errno == EINTR) {
        }
        ended();
    }

    void askToQuit() override {
        if (ended_ || letGoOfLaunch()) return;
        const bool asked = connected() && connection_.send({QStringLiteral("quit")});
        connection_.close();
        if (!asked) ::kill(pid_, SIGTERM);
    }

private:
    static QJsonArray getProperty(const char* name) {
        return {QStringLiteral("get_property"), QString::fromLatin1(name)};
    }

    // Whether the process is known: it runs, or it never ran and the instance has ended. A process
    // that the starter thread has not started yet is neither.
    bool processKnown() {
        if (pid_ > 0 || ended_) return true;
        const std::lock_guard lock(launch_->mutex);
        return takeLaunch();
    }

    // Takes the outcome of the launch over, under its lock; false while it is still waiting.
    bool takeLaunch() {
        switch (launch_->state) {
        case Launch::State::Waiting: return false;
        case Launch::State::Running: pid_ = launch_->pid; return true;
        case Launch::State::Failed: break;
        }
        ended();
        return true;
    }

    // Ends an instance whose process the starter thread has not started yet, without waiting for
    // it: the thread ends the process when it has it. False when the process is known.
    bool letGoOfLaunch() {
        if (pid_ > 0 || ended_) return ended_;
        {
            const std::lock_guard lock(launch_->mutex);
            if (takeLaunch()) return ended_;
            launch_->abandoned = true;
        }
        ended();
        return true;
    }

    // From now on the instance counts as starting, until it answers with its song in place.
    void beginStart() {
        const std::int64_t now = nowMs();
        waitUntil_ = now + StartWaitMs;
        failAt_ = now + StartTimeoutMs;
        waited_ = false;
        ready_ = false;
        probe_ = 0;
    }

    // Whether the instance answers and holds its song (or has given up on it); never waits for
    // more than one answer.
    bool hasSong() {
        if (!connected()) return false;
        // A song it was given over the connection is in place once it says so.
        if (loading_) {
            if (!connection_.waitForEvent({QStringLiteral("file-loaded"), QStringLiteral("idle")}, 0)) return false;
            loading_ = false;
            return true;
        }
        // The song of its command line may have been loaded before anyone listened. The question
        // is sent once and its answer picked up by a later ask, so that no ask waits for it.
        if (probe_ == 0) probe_ = connection_.post({getProperty("idle-active"), getProperty("time-pos")});
        if (probe_ == 0) return false;
        const auto answers = connection_.collect(probe_, 2);
        if (!answers) return false;
        probe_ = 0;
        const auto& a = *answers;
        return a[0] && (!withFile_ || a[0]->toBool() || a[1]);
    }

    bool connected() {
        if (connection_.isOpen()) return true;
        probe_ = 0;
        return connection_.connectTo(socketPath_);
    }

    // The instance carries out what it is sent in order, so a later question sees the command
    // done; nothing waits for its reply.
    void command(const QJsonArray& c) {
        if (connected()) connection_.send(c);
    }

    bool waitForEnd(int waitMs) {
        const std::int64_t deadline = nowMs() + waitMs;
        for (;;) {
            if (!alive()) return true;
            if (nowMs() >= deadline) return false;
            sleepMs(5);
        }
    }

    void ended() {
        ended_ = true;
        connection_.close();
        QFile::remove(socketPath_);
    }

    pid_t pid_ = -1; // -1 while the starter thread has not started the process
    QString socketPath_;
    bool withFile_;
    std::shared_ptr<Launch> launch_;
    // Since the start or the last load: when the first message stops waiting, when the instance
    // counts as failed, whether that first message has come, and whether the song is in place.
    std::int64_t waitUntil_ = 0;
    std::int64_t failAt_ = 0;
    bool waited_ = false;
    bool ready_ = false;
    bool loading_ = false;   // a song given over the connection, not yet confirmed
    std::int64_t probe_ = 0; // the first id of the question whether the song is in place, 0: none
    MpvConnection connection_;
    bool ended_ = false;
};

// What the child of a start needs before it runs the program.
struct Child {
    char* const* argv;
    int devNull;
    int report; // the writing end of the report pipe
    pid_t parent;
};

// The child shares the program's memory until it runs the program (see spawn): it makes only
// system calls, and no handler of the program runs in it.
int runChild(void* data) {
    const Child& c = *static_cast<const Child*>(data);
    // The child ends with the program, however the program ends: with the thread that started
    // it, which lives as long as the player.
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
    if (::getppid() != c.parent) ::_exit(127);
    for (int signal = 1; signal < NSIG; ++signal) {
        struct sigaction action {};
        if (::sigaction(signal, nullptr, &action) == 0 && action.sa_handler != SIG_IGN &&
            action.sa_handler != SIG_DFL) {
            action = {};
            action.sa_handler = SIG_DFL;
            ::sigaction(signal, &action, nullptr);
        }
    }
    ::signal(SIGPIPE, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
    ::dup2(c.devNull, 0);
    ::dup2(c.devNull, 1);
    ::dup2(c.devNull, 2);
    ::syscall(SYS_close_range, 3U, ~0U, CLOSE_RANGE_CLOEXEC);
    ::execv(c.argv[0], c.argv);
    const int error = errno;
    [[maybe_unused]] const ssize_t n = ::write(c.report, &error, sizeof(error));
    ::_exit(127);
}

// Starts the program with an argument vector; no shell ever sees the arguments. Answers the
// process id, or -1 when the program could not be run.
//
// The child is not a copy of the program: it shares its memory, on a stack of its own, while
// the starting thread waits until it runs the program or gives up. A copy of a large program
// takes long to make, and every page the program writes afterwards would be copied once more.
pid_t spawn(const QString& program, const QStringList& arguments) {
    std::vector<std::string> strings;
    strings.push_back(QFile::encodeName(program).toStdString());
    for (const QString& a : arguments) strings.push_back(QFile::encodeName(a).toStdString());
    std::vector<char*> argv;
    for (std::string& s : strings) argv.push_back(s.data());
    argv.push_back(nullptr);

    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    int report[2];
    if (devNull < 0 || ::pipe2(report, O_CLOEXEC) != 0) {
        if (devNull >= 0) ::close(devNull);
        return -1;
    }
    Child child{argv.data(), devNull, report[1], ::getpid()};
    constexpr std::size_t stackSize = 64 * 1024;
    std::vector<char> stack(stackSize);
    // No signal reaches the child before it has put the program's handlers aside.
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    ::pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t pid = ::clone(runChild, stack.data() + stackSize, CLONE_VM | CLONE_VFORK | SIGCHLD, &child);
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(devNull);
    ::close(report[1]);
    if (pid < 0) {
        ::close(report[0]);
        return -1;
    }
    // The report pipe closed on a successful exec; an error number came through it otherwise.
    int error = 0;
    ssize_t n;
    while ((n = ::read(report[0], &error, sizeof(error))) < 0 && errno == EINTR) {
    }
    ::close(report[0]);
    if (n > 0) {
        int st = 0;
        while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
        }
        return -1;
    }
    return pid;
}

} // namespace

// Starts the processes of the windows in the background, one after the other, on a thread of
// its own. The launches of one handler are handed to the thread together once it has ended, so
// that the thread is busy from the first of them to the last.
class MpvPlayer::Starter {
public:
    Starter() : thread_([this] { run(); }) {}
    ~Starter() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_one();
        thread_.join();
    }
    Starter(const Starter&) = delete;
    Starter& operator=(const Starter&) = delete;

    std::shared_ptr<Launch> submit(const QString& program, const QStringList& arguments) {
        auto launch = std::make_shared<Launch>(program, arguments);
        if (held_.empty() && QCoreApplication::instance())
            QMetaObject::invokeMethod(
                &context_, [this] { handOver(); }, Qt::QueuedConnection);
        held_.push_back(launch);
        if (!QCoreApplication::instance()) handOver();
        return launch;
    }

    // A launch is held, queued or being started.
    bool busy() {
        if (!held_.empty()) return true;
        const std::lock_guard lock(mutex_);
        return starting_ || !queue_.empty();
    }

private:
    void handOver() {
        {
            const std::lock_guard lock(mutex_);
            for (std::shared_ptr<Launch>& launch : held_) queue_.push_back(std::move(launch));
        }
        held_.clear();
        wake_.notify_one();
    }

    void run() {
        std::unique_lock lock(mutex_);
        for (;;) {
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty()) return;
            const std::shared_ptr<Launch> launch = std::move(queue_.front());
            queue_.pop_front();
            starting_ = true;
            lock.unlock();
            start(*launch);
            lock.lock();
            starting_ = false;
        }
    }

    static void start(Launch& launch) {
        {
            const std::lock_guard lock(launch.mutex);
            if (launch.abandoned) {
                launch.state = Launch::State::Failed;
                return;
            }
        }
        const pid_t pid = spawn(launch.program, launch.arguments);
        const std::lock_guard lock(launch.mutex);
        if (pid > 0 && launch.abandoned) {
            // Its window was closed meanwhile: the process has nothing to play for.
            ::kill(pid, SIGKILL);
            int st = 0;
            while (::waitpid(pid, &st, 0) < 0 && errno == EINTR) {
            }
        }
        launch.state = pid > 0 && !launch.abandoned ? Launch::State::Running : Launch::State::Failed;
        launch.pid = pid;
    }

    // The UI thread's side: the launches of the running handler, and what their hand-over is
    // posted to (it goes with this object).
    std::vector<std::shared_ptr<Launch>> held_;
    QObject context_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::shared_ptr<Launch>> queue_;
    bool starting_ = false;
    bool stopping_ = false;
    // Last, so that it starts once the rest is in place.
    std::thread thread_;
};

MpvPlayer::MpvPlayer(QStringList extraOptions) : extraOptions_(std::move(extraOptions)) {}

MpvPlayer::~MpvPlayer() {
    closeAll();
    // The thread ends the processes of the launches it still has, which are all let go by now.
    starter_.reset();
    if (!socketFolder_.isEmpty()) QDir().rmdir(socketFolder_);
}

QStringList MpvPlayer::takeFailedStarts() {
    // The starts of one handler are told together, once all of them have been carried out.
    if (starter_ && starter_->busy()) return {};
    return InstancePlayer::takeFailedStarts();
}

QString MpvPlayer::socketFolder() {
    if (!socketFolder_.isEmpty()) return socketFolder_;
    QString base = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (base.isEmpty() || !QDir(base).exists()) base = QDir::tempPath();
    const QString parent = base + QStringLiteral("/soravel");
    const QByteArray parentBytes = QFile::encodeName(parent);
    ::mkdir(parentBytes.constData(), 0700);
    if (isPrivateFolder(parentBytes)) {
        removeFoldersOfEndedPrograms(parent);
        socketFolder_ = makeTempFolder(parent + QLatin1Char('/') + QString::number(::getpid()) + QLatin1Char('-'));
    }
    // A shared or foreign "soravel" folder, or a path too long for socket names: a private
    // folder of its own in /tmp.
    if (socketFolder_.isEmpty()) socketFolder_ = makeTempFolder(QStringLiteral("/tmp/soravel-"));
    return socketFolder_;
}

std::optional<std::pair<QString, QStringList>> MpvPlayer::commandLine(const QString& className, WindowHandle handle,
                                                                      const QString& file, std::optional<int> volume) {
    const QString folder = socketFolder();
    if (folder.isEmpty()) return std::nullopt;
    const QString socketPath = folder + QLatin1Char('/') + socketName(className, handle);
    QFile::remove(socketPath);

    QStringList arguments{QStringLiteral("--no-config"), QStringLiteral("--no-terminal"), QStringLiteral("--idle=yes"),
                          QStringLiteral("--keep-open=yes"), QStringLiteral("--no-video"),
                          QStringLiteral("--audio-display=no"), QStringLiteral("--no-resume-playback"),
                          QStringLiteral("--input-ipc-server=") + socketPath,
                          // Without a sound device a song would end at once, and autoplay would
                          // race through the list; it plays silently at its own pace instead.
                          QStringLiteral("--audio-fallback-to-null=yes")};
    if (volume) arguments << QStringLiteral("--volume=") + QString::number(*volume);
    // The song waits at its beginning until the instance answers and is told what to do.
    if (!file.isEmpty()) arguments << QStringLiteral("--pause");
    arguments << extraOptions_;
    if (!file.isEmpty()) arguments << QStringLiteral("--") << file;
    return std::pair{socketPath, arguments};
}

std::unique_ptr<Instance> MpvPlayer::launch(const QString& program, const QString& className, WindowHandle handle,
                                            const QString& file, std::optional<int> volume) {
    const auto line = commandLine(className, handle, file, volume);
    if (!line) return nullptr;
    const pid_t pid = spawn(program, line->second);
    if (pid < 0) return nullptr;
    return std::make_unique<MpvInstance>(pid, line->first, !file.isEmpty());
}

std::unique_ptr<Instance> MpvPlayer::launchInBackground(const QString& program, const QString& className,
                                                        WindowHandle handle, const QString& file,
                                                        std::optional<int> volume) {
    const auto line = commandLine(className, handle, file, volume);
    if (!line) return nullptr;
    if (!starter_) starter_ = std::make_unique<Starter>();
    return std::make_unique<MpvInstance>(starter_->submit(program, line->second), line->first, !file.isEmpty());
}

} // namespace player
