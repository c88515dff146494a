// libFuzzer harness of the version information of a library file: any file must read without a
// fault, and every value the about box asks for is looked up in what was found.
#include "platform/shell/versioninfo.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pfad = fuzz::ordner().schreibe(QStringLiteral("bibliothek.ocx"), data, size);
    const std::optional<shell::VersionBlock> block = shell::GetFileVersionInfo(pfad);
    if (!block) return 0;
    for (const char* weg : {"\\", "\\VarFileInfo\\Translation", "\\StringFileInfo\\040904B0\\FileVersion",
                            "\\StringFileInfo\\040904B0\\ProductVersion", "\\StringFileInfo\\", "\\\\\\"}) {
        if (const std::optional<shell::VersionValue> wert = shell::VerQueryValue(*block, QString::fromLatin1(weg)))
            (void)wert->Text();
    }
    return 0;
}
