/*
 * Exercises the exchange of JSON lines with the player over a real Unix domain socket, without an
 * mpv process. The fixture holds the player's end, into which a test writes replies and events and
 * from which it reads the requests. All of it runs in one thread, so replies have to be written
 * before the call that waits for them; the socket buffers them until then. This works because
 * request ids count up from 1 on a new connection, so a test knows them in advance. Posted
 * questions draw on the same count.
 */
#include "platform/player/mpvconnection.h"

#include <QFile>
#include <QJsonArray>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

using player::MpvConnection;

namespace {

// A connection whose other end the test writes the player's side of: the test listens on a
// socket of its own, as the player does, and takes the connection that connectTo makes.
class Connection : public ::testing::Test {
protected:
    // The order matters: connecting works once the socket is listening, and the backlog lets it
    // complete before accept4 is called, so one thread can play both sides. The address is zeroed
    // first, which leaves the copied path terminated.
    Connection() {
        const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("socket")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        EXPECT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        EXPECT_EQ(::listen(listener, 1), 0);
        EXPECT_TRUE(connection.connectTo(QFile::decodeName(path)));
        peer = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        EXPECT_GE(peer, 0);
        ::close(listener);
    }
    // A test that closes the player's end itself sets peer to -1, so that the descriptor is not
    // closed twice.
    ~Connection() override {
        if (peer >= 0) ::close(peer);
    }

    void reply(const QByteArray& bytes) { ASSERT_EQ(::write(peer, bytes.constData(), bytes.size()), bytes.size()); }
    // Returns empty instead of blocking when nothing has been sent.
    QByteArray received() {
        char buffer[4096];
        const ssize_t n = ::recv(peer, buffer, sizeof(buffer), MSG_DONTWAIT);
        return n > 0 ? QByteArray(buffer, n) : QByteArray();
    }
    static QJsonArray get(const char* property) {
        return {QStringLiteral("get_property"), QString::fromLatin1(property)};
    }

    QTemporaryDir folder;
    MpvConnection connection;
    int peer = -1;
};

} // namespace

TEST_F(Connection, RepliesAreMatchedByTheirIdsPastEventsAndStaleReplies) {
    // The player's answers may come before the request is read, in any order, between events,
    // and with bytes that are not UTF-8.
    reply("{\"event\":\"playback-restart\"}\n"
          "{\"request_id\":0,\"error\":\"success\",\"data\":99}\n"
          "{\"request_id\":3,\"error\":\"property unavailable\"}\n"
          "{\"request_id\":2,\"error\":\"success\",\"data\":2.5}\n{\"request_");
    // Completes the line that the first write broke off within "request_id". The byte E4 alone is
    // not valid UTF-8 and turns into U+FFFD, while C3 BC is a proper ü and stays.
    reply("id\":1,\"error\":\"success\",\"data\":\"Tr\xE4ume \xC3\xBC\"}\n");
    const auto answers =
        connection.request(std::vector<QJsonArray>{get("path"), get("time-pos"), get("duration")}, 200);
    ASSERT_EQ(answers.size(), 3u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->toString(), QStringLiteral("Tr\uFFFDume ü"));
    ASSERT_TRUE(answers[1]);
    EXPECT_DOUBLE_EQ(answers[1]->toDouble(), 2.5);
    // An error reply leaves its own place empty; the other answers keep theirs. The reply with id
    // 0 belongs to no request here and is dropped.
    EXPECT_FALSE(answers[2]);
    EXPECT_EQ(received(), QByteArray("{\"command\":[\"get_property\",\"path\"],\"request_id\":1}\n"
                                     "{\"command\":[\"get_property\",\"time-pos\"],\"request_id\":2}\n"
                                     "{\"command\":[\"get_property\",\"duration\"],\"request_id\":3}\n"));
}

TEST_F(Connection, ASilentPlayerTimesOutAndItsLateReplyIsPassedOver) {
    // This request uses up id 1, so the seek below gets id 2. Without matching ids it would take
    // the late "true" for its own answer.
    EXPECT_FALSE(connection.request(get("pause"), 20));
    reply("{\"request_id\":1,\"error\":\"success\",\"data\":true}\n"
          "{\"request_id\":2,\"error\":\"success\"}\n");
    const auto answer = connection.request(QJsonArray{QStringLiteral("seek"), 0}, 200);
    ASSERT_TRUE(answer);
    // Success without data is a null value, which differs from the empty result of a failed or
    // unanswered request.
    EXPECT_TRUE(answer->isNull());
    EXPECT_TRUE(connection.isOpen());
}

TEST_F(Connection, EventsAreWaitedFor) {
    reply("{\"event\":\"end-file\"}\n{\"event\":\"file-loaded\"}\n");
    EXPECT_TRUE(connection.waitForEvent({QStringLiteral("file-loaded")}, 200));
    // Once cleared, the event that already came no longer counts, so the second wait runs into its
    // timeout.
    connection.clearEvents();
    EXPECT_FALSE(connection.waitForEvent({QStringLiteral("file-loaded")}, 20));
}

TEST_F(Connection, ABrokenConnectionIsClosed) {
    ::close(peer);
    peer = -1;
    EXPECT_FALSE(connection.request(get("pause"), 200));
    EXPECT_FALSE(connection.isOpen());
    EXPECT_FALSE(connection.send({QStringLiteral("quit")}));
}

// A posted question never waits: its answers are picked up once all of them have come, past
// events and past a request sent in between.
TEST_F(Connection, APostedQuestionIsCollectedOnceAllItsAnswersHaveCome) {
    // The two questions take id and id + 1, and the request further down takes id + 2.
    const std::int64_t id = connection.post({get("idle-active"), get("time-pos")});
    ASSERT_GT(id, 0);
    EXPECT_FALSE(connection.collect(id, 2));
    reply(QStringLiteral("{\"event\":\"idle\"}\n{\"request_id\":%1,\"error\":\"success\",\"data\":false}\n")
              .arg(id)
              .toUtf8());
    EXPECT_FALSE(connection.collect(id, 2));
    reply(QStringLiteral("{\"request_id\":%1,\"error\":\"property unavailable\"}\n"
                         "{\"request_id\":%2,\"error\":\"success\",\"data\":true}\n")
              .arg(id + 1)
              .arg(id + 2)
              .toUtf8());
    // Waiting for id + 2 reads past the reply to id + 1, which must be kept for collect.
    EXPECT_EQ(connection.request(get("pause"), 1000), QJsonValue(true));
    const auto answers = connection.collect(id, 2);
    ASSERT_TRUE(answers);
    EXPECT_EQ((*answers)[0], QJsonValue(false));
    // A property that is unavailable counts as answered: the collection succeeds with an empty
    // entry in its place.
    EXPECT_FALSE((*answers)[1]);
    // Another post forgets the first.
    const std::int64_t next = connection.post({get("pause")});
    EXPECT_GT(next, id + 2);
    EXPECT_FALSE(connection.collect(id, 2));
}

TEST(MpvConnectionText, InvalidUtf8BecomesReplacementCharacters) {
    EXPECT_EQ(player::cleanUtf8("gr\xC3\xBC\xC3\x9F"), QByteArray("gr\xC3\xBC\xC3\x9F"));
    // The literals are split because a "b" straight after \xFF would be read as a further hex
    // digit. FF occurs nowhere in UTF-8 and the final C3 lacks its second byte; each becomes one
    // EF BF BD.
    EXPECT_EQ(player::cleanUtf8("a\xFF"
                                "b\xC3"),
              QByteArray("a\xEF\xBF\xBD"
                         "b\xEF\xBF\xBD"));
}
