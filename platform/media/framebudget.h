#pragma once

#include <QtGlobal>

#include <algorithm>

namespace media {

// What the decoded frames of an animation may take, counted at four bytes per pixel. A file of a
// few bytes can announce frames of many megabytes each (a large screen for tiny pictures, a run of
// empty chunks that each repeat a large picture, a run-length frame that ends at once), so the
// frames are paid for by the data the file holds for its pictures: any file may make
// kFreeFrameBytes of frames, a larger one kFrameBytesPerDataByte bytes of frames (4,096 pixels)
// for each byte of picture data, and none more than the caller's maxBytes. Comments, extensions
// and headers buy nothing. Pictures that their data draw pixel by pixel are never refused by this
// rule (a byte of compressed GIF data stands for at most about 2,700 pixels, one of run-length AVI
// data for about 127); only frames that mostly repeat a large picture are.
constexpr qint64 kFreeFrameBytes = 16LL * 1024 * 1024;
constexpr qint64 kFrameBytesPerDataByte = 16 * 1024;

constexpr qint64 FrameBudget(qint64 pictureDataBytes, qint64 maxBytes) {
    return std::min(maxBytes, std::max(kFreeFrameBytes, pictureDataBytes * kFrameBytesPerDataByte));
}

} // namespace media
