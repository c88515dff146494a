#pragma once

// Media files for the control's tests, made in a folder of the test's own.

#include "buttonctl/render/gifwriter.h"

#include "tests/support/testhilfen.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

// A picture of one colour, its left-top pixel of another, in the format given, as the bytes of
// its file.
inline QByteArray imageBytes(const char* format, QSize size = {6, 4}, QRgb fill = qRgb(40, 120, 200),
                             std::optional<QRgb> leftTop = std::nullopt) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
    if (leftTop) image.setPixel(0, 0, *leftTop);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// A 2 x 2 black and white GIF.
inline QByteArray gifBytes() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(WriteGif(buffer, 2, 2, {0, 1, 1, 0}, {RGB(0, 0, 0), RGB(255, 255, 255)}));
    return bytes;
}

struct MediaFiles {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    // A picture of one colour (6 x 4 unless told), its left-top pixel of another when given, in
    // the format given.
    QString image(const QString& name, const char* format, QRgb fill = qRgb(40, 120, 200), QSize size = {6, 4},
                  std::optional<QRgb> leftTop = std::nullopt) const {
        return bytes(name, imageBytes(format, size, fill, leftTop));
    }
    QString bytes(const QString& name, const QByteArray& content) const {
        testhilfen::schreibe_Bytes(made(name), content);
        return path(name);
    }
    QByteArray read(const QString& name) const { return testhilfen::lies_Bytes(path(name)); }
    QString gif(const QString& name) const { return bytes(name, gifBytes()); }

private:
    // The path of a file to be written; a folder the name holds is made.
    QString made(const QString& name) const {
        QDir().mkpath(QFileInfo(path(name)).path());
        return path(name);
    }
};
