#pragma once

#include "app/core/cshfileop.h"
#include "platform/runtime/files.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

// Song files brought into folders as one batch that a later save relies on (the songs of an
// intake, the copies of a dissolve). Each file is copied, or for a move given a second name where
// source and target lie on one file system (else copied), without a sync of its own; then the
// batch is made durable at once, with one syncfs for each file system, before anything names its
// files. The sources of a move stay where they are until the save that names the files instead is
// on the disk (entferne_Quellen), so that a crash at any moment leaves every song in a place that a
// database names or in its source.
class Stapel {
public:
    Stapel(QWidget* besitzer, bool bewegen);

    // The file operation of the copies, for their options (questions, name collisions).
    CSHFileOp& Kopie() { return op_; }
    // Notes a folder that files of the batch go into, before the first of them goes.
    void Ordner(const QString& ordner) { batch_.add(ordner); }
    // Brings quelle to ziel: a copy, or a second name of the same file for a move within one file
    // system. Answers what the file operation answered; the caller judges what arrived.
    bool bringe(const QString& quelle, const QString& ziel);
    // Brings quelle, open as datei, to ziel, a name the program owns until a save names its file (a song number
    // beyond the song count, made free before): a second name of the same file for a move within
    // one file system, else a copy written beside it and renamed onto it without a sync of its own
    // (rt::copyToNewFile). Answers 0 when the file arrived whole, else the error number of the call
    // that failed or rt::copyCancelled; nothing was said.
    int schreibe_neu(const rt::FileToRead& datei, const QString& quelle, const QString& ziel);
    // Waits until everything brought so far is on the disk; false when the disk reported an error.
    bool sichere() { return batch_.makeDurable(); }

    // Removes the sources of a move once a saved database names their files in the batch; answers
    // those that could not be removed. A removal needs no sync: a source that a crash brings back
    // is one copy more, never one less.
    static QStringList entferne_Quellen(const QStringList& quellen);

private:
    CSHFileOp op_;
    rt::DurableBatch batch_;
    bool bewegen_;
};
