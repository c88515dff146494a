// libFuzzer harness of the AVI reader: any bytes must read or fail without a fault.
#include "platform/media/avireader.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    media::AviVideo video;
    media::readAvi(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)), 100,
                   256LL * 1024 * 1024, video);
    return 0;
}
