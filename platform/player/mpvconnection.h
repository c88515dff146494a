#pragma once

#include <QByteArray>
#include <QHash>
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
    // Sends the commands without waiting; their replies are kept for collect. Answers the id of
    // the first, 0 when they could not be sent. A later post forgets the replies of an earlier
    // one.
    std::int64_t post(const std::vector<QJsonArray>& commands);
    // The answers to the commands of the post that began with firstId (as request gives them),
    // once all have come; reads only what has arrived. Empty while some are missing.
    std::optional<std::vector<std::optional<QJsonValue>>> collect(std::int64_t firstId, std::size_t count);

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
    // The reply or event of a line; events are noted, and so are the replies of the last post.
    QJsonObject parse(const QByteArray& line);
    // Writes the commands with ids from nextId_ on; false when they could not be sent.
    bool write(const std::vector<QJsonArray>& commands);
    // The answer that a reply carries.
    static std::optional<QJsonValue> answerOf(const QJsonObject& reply);

    int fd_ = -1;
    QByteArray buffer_;
    std::int64_t nextId_ = 1;
    QStringList events_;
    // The replies of the last post, by id from postedFrom_ on.
    std::int64_t postedFrom_ = 0;
    std::int64_t postedCount_ = 0;
    QHash<std::int64_t, std::optional<QJsonValue>> posted_;
};

// mpv passes file names and tags through as they are, so a reply may hold bytes that are not
// UTF-8; they would make the whole reply unreadable. Each invalid sequence becomes U+FFFD.
QByteArray cleanUtf8(const QByteArray& bytes);

} // namespace player
