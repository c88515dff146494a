#pragma once

#include "platform/runtime/cp1252.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <string_view>

namespace rt {

// Sequential reading of a text file in the manner of the original runtime. The whole file is
// read at open; lines end with CR LF, a lone CR or a lone LF; bytes are Windows-1252.
//
// Errors are sticky: reading past the end, a line longer than MaxLineLength, or a field that is
// not the number the caller asked for, marks the reader as failed, and every later read answers an
// empty text or 0. Callers read a whole record and check failed() once.
class LineReader {
public:
    // The longest line a reader takes, in bytes. The files read so are the program's own, and
    // every text it writes into them comes from a field of its windows, which takes at most 32767
    // characters, one byte each in the file (or from a tag, which is shorter). A longer line was
    // never written by it: the file is damaged. Taken as a text it would be laid out whole by
    // every control that shows it, again at each paint.
    static constexpr qsizetype MaxLineLength = 32767;

    // False when the file cannot be opened or read (the reader is then closed and failed).
    bool open(const QString& path);
    // Reads from bytes in memory instead of a file.
    void openBytes(QByteArray bytes, const QString& path = {});
    void close();

    bool isOpen() const { return open_; }
    bool atEnd() const { return pos_ >= data_.size(); }
    // Nothing but blank lines (and blanks) is left: the records of a file ended where it ends.
    bool onlyBlankLinesLeft() const;
    bool failed() const { return failed_; }
    void fail() { failed_ = true; }
    const QString& path() const { return path_; }

    // The whole line up to its end, nothing removed.
    QString readLine();
    // One input field: leading blanks skipped; a field that begins with a double quote runs to
    // the next double quote; otherwise it ends at a comma or at the line end. The comma or the
    // line end after the field is consumed.
    QString readField();
    // The same field decoded by the given table, which lets some bytes stand for other
    // characters.
    QString readField(const cp1252::Table& bytes);
    // One input field taken as a number and rounded halves to even; a field that is not a
    // number (an empty one included), or a value outside [min, max], fails the reader.
    std::int64_t readInteger(std::int64_t min, std::int64_t max);
    // One input field taken as Val takes a text (its leading number; 0 without one).
    double readVal();

private:
    std::string_view nextLine();
    std::string_view nextField();

    QByteArray data_;
    qsizetype pos_ = 0;
    bool open_ = false;
    bool failed_ = false;
    QString path_;
};

// Sequential writing: everything is collected in memory and written by writeTo().
class LineWriter {
public:
    // A plain text line. Line breaks inside the text would split the record, so every CR and
    // LF becomes a blank.
    void printLine(QStringView text);
    // A number as the print statement writes it: " 12 " or "-5 ".
    void printNumber(std::int64_t value);
    // A number as bare digits ("-7", "12").
    void printDigits(std::int64_t value);

    const QByteArray& bytes() const { return data_; }
    void reserve(qsizetype size) { data_.reserve(size); }

    // Writes everything to the file through the safe writer (writeFileSafely): the old file
    // stays whole until the new one is complete on the disk. False on any error.
    bool writeTo(const QString& path) const;

private:
    void append(const char* bytes, qsizetype size);

    QByteArray data_;
};

} // namespace rt
