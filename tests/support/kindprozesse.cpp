/*
 * Finds this process's direct children by name and tells whether a process has ended, both from
 * the stat entries that Linux keeps under /proc.
 */
#include "tests/support/kindprozesse.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <unistd.h>

namespace testhilfen {

namespace {

// Name, state and parent from /proc/<pid>/stat: "pid (name) state ppid ...".
bool lies_stat(pid_t pid, QByteArray& name, char& zustand, pid_t& eltern) {
    QFile datei(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!datei.open(QIODevice::ReadOnly)) return false;
    const QByteArray zeile = datei.readAll();
    // The name may itself hold brackets or spaces, so it ends at the last one: "42 (a) b) S 7 1"
    // gives name "a) b", state S and parent 7.
    const qsizetype auf = zeile.indexOf('('), zu = zeile.lastIndexOf(')');
    if (auf < 0 || zu < auf || zu + 4 > zeile.size()) return false;
    name = zeile.mid(auf + 1, zu - auf - 1);
    zustand = zeile[zu + 2];
    const QList<QByteArray> rest = zeile.mid(zu + 4).split(' ');
    eltern = rest.isEmpty() ? 0 : rest[0].toInt();
    return true;
}

} // namespace

std::vector<pid_t> Kindprozesse(const char* name) {
    std::vector<pid_t> gefunden;
    for (const QString& eintrag : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool zahl = false;
        const pid_t pid = eintrag.toInt(&zahl);
        QByteArray n;
        char zustand = 0;
        pid_t eltern = 0;
        // The kernel cuts this name to 15 characters, so a longer one never matches.
        if (zahl && lies_stat(pid, n, zustand, eltern) && eltern == ::getpid() && n == name) gefunden.push_back(pid);
    }
    return gefunden;
}

bool beendet(pid_t pid) {
    QByteArray name;
    char zustand = 0;
    pid_t eltern = 0;
    // A child that has exited but was not yet waited for keeps its entry as a zombie, Z, so an
    // existing entry alone does not mean it runs.
    return !lies_stat(pid, name, zustand, eltern) || zustand == 'Z' || zustand == 'X';
}

} // namespace testhilfen
