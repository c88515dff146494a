#pragma once

#include <QByteArrayView>
#include <QImage>

#include <vector>

// The frames of a GIF file as the button shows them: every image of the file drawn opaquely at
// its place onto the picture of the frames before it (the logical screen, or the first image's
// size when the screen has none); disposal and transparency play no part.
struct GifFrames {
    std::vector<QImage> frames; // 32-bit RGB
    int delay = 0;              // 66 ms once a graphic control block was seen, else 0
};

// Decodes up to maxFrames frames. False when the header is not a GIF's, the global colour table
// is cut short or no frame could be decoded; a damaged frame after good ones ends the file.
// Also false, before any frame is decoded, when the frames of the file (each one the size of the
// logical screen) would take more than maxBytes at four bytes per pixel, or more than the file's
// compressed picture data pay for (media::FrameBudget: 16 KB of frames for every byte of picture
// data, and 16 MB for any file; comments and extensions pay for nothing).
bool DecodeGif(QByteArrayView bytes, int maxFrames, qint64 maxBytes, GifFrames& out);
