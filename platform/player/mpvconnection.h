#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace player {

// The JSON connection to one mpv instance over its local socket: one command per line, each
// answered by a reply that carries the command's request id. Events and late replies to
// earlier requests are passed over.
class MpvConnection {
public:
    MpvConnection() = default;
    ~MpvConnection();
    MpvConnection(const MpvConnection&) = delete;
    MpvConnection& operator=(const MpvConnection&) = delete;

    bool connectTo(const QString& socketPath);
    bool isOpen() const { return fd_ >= 0; }
    void close();

    // Sends the commands at once and waits for all their replies, at most timeoutMs in all. The
    // answer to each is its "data" (null when it has none); empty when it failed or did not come
    // in time. A broken connection is closed.
    std::vector<std::optional<QJsonValue>> request(const std::vector<QJsonArray>& commands, int timeoutMs);
    std::optional<QJsonValue> request(const QJsonArray& command, int timeoutMs);
    // Sends a command without waiting for its reply.
    bool send(const QJsonArray& command);

    // Forgets the events seen so far.
    void clearEvents() { events_.clear(); }
    // Waits until one of the named events has come since clearEvents, at most timeoutMs (0: only
    // what has arrived).
    bool waitForEvent(const QStringList& names, int timeoutMs);

private:
    bool writeAll(const QByteArray& bytes);
    // The next complete line, waiting until the deadline (monotonic ms); empty on timeout or a
    // broken connection.
    std::optional<QByteArray> readLine(std::int64_t deadline);
    // The reply or event of a line; events are noted.
    QJsonObject parse(const QByteArray& line);

    int fd_ = -1;
    QByteArray buffer_;
    std::int64_t nextId_ = 1;
    QStringList events_;
};

// mpv passes file names and tags through as they are, so a reply may hold bytes that are not
// UTF-8; they would make the whole reply unreadable. Each invalid sequence becomes U+FFFD.
QByteArray cleanUtf8(const QByteArray& bytes);

} // namespace player
