/*
 * Builds MP3 test data in memory and writes it to disk. Rahmenlaenge derives the frame size from
 * the third header byte; stille_Rahmen fills and repeats a frame of that size, and Xing_Rahmen
 * patches a single one. schreibe_MP3 places such bytes at the start and end of a file of fixed
 * length.
 */
#include "tests/support/mp3_dateien.h"

#include <QFile>

namespace testhilfen {

int Rahmenlaenge(const QByteArray& kopf) {
    static const int kbits[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int raten[4] = {44100, 48000, 32000, 0};
    if (kopf.size() < 4) return 0;
    const auto b = static_cast<unsigned char>(kopf[2]);
    const int kbit = kbits[b >> 4];
    const int rate = raten[(b >> 2) & 3];
    if (kbit == 0 || rate == 0) return 0;
    // Example: 0x90 has bit rate index 9 (128), rate index 0 (44100) and no padding, so 144000 *
    // 128 / 44100 gives 417.
    return 144000 * kbit / rate + ((b >> 1) & 1);
}

QByteArray stille_Rahmen(int anzahl, const QByteArray& kopf) {
    QByteArray rahmen = kopf.left(4);
    rahmen.resize(Rahmenlaenge(kopf), '\0');
    return rahmen.repeated(anzahl);
}

QByteArray Xing_Rahmen(std::uint32_t rahmen, const QByteArray& kopf) {
    QByteArray bytes = stille_Rahmen(1, kopf);
    // Behind the header and the 32 bytes of side information of a stereo frame.
    QByteArray xing = QByteArrayLiteral("Xing\0\0\0\x0F");
    // Big-endian: 1000 is appended as 00 00 03 E8.
    for (int i = 3; i >= 0; --i) xing += static_cast<char>((rahmen >> (8 * i)) & 0xFF);
    bytes.replace(36, xing.size(), xing);
    return bytes;
}

QByteArray ID3v1_Tag(const ID3v1& tag) {
    const auto feld = [](const QByteArray& text, int breite) {
        QByteArray f = text.left(breite);
        f.resize(breite, '\0');
        return f;
    };
    // The widths add up to 3 + 3 * 30 + 4 + 30 + 1 = 128 bytes.
    return QByteArrayLiteral("TAG") + feld(tag.Titel, 30) + feld(tag.Artist, 30) + feld(tag.Album, 30) +
           feld(tag.Jahr, 4) + feld(tag.Kommentar, 30) + static_cast<char>(tag.Genre);
}

bool schreibe_MP3(const QString& pfad, const QByteArray& anfang, std::int64_t laenge, const QByteArray& ende) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    if (datei.write(anfang.left(laenge)) != std::min<std::int64_t>(anfang.size(), laenge)) return false;
    if (!datei.resize(laenge)) return false;
    if (!ende.isEmpty()) {
        // Where ende overlaps anfang, ende wins.
        if (!datei.seek(laenge - ende.size()) || datei.write(ende) != ende.size()) return false;
    }
    return datei.flush();
}

} // namespace testhilfen
