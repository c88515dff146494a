/*
 * Puts a real mpv behind the player interface, optionally behind a delaying script, and lets tests
 * wait for it and question it directly. The socket is found from the command lines of this
 * process's children, then asked over a separate connection, so the answers do not pass through
 * the player object under test.
 */
#include "tests/support/echter_player.h"

#include "platform/player/mpvconnection.h"
#include "tests/support/kindprozesse.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonArray>
#include <QStandardPaths>
#include <QThread>

namespace testhilfen {

Echter_Player::Echter_Player(int verzoegerung_ms, const QStringList& optionen) {
    const QString programm = QStandardPaths::findExecutable(QStringLiteral("mpv"));
    if (programm.isEmpty()) return;
    // Cuts the three letters of the name and keeps the slash: "/usr/bin/mpv" gives "/usr/bin/".
    ordner_pfad_ = programm.left(programm.size() - 3);
    if (verzoegerung_ms > 0) {
        skript_ordner_.emplace();
        const QString skript = skript_ordner_->datei(QStringLiteral("mpv"));
        // A delay of 1500 gives "sleep 1.5". exec keeps the process id, so the child that was
        // started is the one that becomes mpv, with its arguments unchanged.
        schreibe_Bytes(skript, QStringLiteral("#!/bin/sh\nsleep %1\nexec %2 \"$@\"\n")
                                   .arg(verzoegerung_ms / 1000.0)
                                   .arg(programm)
                                   .toUtf8());
        QFile::setPermissions(skript, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ordner_pfad_ = skript_ordner_->pfad();
    }
    mpv_.emplace(QStringList{QStringLiteral("--ao=null")} + optionen);
    vorher_ = player::setPlayer(&*mpv_);
}

Echter_Player::~Echter_Player() {
    if (mpv_) player::setPlayer(vorher_);
}

bool warte_bis(const std::function<bool()>& bedingung, int ms) {
    QElapsedTimer uhr;
    uhr.start();
    while (!bedingung()) {
        if (uhr.elapsed() >= ms) return false;
        // The player may need this thread's event loop to make progress, so a plain sleep could
        // wait for a condition that cannot come true.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(10);
    }
    return true;
}

QString Socket_von_mpv(const QString& klasse) {
    const QByteArray schalter = "--input-ipc-server=";
    QStringList sockets;
    for (const pid_t kind : Kindprozesse("mpv")) {
        // The kernel separates the arguments in cmdline with null bytes, so paths with spaces stay
        // whole.
        const QByteArray befehl = lies_Bytes(QStringLiteral("/proc/%1/cmdline").arg(kind));
        for (const QByteArray& argument : befehl.split('\0'))
            if (argument.startsWith(schalter)) sockets << QFile::decodeName(argument.mid(schalter.size()));
    }
    if (klasse.isEmpty()) return sockets.size() == 1 ? sockets.front() : QString();
    // The slash and dash bound the class name, so "Ab" does not match a socket named "/Abc-1".
    for (const QString& socket : sockets)
        if (socket.contains(QLatin1Char('/') + klasse + QLatin1Char('-'))) return socket;
    return {};
}

std::optional<QJsonValue> frage_mpv(const QString& socket, const QString& eigenschaft) {
    player::MpvConnection verbindung;
    if (!verbindung.connectTo(socket)) return std::nullopt;
    return verbindung.request(QJsonArray{QStringLiteral("get_property"), eigenschaft}, 5000);
}

} // namespace testhilfen
