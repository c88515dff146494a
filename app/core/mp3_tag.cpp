#include "app/core/mp3_tag.h"

#include "app/core/werkzeuge.h"
#include "platform/runtime/cp1252.h"
#include "platform/runtime/val.h"

#include <QFile>
#include <QStringEncoder>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace MP3_Tag {

namespace {

constexpr std::int64_t Taglaenge = 128;
// Frames are looked for at the offsets 0..4999; the Xing frame count of a frame ends 48 bytes
// after its start.
constexpr std::int64_t Suchbereich = 5000;
constexpr std::int64_t Kopfbereich = Suchbereich - 1 + 48;

// The bytes of a file that the readers look at. Only the bytes read are looked at, so the arrays
// are left uninitialised.
struct Dateiteile {
    std::int64_t Laenge = -1;
    std::array<unsigned char, Kopfbereich> Kopf;
    std::int64_t Kopf_Laenge = 0; // bytes of Kopf read: the whole file when it is shorter
    std::array<unsigned char, Taglaenge> Ende;
    bool Ende_gelesen = false; // false for a file shorter than a tag
};

// The path as QFile::encodeName gives it, encoded into a buffer on the stack; only a path too long
// for it is encoded on the heap. On Unix-like systems QFile::encodeName is Qt's locale encoding,
// which there is always UTF-8, converted with these flags (a lone surrogate becomes U+FFFD).
class Dateiname {
public:
    explicit Dateiname(const QString& pfad) {
        QStringEncoder kodierer(QStringEncoder::Utf8, QStringEncoder::Flag::Stateless);
        if (kodierer.requiredSpace(pfad.size()) < static_cast<qsizetype>(sizeof(puffer_))) {
            *kodierer.appendToBuffer(puffer_, pfad) = '\0';
            name_ = puffer_;
        } else {
            lang_ = QFile::encodeName(pfad);
            name_ = lang_.constData();
        }
    }
    const char* c_str() const { return name_; }

private:
    char puffer_[PATH_MAX];
    QByteArray lang_;
    const char* name_;
};

class Datei {
public:
    Datei(const QString& pfad, int modus) : fd_(::open(Dateiname(pfad).c_str(), modus | O_CLOEXEC)) {}
    ~Datei() {
        if (fd_ >= 0) ::close(fd_);
    }
    Datei(const Datei&) = delete;
    Datei& operator=(const Datei&) = delete;

    // The length of a regular file; -1 for anything else or when the file did not open.
    std::int64_t Laenge() const {
        struct stat st {};
        if (fd_ < 0 || ::fstat(fd_, &st) != 0 || !S_ISREG(st.st_mode)) return -1;
        return st.st_size;
    }

    bool lies(void* ziel, std::int64_t anzahl, std::int64_t position) const {
        return ganz(::pread, static_cast<unsigned char*>(ziel), anzahl, position);
    }
    bool schreib(const void* quelle, std::int64_t anzahl, std::int64_t position) const {
        return ganz(::pwrite, static_cast<const unsigned char*>(quelle), anzahl, position);
    }

    int fd() const { return fd_; }

private:
    // Repeats a partial read or write until all bytes are through.
    template <typename Aufruf, typename Zeiger>
    bool ganz(Aufruf aufruf, Zeiger puffer, std::int64_t anzahl, std::int64_t position) const {
        while (anzahl > 0) {
            const ssize_t n = aufruf(fd_, puffer, static_cast<std::size_t>(anzahl), position);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            puffer += n;
            anzahl -= n;
            position += n;
        }
        return true;
    }

    int fd_;
};

bool lies_Dateiteile(const QString& pfad, bool kopf, bool ende, Dateiteile& t) {
    // Opened without waiting, so that a pipe or device under the name cannot block the reader.
    const Datei datei(pfad, O_RDONLY | O_NONBLOCK);
    t.Laenge = datei.Laenge();
    if (t.Laenge < 0) return false;
    if (kopf) {
        t.Kopf_Laenge = std::min(t.Laenge, Kopfbereich);
        if (!datei.lies(t.Kopf.data(), t.Kopf_Laenge, 0)) return false;
    }
    if (ende && t.Laenge >= Taglaenge) {
        if (!datei.lies(t.Ende.data(), Taglaenge, t.Laenge - Taglaenge)) return false;
        t.Ende_gelesen = true;
    }
    return true;
}

// Bytes that a text field loses at its ends: NUL bytes, blanks and line breaks.
bool Fuellbyte(unsigned char c) { return c == 0 || c == ' ' || c == '\r' || c == '\n'; }

// The character of each byte of a text field: Windows-1252, with line breaks as blanks.
const cp1252::Table& Zeichen_der_Bytes() {
    static const cp1252::Table zeichen = [] {
        cp1252::Table z = cp1252::table();
        z['\r'] = z['\n'] = u' ';
        return z;
    }();
    return zeichen;
}

// A text field of the tag into ziel: NUL bytes removed wherever they stand, line breaks as blanks,
// then leading and trailing blanks removed. So the text runs from the first to the last byte that
// is no filler.
QString Tagtext(const unsigned char* feld, int breite) {
    const unsigned char* anfang = feld;
    const unsigned char* ende = feld + breite;
    while (anfang < ende && Fuellbyte(*anfang)) ++anfang;
    while (ende > anfang && Fuellbyte(ende[-1])) --ende;
    const qsizetype laenge = (ende - anfang) - std::count(anfang, ende, 0);

    QString ziel(laenge, Qt::Uninitialized);
    const cp1252::Table& zeichen_von = Zeichen_der_Bytes();
    QChar* zeichen = ziel.data();
    for (const unsigned char* p = anfang; p < ende; ++p) {
        if (*p != 0) *zeichen++ = QChar(zeichen_von[*p]);
    }
    return ziel;
}

std::optional<Tag> werte_Tag_aus(const Dateiteile& t) {
    const unsigned char* tag = t.Ende.data();
    if (!t.Ende_gelesen || std::memcmp(tag, "TAG", 3) != 0) return std::nullopt;
    return Tag{Tagtext(tag + 3, 30), Tagtext(tag + 33, 30), Tagtext(tag + 63, 30),
               Tagtext(tag + 93, 4), Tagtext(tag + 97, 30), tag[127]};
}

std::uint32_t Zahl_32(const unsigned char* b) {
    return (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
}

std::optional<Spielzeit> werte_Header_aus(const Dateiteile& t) {
    if (t.Laenge <= 255) return std::nullopt;
    const unsigned char* kopf = t.Kopf.data();
    // A frame needs its four header bytes inside the file.
    const std::int64_t letzter = std::min<std::int64_t>(Suchbereich - 1, t.Kopf_Laenge - 4);
    std::int64_t p = 0;
    for (;; ++p) {
        if (p > letzter) return std::nullopt;
        const void* ff = std::memchr(kopf + p, 0xFF, static_cast<std::size_t>(letzter - p + 1));
        if (!ff) return std::nullopt;
        p = static_cast<const unsigned char*>(ff) - kopf;
        if (kopf[p + 1] == 0xFA || kopf[p + 1] == 0xFB) break;
    }

    static const int Abtastraten[4] = {44100, 48000, 32000, 0};
    static const int Bitraten[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    const int Abtastrate = Abtastraten[(kopf[p + 2] >> 2) & 3];

    std::int64_t Bitrate;
    if (p + 48 <= t.Kopf_Laenge && std::memcmp(kopf + p + 36, "Xing", 4) == 0) {
        const std::uint32_t Rahmen = Zahl_32(kopf + p + 44);
        // Without frames there is nothing to divide by: the file has no playing time.
        if (Rahmen == 0) return std::nullopt;
        const std::int64_t a = rt::CLng64(Abtastrate / 1000.0 * static_cast<double>(t.Laenge));
        const std::int64_t b = rt::CLng64(static_cast<double>(a) / Rahmen);
        Bitrate = rt::CLng64(static_cast<double>(b) / 144.0);
    } else {
        Bitrate = Bitraten[kopf[p + 2] >> 4];
    }
    if (Bitrate <= 0) return std::nullopt;

    const std::int64_t ms = rt::CLng64(static_cast<double>(t.Laenge) * 8.0 / static_cast<double>(Bitrate));
    const std::int64_t Sekunden = ms / 1000;
    const std::int64_t Minuten = Sekunden / 60;
    return Spielzeit{rt::CLng(static_cast<double>(Minuten)), static_cast<std::int32_t>(Sekunden - 60 * Minuten)};
}

void setze_Feld(char* ziel, const QString& text, int breite) {
    const QByteArray bytes = cp1252::encode(text);
    const qsizetype n = std::min<qsizetype>(bytes.size(), breite);
    std::memcpy(ziel, bytes.constData(), static_cast<std::size_t>(n));
    std::memset(ziel + n, ' ', static_cast<std::size_t>(breite - n));
}

} // namespace

bool MP3_Datei_existiert(const QString& pfad) { return Werkzeuge::Datei_existiert(pfad); }

std::optional<Tag> lese_ID3_Tag(const QString& pfad) {
    Dateiteile t;
    if (!lies_Dateiteile(pfad, false, true, t)) return std::nullopt;
    return werte_Tag_aus(t);
}

std::optional<Spielzeit> lese_MP3_Header(const QString& pfad) {
    Dateiteile t;
    if (!lies_Dateiteile(pfad, true, false, t)) return std::nullopt;
    return werte_Header_aus(t);
}

Ergebnis lese_Tag_und_Header(const QString& pfad) {
    Ergebnis e;
    Dateiteile t;
    if (!lies_Dateiteile(pfad, true, true, t)) return e;
    e.Laenge = t.Laenge;
    e.Tag = werte_Tag_aus(t);
    e.Spielzeit = werte_Header_aus(t);
    return e;
}

bool schreibe_ID3_Tag(const QString& pfad, const Tag& werte) {
    const Datei datei(pfad, O_RDWR | O_NONBLOCK);
    const std::int64_t laenge = datei.Laenge();
    if (laenge < 0) return false;

    char tag[Taglaenge];
    std::memcpy(tag, "TAG", 3);
    setze_Feld(tag + 3, werte.Titel, 30);
    setze_Feld(tag + 33, werte.Artist, 30);
    setze_Feld(tag + 63, werte.Album, 30);
    setze_Feld(tag + 93, werte.Jahr, 4);
    setze_Feld(tag + 97, werte.Kommentar, 30);
    tag[127] = static_cast<char>(werte.Genre);

    char marke[3] = {};
    if (laenge >= Taglaenge) {
        if (!datei.lies(marke, 3, laenge - Taglaenge)) return false;
        if (std::memcmp(marke, "TAG", 3) == 0) return datei.schreib(tag + 3, Taglaenge - 3, laenge - Taglaenge + 3);
    }
    if (datei.schreib(tag, Taglaenge, laenge)) return true;
    // Never leave half a tag behind.
    [[maybe_unused]] const int r = ::ftruncate(datei.fd(), laenge);
    return false;
}

} // namespace MP3_Tag
