#include "platform/shell/fileoperation.h"

#include "platform/forms/msgbox.h"
#include "platform/runtime/files.h"
#include "platform/shell/fileopdialogs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace shell {
namespace {

// How an item ended: done, skipped by the user's answer, or the end of the whole operation.
enum class Go { On, Skip, Stop };

QString withoutTrailingSlash(QString path) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    return path;
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

bool hasWildcard(const QString& name) { return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')); }

// A dangling link is present too: it occupies its name.
bool present(const QFileInfo& info) { return info.exists() || info.isSymLink(); }

// What one look at a path tells the operation (one lstat, and a stat behind a link): whether a
// name is there (a dangling link occupies its name too), whether it is a folder (never through a
// link), and the size and the place of what it names.
struct Look {
    bool present = false;
    bool folder = false;
    qint64 size = 0;
    dev_t device = 0;
    ino_t inode = 0;

    // Both name the same file or folder.
    bool samePlace(const Look& other) const { return inode != 0 && device == other.device && inode == other.inode; }
};

Look look(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat info {};
    if (::lstat(name.constData(), &info) != 0) return {};
    Look l;
    l.present = true;
    l.folder = S_ISDIR(info.st_mode);
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0) return l;
    l.size = info.st_size;
    l.device = info.st_dev;
    l.inode = info.st_ino;
    return l;
}

qint64 sizeOf(const QString& path, const Look& l) {
    if (!l.folder) return l.size;
    qint64 sum = 0;
    QDirIterator it(path, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        sum += it.fileInfo().size();
    }
    return sum;
}

bool samePlace(const QString& a, const QString& b) { return look(a).samePlace(look(b)); }

bool keepModificationTime(const QString& source, const QString& target) {
    struct stat info {};
    if (::stat(QFile::encodeName(source).constData(), &info) != 0) return false;
    const timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
    return ::utimensat(AT_FDCWD, QFile::encodeName(target).constData(), times, 0) == 0;
}

int lastError() { return errno != 0 ? errno : EIO; }

class Runner {
public:
    explicit Runner(const FileOperation& operation)
        : op_(operation), dialogs_(fileOperationDialogs()), silent_(operation.flags & FOF_SILENT),
          confirm_(!(operation.flags & FOF_NOCONFIRMATION)) {}

    FileOperationResult run() {
        if (op_.from.isEmpty()) return {EINVAL, false};
        switch (op_.function) {
        case FO_COPY: transferAll(false); break;
        case FO_MOVE: transferAll(true); break;
        case FO_DELETE: removeAll(); break;
        case FO_RENAME: renameAll(); break;
        default: return {EINVAL, false};
        }
        return {error_, aborted_, errorShown_};
    }

private:
    struct Source {
        QString path;
        Look look; // looked at once, when the operation began
        bool fromPattern;
    };
    struct Item {
        QString source;
        Look from;
        QString target;
        std::optional<Look> to; // where the target was looked at already
    };

    bool flag(int f) const { return op_.flags & f; }

    QString verb() const {
        switch (op_.function) {
        case FO_MOVE: return QStringLiteral("verschoben");
        case FO_DELETE: return QStringLiteral("gelöscht");
        case FO_RENAME: return QStringLiteral("umbenannt");
        }
        return QStringLiteral("kopiert");
    }

    QString title() const {
        if (flag(FOF_SIMPLEPROGRESS) && !op_.progressTitle.isEmpty()) return op_.progressTitle;
        switch (op_.function) {
        case FO_MOVE: return QStringLiteral("Verschieben");
        case FO_DELETE: return QStringLiteral("Löschen");
        case FO_RENAME: return QStringLiteral("Umbenennen");
        }
        return QStringLiteral("Kopieren");
    }

    QString cannot(const QString& path, const QString& why) const {
        return QStringLiteral("\"%1\" kann nicht %2 werden:\r%3").arg(path, verb(), why);
    }

    Go fail(int error, const QString& text) {
        error_ = error;
        // A silent operation that asks nothing shows nothing at all.
        if (!silent_ || confirm_) {
            forms::MsgBox(text, forms::vbOKOnly | forms::vbCritical, QStringLiteral("Fehler beim ") + title());
            errorShown_ = true;
        }
        return Go::Stop;
    }

    // Within a job, silent or not, every step goes into the job's display; the progress window is
    // the operation's own only outside a job, and only between its begin and its end.
    bool step(const QString& from, const QString& to) {
        const bool goOn = op_.job ? op_.job->progress(from, to, done_, total_)
                                  : !ownWindow() || dialogs_->progress(from, to, done_, total_);
        if (goOn) return true;
        aborted_ = true;
        return false;
    }

    bool ownWindow() const { return dialogs_ && !silent_ && !op_.job; }
    void beginProgress() {
        if (ownWindow()) dialogs_->beginProgress(op_.owner, title(), !flag(FOF_SIMPLEPROGRESS));
    }
    void endProgress() {
        if (ownWindow()) dialogs_->endProgress();
    }

    Go refused(Answer answer) {
        aborted_ = true;
        return answer == Answer::Cancel ? Go::Stop : Go::Skip;
    }

    // False when a source without pattern is missing (reported).
    bool expand(const QString& pattern, QList<Source>& out) {
        const QString path = withoutTrailingSlash(pattern);
        const QFileInfo info(path);
        if (hasWildcard(info.fileName())) {
            QDir::Filters filters = QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
            if (!flag(FOF_FILESONLY)) filters |= QDir::Dirs;
            const QFileInfoList matches =
                QDir(info.path()).entryInfoList({info.fileName()}, filters, QDir::Name | QDir::IgnoreCase);
            for (const QFileInfo& match : matches) out.append({match.filePath(), look(match.filePath()), true});
            return true;
        }
        const Look l = look(path);
        if (!l.present) {
            fail(ENOENT, cannot(path, QStringLiteral("Die Datei oder der Ordner wurde nicht gefunden.")));
            return false;
        }
        out.append({path, l, false});
        return true;
    }

    void transferAll(bool move) {
        const bool paired = flag(FOF_MULTIDESTFILES);
        if (op_.to.isEmpty() || (paired && op_.to.size() != op_.from.size())) {
            fail(EINVAL, QStringLiteral("Die Ziele passen nicht zu den Quellen."));
            return;
        }
        QList<Item> plan;
        QList<Source> all;
        for (qsizetype i = 0; i < op_.from.size(); ++i) {
            QList<Source> sources;
            if (!expand(op_.from[i], sources)) return;
            if (!paired) {
                all += sources;
                continue;
            }
            const QString& destination = op_.to[i];
            const bool folder = destination.endsWith(QLatin1Char('/')) || sources.size() != 1 ||
                                (!sources.isEmpty() && sources.first().fromPattern);
            for (const Source& s : sources)
                plan.append(
                    {s.path, s.look,
                     folder ? joined(destination, QFileInfo(s.path).fileName()) : withoutTrailingSlash(destination),
                     std::nullopt});
        }
        if (!paired) {
            const QString& destination = op_.to.first();
            bool folder = all.size() != 1 || all.first().fromPattern || destination.endsWith(QLatin1Char('/'));
            // A single target is looked at once: whether it is a folder, and what lies there.
            std::optional<Look> target;
            if (!folder) {
                target = look(withoutTrailingSlash(destination));
                folder = target->folder;
            }
            for (const Source& s : all)
                plan.append(
                    {s.path, s.look,
                     folder ? joined(destination, QFileInfo(s.path).fileName()) : withoutTrailingSlash(destination),
                     folder ? std::nullopt : target});
        }
        for (const Item& item : plan) total_ += sizeOf(item.source, item.from);
        beginProgress();
        for (const Item& item : plan)
            if (transfer(item.source, item.from, item.target, move, item.to) == Go::Stop) break;
        endProgress();
    }

    Go transfer(const QString& source, const Look& from, QString target, bool move,
                const std::optional<Look>& known = std::nullopt) {
        if (!step(source, target)) return Go::Stop;
        Look to = known ? *known : look(target);
        // Only a target that is there can be the source itself.
        if (to.present && from.samePlace(to)) {
            if (move || !flag(FOF_RENAMEONCOLLISION))
                return fail(EINVAL, cannot(source, QStringLiteral("Quelle und Ziel sind identisch.")));
            target = collisionTarget(target);
            to = look(target);
        }
        if (from.folder &&
            QFileInfo(target).absoluteFilePath().startsWith(QFileInfo(source).absoluteFilePath() + QLatin1Char('/')))
            return fail(EINVAL, cannot(source, QStringLiteral("Der Zielordner liegt im Quellordner.")));
        // A file copied to a free name finds out whether its folder is there when it is made beside
        // the target; everything else makes sure of the folder first.
        Go go = Go::On;
        if (to.present || from.folder || move) go = ensureFolder(QFileInfo(target).absolutePath());
        if (go != Go::On) return go;

        bool replace = false;
        if (to.present) {
            if (flag(FOF_RENAMEONCOLLISION)) {
                target = collisionTarget(target);
            } else if (from.folder && to.folder) {
                return mergeFolder(source, target, move);
            } else if (from.folder || to.folder) {
                return fail(EEXIST, cannot(source, QStringLiteral("\"%1\" ist bereits vorhanden.").arg(target)));
            } else {
                go = askReplace(target, source);
                if (go != Go::On) return go;
                replace = true;
            }
        }
        const qint64 size = sizeOf(source, from);
        if (move) {
            errno = 0;
            const bool renamed =
                replace ? ::rename(QFile::encodeName(source).constData(), QFile::encodeName(target).constData()) == 0
                        : rt::renameNoReplace(source, target);
            if (renamed) {
                done_ += size;
                return Go::On;
            }
            if (errno != EXDEV) return fail(lastError(), cannot(source, qt_error_string(lastError())));
        }
        go = from.folder ? copyFolder(source, target) : copyFile(source, target);
        if (go != Go::On || !move) return go;
        // Only a complete copy lets the source go.
        errno = 0;
        if (!(from.folder ? QDir(source).removeRecursively() : QFile::remove(source)))
            return fail(lastError(), cannot(source, QStringLiteral("Die Kopie ist vollständig, die Quelle "
                                                                   "konnte aber nicht gelöscht werden.")));
        return Go::On;
    }

    // Both are folders: the source's items go into the existing target one by one.
    Go mergeFolder(const QString& source, const QString& target, bool move) {
        const QFileInfoList items =
            QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& item : items)
            if (transfer(item.filePath(), look(item.filePath()), joined(target, item.fileName()), move) == Go::Stop)
                return Go::Stop;
        // A folder that still holds skipped items stays.
        if (move) QDir().rmdir(source);
        return Go::On;
    }

    Go copyFolder(const QString& source, const QString& target) {
        errno = 0;
        if (!QDir().mkdir(target))
            return fail(lastError(),
                        cannot(source, QStringLiteral("Der Ordner \"%1\" kann nicht erstellt werden.").arg(target)));
        const QFileInfoList items =
            QDir(source).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        for (const QFileInfo& item : items) {
            const Go go = transfer(item.filePath(), look(item.filePath()), joined(target, item.fileName()), false);
            if (go != Go::On) return go == Go::Skip ? Go::Stop : go;
        }
        keepModificationTime(source, target);
        return Go::On;
    }

    Go copyFile(const QString& source, const QString& target) {
        errno = 0;
        const int in = ::open(QFile::encodeName(source).constData(), O_RDONLY | O_CLOEXEC);
        if (in < 0) return fail(lastError(), cannot(source, qt_error_string(lastError())));
        const Go go = copyOpened(in, source, target);
        ::close(in);
        return go;
    }

    // Written beside the target, with the source's permissions and time, and renamed onto it when
    // complete. A move lets its sources go next: its copies, names included, are on the disk first.
    Go copyOpened(int in, const QString& source, const QString& target) {
        struct stat info {};
        errno = 0;
        if (::fstat(in, &info) != 0) return fail(lastError(), cannot(source, qt_error_string(lastError())));
        rt::PendingFile out(target, op_.function == FO_MOVE ? rt::Sync::Now : op_.sync);
        // A source that bears the temporary name of its own target would be emptied by it.
        if (QDir::cleanPath(QFileInfo(out.temporaryPath()).absoluteFilePath()) ==
            QDir::cleanPath(QFileInfo(source).absoluteFilePath()))
            return fail(EINVAL, cannot(source, QStringLiteral("Quelle und Ziel sind identisch.")));
        const int permissions = static_cast<int>(info.st_mode & 07777);
        errno = 0;
        int fd = out.begin(permissions);
        if (fd < 0 && errno == ENOENT) {
            // The target's folder is missing: it is made (or asked for) first.
            const Go go = ensureFolder(QFileInfo(target).absolutePath());
            if (go != Go::On) return go;
            errno = 0;
            fd = out.begin(permissions);
        }
        if (fd < 0) return fail(lastError(), cannot(source, qt_error_string(lastError())));
        const int copied = copyBytes(in, fd, info.st_size, source, target);
        if (copied == Cancelled) return Go::Stop;
        if (copied != 0) return fail(copied, cannot(source, QString::fromLocal8Bit(std::strerror(copied))));
        const timespec times[2] = {{0, UTIME_OMIT}, info.st_mtim};
        ::futimens(fd, times);
        errno = 0;
        if (!out.finish() || !out.putInPlace()) return fail(lastError(), cannot(source, qt_error_string(lastError())));
        return Go::On;
    }

    // The bytes of one file, in steps that report progress (rt::copyBytes). Answers 0, the error
    // number of a failed read or write, or Cancelled.
    static constexpr int Cancelled = rt::copyCancelled;
    int copyBytes(int from, int to, qint64 length, const QString& source, const QString& target) {
        return rt::copyBytes(from, to, length, [&](std::int64_t piece) {
            done_ += piece;
            return step(source, target);
        });
    }

    Go ensureFolder(const QString& folder) {
        struct stat info {};
        if (::stat(QFile::encodeName(folder).constData(), &info) == 0 && S_ISDIR(info.st_mode)) return Go::On;
        if (look(folder).present) return fail(ENOTDIR, QStringLiteral("\"%1\" ist kein Ordner.").arg(folder));
        if (confirm_ && !flag(FOF_NOCONFIRMMKDIR) && !createAll_) {
            const Answer answer = dialogs_ ? dialogs_->confirmCreateFolder(op_.owner, folder) : Answer::Yes;
            if (answer == Answer::No || answer == Answer::Cancel) return refused(answer);
            createAll_ = answer == Answer::YesToAll;
        }
        errno = 0;
        if (!QDir().mkpath(folder))
            return fail(lastError(), QStringLiteral("Der Ordner \"%1\" kann nicht erstellt werden.").arg(folder));
        return Go::On;
    }

    Go askReplace(const QString& target, const QString& source) {
        if (!confirm_ || replaceAll_) return Go::On;
        const Answer answer = dialogs_ ? dialogs_->confirmReplace(op_.owner, target, source) : Answer::No;
        if (answer == Answer::No || answer == Answer::Cancel) return refused(answer);
        replaceAll_ = answer == Answer::YesToAll;
        return Go::On;
    }

    void removeAll() {
        QList<Source> items;
        for (const QString& pattern : op_.from)
            if (!expand(pattern, items)) return;
        if (items.isEmpty()) return;
        const bool toTrash = flag(FOF_ALLOWUNDO);
        if (confirm_) {
            const QString how =
                toTrash ? QStringLiteral("in den Papierkorb verschoben") : QStringLiteral("endgültig gelöscht");
            const QString question =
                items.size() == 1 ? QStringLiteral("Soll \"%1\" wirklich %2 werden?").arg(items.first().path, how)
                                  : QStringLiteral("Sollen diese %1 Elemente wirklich %2 werden?")
                                        .arg(QString::number(items.size()), how);
            if (forms::MsgBox(question, forms::vbYesNo | forms::vbQuestion, QStringLiteral("Löschen bestätigen")) !=
                forms::vbYes) {
                aborted_ = true;
                return;
            }
        }
        total_ = items.size();
        beginProgress();
        for (const Source& item : items) {
            if (!step(item.path, {})) break;
            errno = 0;
            QString why;
            bool removed = false;
            if (toTrash) {
                // Never deleted for good when the trash cannot take it.
                QFile file(item.path);
                removed = file.moveToTrash();
                why = file.errorString();
            } else if (item.look.folder) {
                removed = QDir(item.path).removeRecursively();
                why = qt_error_string(lastError());
            } else {
                QFile file(item.path);
                removed = file.remove();
                why = file.errorString();
            }
            if (!removed) {
                fail(lastError(), cannot(item.path, why));
                break;
            }
            ++done_;
        }
        endProgress();
    }

    void renameAll() {
        if (op_.to.size() != op_.from.size()) {
            fail(EINVAL, QStringLiteral("Die Ziele passen nicht zu den Quellen."));
            return;
        }
        total_ = op_.from.size();
        beginProgress();
        for (qsizetype i = 0; i < op_.from.size(); ++i) {
            const QString source = withoutTrailingSlash(op_.from[i]);
            QString target = withoutTrailingSlash(op_.to[i]);
            if (!step(source, target)) break;
            if (!present(QFileInfo(source))) {
                fail(ENOENT, cannot(source, QStringLiteral("Die Datei oder der Ordner wurde nicht gefunden.")));
                break;
            }
            if (present(QFileInfo(target)) && !samePlace(source, target)) {
                if (!flag(FOF_RENAMEONCOLLISION)) {
                    fail(EEXIST, cannot(source, QStringLiteral("\"%1\" ist bereits vorhanden.").arg(target)));
                    break;
                }
                target = collisionTarget(target);
            }
            errno = 0;
            if (!samePlace(source, target) && !rt::renameNoReplace(source, target)) {
                fail(lastError(), cannot(source, qt_error_string(lastError())));
                break;
            }
            ++done_;
        }
        endProgress();
    }

    const FileOperation& op_;
    FileOperationDialogs* dialogs_;
    const bool silent_;
    const bool confirm_;
    int error_ = 0;
    bool aborted_ = false;
    bool errorShown_ = false;
    bool replaceAll_ = false;
    bool createAll_ = false;
    qint64 done_ = 0;
    qint64 total_ = 0;
};

} // namespace

FileOperationResult runFileOperation(const FileOperation& operation) { return Runner(operation).run(); }

QString collisionTarget(const QString& target) {
    const QFileInfo info(withoutTrailingSlash(target));
    const QString folder = info.path();
    const QString name = info.fileName();
    for (int n = 1;; ++n) {
        const QString candidate = joined(folder, n == 1 ? QStringLiteral("Kopie von ") + name
                                                        : QStringLiteral("Kopie (%1) von %2").arg(n).arg(name));
        if (!present(QFileInfo(candidate))) return candidate;
    }
}

} // namespace shell
