#pragma once

// Media files for the control's tests, made in a folder of the test's own.

#include "buttonctl/render/gifwriter.h"

#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

struct MediaFiles {
    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }
    // A 6 x 4 picture of one colour in the format given.
    QString image(const QString& name, const char* format, QRgb fill = qRgb(40, 120, 200)) const {
        QImage image(6, 4, QImage::Format_RGB32);
        image.fill(fill);
        QImageWriter(path(name), format).write(image);
        return path(name);
    }
    QString bytes(const QString& name, const QByteArray& content) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        f.write(content);
        return path(name);
    }
    // A 2 x 2 black and white GIF.
    QString gif(const QString& name) const {
        QFile f(path(name));
        f.open(QIODevice::WriteOnly);
        WriteGif(f, 2, 2, {0, 1, 1, 0}, {RGB(0, 0, 0), RGB(255, 255, 255)});
        return path(name);
    }
};
