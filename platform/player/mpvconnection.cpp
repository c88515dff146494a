/*
 * Exchanges JSON lines with an mpv instance over a non-blocking local socket. Commands get
 * ascending ids in write and leave through writeAll; what comes back is cut into lines by readLine
 * and sorted by parse, which notes events and the replies to the last post. A request may
 * therefore read an event or a posted reply that waitForEvent or collect looks for later. A broken
 * connection closes itself and drops what it had gathered, and connectTo has to be called again.
 */
#include "platform/player/mpvconnection.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace player {

namespace {

std::int64_t nowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

} // namespace

QByteArray cleanUtf8(const QByteArray& bytes) { return QString::fromUtf8(bytes).toUtf8(); }

MpvConnection::~MpvConnection() { close(); }

bool MpvConnection::connectTo(const QString& socketPath) {
    close();
    const QByteArray path = QFile::encodeName(socketPath);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path must leave room for the terminating zero, which the zeroed address already holds; a
    // longer one is refused rather than cut short.
    if (path.size() >= static_cast<qsizetype>(sizeof(address.sun_path))) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));

    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    // A local socket connects at once or not at all.
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

// nextId_ runs on across connections, so an id from before the close is not given out again. With
// postedCount_ at 0, collect has no answers for an earlier post.
void MpvConnection::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    buffer_.clear();
    events_.clear();
    posted_.clear();
    postedCount_ = 0;
}

bool MpvConnection::writeAll(const QByteArray& bytes) {
    qsizetype done = 0;
    const std::int64_t deadline = nowMs() + 250;
    while (fd_ >= 0 && done < bytes.size()) {
        // MSG_NOSIGNAL turns a vanished peer into an error return here instead of a SIGPIPE that
        // could end the program.
        const ssize_t n =
            ::send(fd_, bytes.constData() + done, static_cast<std::size_t>(bytes.size() - done), MSG_NOSIGNAL);
        if (n > 0) {
            done += n;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK) && nowMs() < deadline) {
            pollfd p{fd_, POLLOUT, 0};
            ::poll(&p, 1, 10);
            continue;
        }
        // Part of a line may already be out, and the next command would run into it, so the
        // connection cannot be kept.
        close();
        return false;
    }
    return fd_ >= 0;
}

// A line still unfinished at the deadline stays in buffer_, where a later call completes it.
std::optional<QByteArray> MpvConnection::readLine(std::int64_t deadline) {
    for (;;) {
        const qsizetype end = buffer_.indexOf('\n');
        if (end >= 0) {
            QByteArray line = buffer_.left(end);
            buffer_.remove(0, end + 1);
            return line;
        }
        if (fd_ < 0) return std::nullopt;
        // Past the deadline what has arrived is still read, so that a wait of no time sees it.
        const std::int64_t left = std::max<std::int64_t>(0, deadline - nowMs());
        pollfd p{fd_, POLLIN, 0};
        const int ready = ::poll(&p, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[4096];
        const ssize_t n = ::recv(fd_, chunk, sizeof(chunk), 0);
        if (n > 0) {
            buffer_.append(chunk, n);
        } else if (n == 0 || (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) {
            close();
            return std::nullopt;
        }
    }
}

std::vector<std::optional<QJsonValue>> MpvConnection::request(const std::vector<QJsonArray>& commands, int timeoutMs) {
    std::vector<std::optional<QJsonValue>> answers(commands.size());
    if (fd_ < 0 || commands.empty()) return answers;

    const std::int64_t firstId = nextId_;
    if (!write(commands)) return answers;

    const std::int64_t deadline = nowMs() + timeoutMs;
    std::size_t pending = commands.size();
    while (pending > 0) {
        const std::optional<QByteArray> line = readLine(deadline);
        if (!line) break;
        const QJsonObject reply = parse(*line);
        const QJsonValue id = reply.value(QStringLiteral("request_id"));
        if (!id.isDouble()) continue; // an event
        // The ids of one batch are consecutive, so replies find their places in whatever order
        // they come: with firstId 7 and three commands, id 8 fills place 1, while a late reply to
        // id 5 gives -2 and is passed over.
        const std::int64_t index = id.toInteger() - firstId;
        if (index < 0 || index >= static_cast<std::int64_t>(commands.size())) continue; // an earlier request
        answers[static_cast<std::size_t>(index)] = answerOf(reply);
        // A failed command counts as answered too, so an error does not hold the loop until the
        // deadline.
        --pending;
    }
    return answers;
}

bool MpvConnection::write(const std::vector<QJsonArray>& commands) {
    QByteArray out;
    for (const QJsonArray& command : commands) {
        out += QJsonDocument(QJsonObject{{QStringLiteral("command"), command},
                                         {QStringLiteral("request_id"), static_cast<qint64>(nextId_++)}})
                   .toJson(QJsonDocument::Compact);
        out += '\n';
    }
    return writeAll(out);
}

std::optional<QJsonValue> MpvConnection::answerOf(const QJsonObject& reply) {
    if (reply.value(QStringLiteral("error")).toString() != QLatin1String("success")) return std::nullopt;
    const QJsonValue data = reply.value(QStringLiteral("data"));
    // Success without data becomes a null value, which keeps it apart from the empty answer of a
    // failure.
    return data.isUndefined() ? QJsonValue() : data;
}

std::int64_t MpvConnection::post(const std::vector<QJsonArray>& commands) {
    if (fd_ < 0 || commands.empty()) return 0;
    const std::int64_t firstId = nextId_;
    // Forgotten before the write, so that a failed post leaves nothing to collect. The new range
    // can wait until after it, because replies are noted only when lines are read.
    posted_.clear();
    postedCount_ = 0;
    if (!write(commands)) return 0;
    postedFrom_ = firstId;
    postedCount_ = static_cast<std::int64_t>(commands.size());
    return firstId;
}

std::optional<std::vector<std::optional<QJsonValue>>> MpvConnection::collect(std::int64_t firstId, std::size_t count) {
    if (firstId != postedFrom_ || static_cast<std::int64_t>(count) != postedCount_) return std::nullopt;
    // Some replies may have been noted already while request or waitForEvent was reading. Failed
    // ones are stored as empty entries, so the size still reaches the count.
    while (posted_.size() < postedCount_) {
        const std::optional<QByteArray> line = readLine(0);
        if (!line) return std::nullopt;
        parse(*line);
    }
    std::vector<std::optional<QJsonValue>> answers(count);
    for (std::size_t i = 0; i < count; ++i) answers[i] = posted_.value(firstId + static_cast<std::int64_t>(i));
    return answers;
}

QJsonObject MpvConnection::parse(const QByteArray& line) {
    QJsonObject object = QJsonDocument::fromJson(cleanUtf8(line)).object();
    const QJsonValue id = object.value(QStringLiteral("request_id"));
    if (id.isDouble() && id.toInteger() >= postedFrom_ && id.toInteger() < postedFrom_ + postedCount_)
        posted_.insert(id.toInteger(), answerOf(object));
    const QJsonValue event = object.value(QStringLiteral("event"));
    // Only the latest events matter to anyone waiting for one.
    if (event.isString()) {
        if (events_.size() >= 64) events_.removeFirst();
        events_.append(event.toString());
    }
    return object;
}

bool MpvConnection::waitForEvent(const QStringList& names, int timeoutMs) {
    const std::int64_t deadline = nowMs() + timeoutMs;
    for (;;) {
        // The awaited event may have come during an earlier read. A match is not removed, so
        // without clearEvents the next wait for it returns at once.
        for (const QString& name : names)
            if (events_.contains(name)) return true;
        const std::optional<QByteArray> line = readLine(deadline);
        if (!line) return false;
        parse(*line);
    }
}

std::optional<QJsonValue> MpvConnection::request(const QJsonArray& command, int timeoutMs) {
    return request(std::vector<QJsonArray>{command}, timeoutMs).front();
}

bool MpvConnection::send(const QJsonArray& command) {
    if (fd_ < 0) return false;
    // No id goes out, and those of write start at 1, so the reply is not taken for the answer to a
    // request or post.
    QByteArray out = QJsonDocument(QJsonObject{{QStringLiteral("command"), command}}).toJson(QJsonDocument::Compact);
    out += '\n';
    return writeAll(out);
}

} // namespace player
