/*
 * Saves and restores the files of a folder and runs a program that a preloaded library kills at a
 * chosen step. A test can take the state with Inhalt, put it back with stelle_her before each run,
 * and raise the step given to laufe_bis until the program ends by itself. Files are keyed by their
 * path below the folder.
 */
#include "tests/support/abbruch.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace abbruch {

namespace {

// The whole list is gathered first, so that stelle_her does not delete files while the iterator is
// still walking the folder.
QStringList Dateien(const QString& ordner) {
    QStringList d;
    QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) d << it.next();
    return d;
}

// With the slash in place, cutting off the base leaves a relative path: "/t/x/sub/a" without
// "/t/x/" is "sub/a".
QString mit_Schraegstrich(const QString& ordner) {
    return ordner.endsWith(QLatin1Char('/')) ? ordner : ordner + QLatin1Char('/');
}

} // namespace

Bytes Inhalt(const QString& ordner) {
    const QString basis = mit_Schraegstrich(ordner);
    Bytes b;
    for (const QString& pfad : Dateien(basis)) {
        QFile f(pfad);
        // A file that cannot be opened is left out of the result.
        if (f.open(QIODevice::ReadOnly)) b[pfad.mid(basis.size())] = f.readAll();
    }
    return b;
}

void stelle_her(const QString& ordner, const Bytes& b) {
    const QString basis = mit_Schraegstrich(ordner);
    // Removing everything first also gets rid of files that b does not contain.
    for (const QString& pfad : Dateien(basis)) QFile::remove(pfad);
    for (const auto& [name, bytes] : b) {
        QDir().mkpath(QFileInfo(basis + name).absolutePath());
        QFile f(basis + name);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    }
}

bool laufe_bis(const QString& bibliothek, const QString& programm, const QStringList& argumente, const QString& ordner,
               long schritt, int& code) {
    QProcess p;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert(QStringLiteral("LD_PRELOAD"), bibliothek);
    // The address sanitizer wants its runtime first among the libraries. The preloaded one only
    // passes the file calls on (to the sanitizer's own, which come next), so it may go first.
    const QString asan = umgebung.value(QStringLiteral("ASAN_OPTIONS"));
    umgebung.insert(QStringLiteral("ASAN_OPTIONS"), asan + (asan.isEmpty() ? QString() : QStringLiteral(":")) +
                                                        QStringLiteral("verify_asan_link_order=0"));
    umgebung.insert(QStringLiteral("SORAVEL_TOD_ORDNER"), QDir::cleanPath(ordner));
    umgebung.insert(QStringLiteral("SORAVEL_TOD_SCHRITT"), QString::number(schritt));
    p.setProcessEnvironment(umgebung);
    p.start(programm, argumente);
    // Also false when the program could not be started, so that case gives -1 as well.
    if (!p.waitForFinished(60000)) {
        p.kill();
        // Waits for the killed process to be gone before p is destroyed.
        p.waitForFinished();
        code = -1;
        return false;
    }
    code = p.exitCode();
    // Qt reports death by a signal as CrashExit; the exit code means something after a normal
    // exit.
    return p.exitStatus() == QProcess::CrashExit;
}

} // namespace abbruch
