// libFuzzer harness of the lock file "MP3_Info.DBG": any bytes must read or be refused without a
// fault, and a refused file leaves the caller's values alone.
#include "app/core/zugriffsdatei.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pfad = fuzz::ordner().schreibe(QStringLiteral("MP3_Info.DBG"), data, size);
    const rt::DateTime vorher = rt::DateTime::TimeSerial(1, 2, 3);
    rt::DateTime zeitpunkt = vorher;
    QString computer = QStringLiteral("vorher");
    QString benutzer = QStringLiteral("vorher");
    if (!Zugriffsdatei::lese_Zugriffsdatei(pfad, zeitpunkt, computer, benutzer) &&
        (zeitpunkt != vorher || computer != QLatin1String("vorher") || benutzer != QLatin1String("vorher"))) {
        std::fprintf(stderr, "fuzz_zugriffsdatei: a refused lock file changed the values\n");
        std::abort();
    }
    return 0;
}
