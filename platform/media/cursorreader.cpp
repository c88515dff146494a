/*
 * Turns the first entry of a cursor file into a picture and a hotspot, leaving the decoding to
 * Qt's icon reader. The directory fields are checked against the file's size, then the image bytes
 * go behind a new icon header in memory. The result is written only after decoding succeeds, so a
 * failed read leaves it untouched.
 */
#include "platform/media/cursorreader.h"

#include <QBuffer>
#include <QImageReader>
#include <QtEndian>

namespace media {

QString animatedCursorMessage() { return QStringLiteral("Animierte Mauszeiger (.ani) werden nicht unterstützt."); }

bool readCursor(QByteArrayView bytes, CursorImage& out, QString* error) {
    auto fail = [error](const QString& text) {
        if (error) *error = text;
        return false;
    };
    // Tested before the header check, which would refuse such a file too, but with the general
    // message.
    if (bytes.size() >= 12 && bytes.first(4) == QByteArrayView("RIFF") && bytes.sliced(8, 4) == QByteArrayView("ACON"))
        return fail(animatedCursorMessage());
    const char* p = bytes.data();
    if (bytes.size() < 22 || qFromLittleEndian<quint16>(p) != 0 || qFromLittleEndian<quint16>(p + 2) != 2 ||
        qFromLittleEndian<quint16>(p + 4) == 0)
        return fail(QStringLiteral("Keine gültige Mauszeigerdatei."));
    const quint16 hotX = qFromLittleEndian<quint16>(p + 6 + 4);
    const quint16 hotY = qFromLittleEndian<quint16>(p + 6 + 6);
    const quint32 size = qFromLittleEndian<quint32>(p + 6 + 8);
    const quint32 offset = qFromLittleEndian<quint32>(p + 6 + 12);
    // The offset is compared first so that the subtraction cannot wrap: in a 100-byte file an
    // offset of 30 leaves at most 70 for the size.
    if (offset < 22 || offset > quint32(bytes.size()) || size > quint32(bytes.size()) - offset || size < 8)
        return fail(QStringLiteral("Keine gültige Mauszeigerdatei."));

    // The image of a cursor is stored as that of an icon; only the header's type and the two
    // fields that hold the hotspot differ. Rewritten as a one-image icon it reads as one.
    QByteArray icon(22, '\0');
    qToLittleEndian<quint16>(1, icon.data() + 2);
    qToLittleEndian<quint16>(1, icon.data() + 4);
    std::copy_n(p + 6, 4, icon.data() + 6);
    // In a cursor these two fields hold the hotspot; copied over, they would be read as planes and
    // bit depth.
    qToLittleEndian<quint16>(1, icon.data() + 10);
    qToLittleEndian<quint16>(0, icon.data() + 12);
    qToLittleEndian<quint32>(size, icon.data() + 14);
    qToLittleEndian<quint32>(22, icon.data() + 18);
    icon.append(p + offset, size);
    QBuffer buffer(&icon);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "ico");
    QImage image = reader.read();
    if (image.isNull()) return fail(QStringLiteral("Keine gültige Mauszeigerdatei."));
    out.image = image.convertToFormat(QImage::Format_ARGB32);
    out.hotspot = QPoint(hotX, hotY);
    return true;
}

} // namespace media
