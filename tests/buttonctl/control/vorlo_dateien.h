#pragma once

// Media files for the control's tests, made in a folder of the test's own.

#include "buttonctl/render/gifwriter.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

// A picture of one colour in the format given, as the bytes of its file.
inline QByteArray imageBytes(const char* format, QSize size = {6, 4}, QRgb fill = qRgb(40, 120, 200)) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(fill);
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
    WriteGif(buffer, 2, 2, {0, 1, 1, 0}, {RGB(0, 0, 0), RGB(255, 255, 255)});
    return bytes;
}

struct MediaFiles {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    // A 6 x 4 picture of one colour in the format given.
    QString image(const QString& name, const char* format, QRgb fill = qRgb(40, 120, 200)) const {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(fill);
        QImageWriter(made(name), format).write(image);
        return path(name);
    }
    QString bytes(const QString& name, const QByteArray& content) const {
        QFile f(made(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path(name);
    }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QString gif(const QString& name) const { return bytes(name, gifBytes()); }

private:
    // The path of a file to be written; a folder the name holds is made.
    QString made(const QString& name) const {
        QDir().mkpath(QFileInfo(path(name)).path());
        return path(name);
    }
};
