#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

// Where the benchmarks write: a memory file system keeps the disk out of a time, a folder on the
// disk puts it in, as the user's database folder has it.
namespace bench_ordner {

// A new folder on a memory file system (/dev/shm) where there is one, else in the temporary folder.
std::unique_ptr<QTemporaryDir> im_Speicher();
// A new folder on a disk, never on a memory file system: in /var/tmp or the temporary folder,
// whichever lies on a disk (the temporary folder with a note on stderr when neither does).
std::unique_ptr<QTemporaryDir> auf_Platte();
// Waits until everything written to the file system of the path is on the disk (syncfs), so that
// what one measurement left in the page cache does not burden the next.
bool synchronisiere(const QString& pfad);

} // namespace bench_ordner
