// libFuzzer harness of the font file checks of the font list: any file must be read within its
// size, without a fault, whatever its table directory claims.
#include "buttonctl/pages/fontfiles.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pfad = fuzz::ordner().schreibe(QStringLiteral("schrift.ttf"), data, size);
    (void)FontFileType(pfad);
    return 0;
}
