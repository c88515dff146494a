#pragma once

#include <QByteArrayView>
#include <QImage>
#include <QPoint>
#include <QString>

namespace media {

// A mouse cursor read from a cursor file: its picture (with transparency) and its hotspot.
struct CursorImage {
    QImage image;
    QPoint hotspot;
};

// Reads the first cursor of a .cur file. False with a message in error for anything else;
// animated cursors (.ani) are refused by name.
bool readCursor(QByteArrayView bytes, CursorImage& out, QString* error = nullptr);

// The text shown for an animated cursor.
QString animatedCursorMessage();

} // namespace media
