/*
 * Reads text held whole in memory, by lines or by fields, and collects output lines in memory
 * until they are written in one go. The readers share one position: nextLine and nextField cut a
 * piece out of data_, step over its delimiter and move pos_, and the public calls decode or
 * convert that piece. A failed read leaves failed_ set until the reader is opened or closed again.
 * Written lines end with CR LF, and the blanks printNumber puts round a number are ones
 * readInteger skips.
 */
#include "platform/runtime/linefile.h"

#include "platform/runtime/cp1252.h"
#include "platform/runtime/files.h"
#include "platform/runtime/val.h"

#include <QFile>

#include <charconv>
#include <cmath>
#include <cstring>

namespace rt {
namespace {

// Steps over one line end: CR LF, a lone CR or a lone LF.
inline void skipLineEnd(const char*& p, const char* end) {
    if (p < end && *p == '\r') {
        ++p;
        if (p < end && *p == '\n') ++p;
    } else if (p < end && *p == '\n') {
        ++p;
    }
}

// The first CR or LF at or after p, or end. Eight bytes are tested at a time: a byte equals
// CR or LF exactly when its XOR with that character is zero.
inline const char* findLineEnd(const char* p, const char* end) {
    // The subtraction borrows only from a byte that is zero or lies above one, so the masked
    // result is nonzero exactly when some byte of the word matched: a CR gives 0x0D ^ 0x0D = 0,
    // then 0 - 1 = 0xFF, which leaves 0x80. The word test tells only that there is a match; the
    // byte loop below finds where, and also takes the last bytes, fewer than eight.
    constexpr std::uint64_t ones = 0x0101010101010101ULL, highs = 0x8080808080808080ULL;
    constexpr std::uint64_t cr = 0x0D * ones, lf = 0x0A * ones;
    while (end - p >= 8) {
        std::uint64_t w;
        // Copied because p need not be aligned for a 64-bit read.
        std::memcpy(&w, p, 8);
        const std::uint64_t a = w ^ cr, b = w ^ lf;
        if (((a - ones) & ~a & highs) | ((b - ones) & ~b & highs)) break;
        p += 8;
    }
    while (p < end && *p != '\r' && *p != '\n') ++p;
    return p;
}

} // namespace

bool LineReader::open(const QString& path) {
    // Resets failed_ as well, so a failure below is marked after this call.
    close();
    path_ = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        failed_ = true;
        return false;
    }
    data_ = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        data_.clear();
        failed_ = true;
        return false;
    }
    open_ = true;
    return true;
}

void LineReader::openBytes(QByteArray bytes, const QString& path) {
    close();
    data_ = std::move(bytes);
    path_ = path;
    open_ = true;
}

void LineReader::close() {
    data_.clear();
    pos_ = 0;
    open_ = false;
    failed_ = false;
}

// The view points into data_ and holds only until the reader is closed or opened again; the
// readers decode it at once.
std::string_view LineReader::nextLine() {
    if (failed_ || !open_ || atEnd()) {
        failed_ = true;
        return {};
    }
    const char* begin = data_.constData() + pos_;
    const char* end = data_.constData() + data_.size();
    const char* p = findLineEnd(begin, end);
    if (p - begin > MaxLineLength) {
        failed_ = true;
        return {};
    }
    const std::string_view line(begin, static_cast<std::size_t>(p - begin));
    skipLineEnd(p, end);
    pos_ = p - data_.constData();
    return line;
}

// Cuts out one field as a view into data_. From the line [ "a,b" x,7] the first call gives a,b and
// the second 7. Blanks after an unquoted field stay in it, and a quote left open ends at the line
// end. A comma right before the line end leaves one more field, an empty one, whose read consumes
// that line end.
std::string_view LineReader::nextField() {
    if (failed_ || !open_ || atEnd()) {
        failed_ = true;
        return {};
    }
    const char* base = data_.constData();
    const char* end = base + data_.size();
    const char* p = base + pos_;
    while (p < end && (*p == ' ' || *p == '\t')) ++p;
    std::string_view field;
    if (p < end && *p == '"') {
        const char* start = ++p;
        while (p < end && *p != '"' && *p != '\r' && *p != '\n') ++p;
        field = std::string_view(start, static_cast<std::size_t>(p - start));
        if (p < end && *p == '"') ++p;
        // Whatever follows the closing quote up to the delimiter is not part of the field.
        while (p < end && *p != ',' && *p != '\r' && *p != '\n') ++p;
    } else {
        const char* start = p;
        while (p < end && *p != ',' && *p != '\r' && *p != '\n') ++p;
        field = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    if (field.size() > static_cast<std::size_t>(MaxLineLength)) {
        failed_ = true;
        return {};
    }
    if (p < end && *p == ',') {
        ++p;
    } else {
        skipLineEnd(p, end);
    }
    pos_ = p - base;
    return field;
}

QString LineReader::readLine() {
    const std::string_view line = nextLine();
    return cp1252::decode(line.data(), static_cast<qsizetype>(line.size()));
}

QString LineReader::readField() { return readField(cp1252::table()); }

QString LineReader::readField(const cp1252::Table& bytes) {
    const std::string_view field = nextField();
    return cp1252::decode(field.data(), static_cast<qsizetype>(field.size()), bytes);
}

// Unlike readInteger, this does not fail the reader when the field holds no number.
double LineReader::readVal() { return Val(nextField()); }

// Looks ahead without moving pos_; also true when nothing is left at all.
bool LineReader::onlyBlankLinesLeft() const {
    for (qsizetype i = pos_; i < data_.size(); ++i) {
        const char c = data_[i];
        if (c != '\r' && c != '\n' && c != ' ' && c != '\t') return false;
    }
    return true;
}

std::int64_t LineReader::readInteger(std::int64_t min, std::int64_t max) {
    // The numbers this program writes, " 12 ", "-5 " or "7", are read in one pass over the
    // line; any other field takes the general way below with the same answer.
    if (!failed_ && open_ && !atEnd()) {
        const char* const base = data_.constData();
        const char* const end = base + data_.size();
        const char* p = base + pos_;
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        bool negative = false;
        if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
        const char* const first = p;
        // At most 18 digits are taken, which keeps acc below 10^18 and so within 64 bits. A 19th
        // digit then stands where a delimiter must, and the general way takes over.
        std::int64_t acc = 0;
        while (p < end && p - first < 18 && static_cast<unsigned char>(*p - '0') < 10) acc = acc * 10 + (*p++ - '0');
        const auto digits = p - first;
        while (p < end && (*p == ' ' || *p == '\t')) ++p;
        // Until this test passes pos_ is untouched, so a quoted field, a fraction or a lone sign
        // is read again from its start by nextField below.
        if (digits > 0 && (p == end || *p == '\r' || *p == '\n' || *p == ',')) {
            if (p < end && *p == ',') {
                ++p;
            } else {
                skipLineEnd(p, end);
            }
            pos_ = p - base;
            std::int64_t value = negative ? -acc : acc;
            bool outside;
            if (digits <= 15) {
                // Below 2^53 the number is exact as a double and compares with any bound as
                // the general way compares it.
                outside = value < min || value > max;
            } else {
                // From 16 digits on, the value goes through a double as in the general way, so
                // that both give the same number: 9007199254740993 becomes 9007199254740992.
                const double rounded = static_cast<double>(value);
                outside = rounded < static_cast<double>(min) || rounded > static_cast<double>(max);
                value = static_cast<std::int64_t>(rounded);
            }
            if (outside) {
                failed_ = true;
                return 0;
            }
            return value;
        }
    }
    const std::string_view field = nextField();
    if (failed_) return 0;
    double value = 0;
    // An empty field reads as 0 for Val, but a number the program wrote is never empty.
    bool blank = true;
    for (const char c : field) {
        if (c != ' ' && c != '\t') {
            blank = false;
            break;
        }
    }
    if (blank || !parseNumber(field, value)) {
        failed_ = true;
        return 0;
    }
    // In the default rounding mode 2.5 gives 2 and 3.5 gives 4. The range is tested after
    // rounding, so 10.4 passes a max of 10.
    const double rounded = std::nearbyint(value);
    if (rounded < static_cast<double>(min) || rounded > static_cast<double>(max)) {
        failed_ = true;
        return 0;
    }
    return static_cast<std::int64_t>(rounded);
}

void LineWriter::printLine(QStringView text) {
    const qsizetype start = data_.size();
    // Windows-1252 needs one byte for a character, and two more hold the CR LF. The pointer into
    // data_ is taken after the resize, which may move the bytes.
    data_.resize(start + text.size() + 2);
    char* const end = cp1252::encodeTo(text, data_.data() + start, true);
    end[0] = '\r';
    end[1] = '\n';
}

void LineWriter::append(const char* bytes, qsizetype size) {
    const qsizetype start = data_.size();
    data_.resize(start + size);
    std::memcpy(data_.data() + start, bytes, static_cast<std::size_t>(size));
}

void LineWriter::printNumber(std::int64_t value) {
    char buffer[32];
    char* p = buffer;
    // The blank stands in the place of the sign: 12 becomes " 12 " and -5 becomes "-5 ", each
    // followed by CR LF.
    if (value >= 0) *p++ = ' ';
    p = std::to_chars(p, buffer + 24, value).ptr; // 20 digits and a sign fit
    std::memcpy(p, " \r\n", 3);
    append(buffer, p + 3 - buffer);
}

void LineWriter::printDigits(std::int64_t value) {
    char buffer[32];
    char* p = std::to_chars(buffer, buffer + 24, value).ptr;
    std::memcpy(p, "\r\n", 2);
    append(buffer, p + 2 - buffer);
}

bool LineWriter::writeTo(const QString& path) const { return writeFileSafely(path, data_); }

} // namespace rt
