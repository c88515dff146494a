#pragma once

#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <algorithm>
#include <map>
#include <vector>

// An http server on the loopback interface. Every GET is answered with the status and body set
// for its path (404 for others) and the connection closed; a held path gets no answer at all.
class LoopbackServer {
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        // The announced size when it is not the body's.
        qint64 announced = -1;
    };

    LoopbackServer() {
        QObject::connect(&m_server, &QTcpServer::newConnection, [this] { Accept(); });
        m_server.listen(QHostAddress::LocalHost);
    }

    QString Url(const QString& path, const char* scheme = "http") const {
        return QStringLiteral("%1://127.0.0.1:%2%3").arg(QLatin1String(scheme)).arg(m_server.serverPort()).arg(path);
    }
    void Serve(const QString& path, int status, const QByteArray& body, qint64 announced = -1) {
        m_answers[path] = {status, body, announced};
    }
    void Hold(const QString& path) { m_held.push_back(path); }

    int requests = 0;
    int closed = 0;

private:
    void Accept() {
        while (QTcpSocket* socket = m_server.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Read(socket); });
            QObject::connect(socket, &QTcpSocket::disconnected, socket, [this, socket] {
                ++closed;
                socket->deleteLater();
            });
        }
    }
    void Read(QTcpSocket* socket) {
        QByteArray& buffer = m_buffers[socket];
        buffer += socket->readAll();
        if (!buffer.contains("\r\n\r\n")) return;
        ++requests;
        const QString path = QString::fromLatin1(buffer.split(' ').value(1));
        m_buffers.erase(socket);
        if (std::find(m_held.begin(), m_held.end(), path) != m_held.end()) return;
        const auto found = m_answers.find(path);
        const Answer answer = found != m_answers.end() ? found->second : Answer{404, "not here"};
        const qint64 length = answer.announced >= 0 ? answer.announced : answer.body.size();
        socket->write(QStringLiteral("HTTP/1.1 %1 X\r\nContent-Length: %2\r\nConnection: close\r\n\r\n")
                          .arg(answer.status)
                          .arg(length)
                          .toLatin1() +
                      answer.body);
        // A body shorter than announced keeps the connection open, as a slow server would.
        if (length <= answer.body.size()) socket->disconnectFromHost();
    }

    QTcpServer m_server;
    std::map<QString, Answer> m_answers;
    std::map<QTcpSocket*, QByteArray> m_buffers;
    std::vector<QString> m_held;
};
