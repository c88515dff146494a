#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

// Copies, moves, deletes and renames song files through the shell's file operation, so that the
// user sees its progress window and questions and deleted files can go to the trash. The caller
// sets the options, fills the source and destination lists and calls one operation; options
// and lists stay for the next operation. Each use creates its own object. Within a job that shows
// its progress (Arbeitsfortschritt), an operation reports into the job's display and opens no
// progress window of its own.
class CSHFileOp {
public:
    bool AllowUndo = false;         // a delete moves to the trash
    bool ConfirmMakeDir = true;     // ask before a missing destination folder is created
    bool ConfirmOperation = true;   // ask before a file is replaced or deleted
    QString CustomText;             // when not empty: the title of a progress window without names
    bool IncludeDirectories = true; // wildcards match folders too
    QWidget* ParentWnd = nullptr;   // owner of the progress window and the questions
    bool RenameOnCollision = false; // a copied or moved file gets a new name when the target exists
    bool SilentMode = false;        // no progress window
    // Copies without syncs of their own: the caller makes them durable with the rest of a batch
    // (rt::DurableBatch) before anything relies on them. A move syncs its copies all the same.
    bool ohne_Sync = false;

    // True when everything was done: no failure, nothing cancelled or refused by the user.
    bool MoveFiles();
    bool CopyFiles();
    bool DeleteFiles();
    bool RenameFiles();

    void ClearSourceFiles();
    void AddSourceFile(const QString& Pfad);
    void ClearDestFiles();
    // With one destination, it is the folder for all sources (or the target of a single
    // source); with several, each source goes to the destination at its place.
    void AddDestFile(const QString& Pfad);

    // An operation without sources shows this text and answers False; it never throws.
    static constexpr std::int32_t Fehler_keine_Quellen = static_cast<std::int32_t>(0x800403E8);
    static QString Fehlertext_keine_Quellen();

    // The last operation failed and showed its error to the user, so that a caller need not say it
    // once more.
    bool Fehler_gezeigt() const { return Fehler_gezeigt_; }

private:
    bool fuehre_aus(int Operation);

    bool Fehler_gezeigt_ = false;

    QStringList Quellen;
    QStringList Ziele;
};
