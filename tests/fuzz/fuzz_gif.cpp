// libFuzzer harness of the GIF decoder: any bytes must decode or fail without a fault.
#include "buttonctl/render/gifreader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    GifFrames frames;
    DecodeGif(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), 100,
              256LL * 1024 * 1024, frames);
    return 0;
}
