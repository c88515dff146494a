#pragma once

// The readers that take a path get the input as a file in a private folder of the run: under
// $TMPDIR when it is set (scripts/fuzz points it at a folder it removes), else in memory under
// /dev/shm, else under /tmp. The folder is removed when the run ends normally.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace fuzz {

class Ordner {
public:
    Ordner() {
        QString basis = qEnvironmentVariable("TMPDIR");
        if (basis.isEmpty()) {
            const QFileInfo shm(QStringLiteral("/dev/shm"));
            basis = shm.isDir() && shm.isWritable() ? shm.filePath() : QStringLiteral("/tmp");
        }
        QByteArray muster = QFile::encodeName(basis + QStringLiteral("/soravel-fuzz-XXXXXX"));
        if (!::mkdtemp(muster.data())) {
            std::perror("mkdtemp");
            std::abort();
        }
        pfad_ = QFile::decodeName(muster) + QLatin1Char('/');
    }
    ~Ordner() { QDir(pfad_).removeRecursively(); }
    Ordner(const Ordner&) = delete;
    Ordner& operator=(const Ordner&) = delete;

    // Ends with '/', as the database folders of the program do.
    const QString& pfad() const { return pfad_; }

    // Writes the bytes to the file name of the folder and answers its path. A file that cannot
    // be written is a fault of the machine, not of a reader: the run stops.
    QString schreibe(const QString& name, const std::uint8_t* data, std::size_t size) const {
        const QString datei = pfad_ + name;
        QFile f(datei);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(datei));
            std::abort();
        }
        return datei;
    }

private:
    QString pfad_;
};

inline const Ordner& ordner() {
    static const Ordner o;
    return o;
}

} // namespace fuzz
