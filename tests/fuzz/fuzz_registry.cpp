// libFuzzer harness of the settings file: any bytes must read without a fault. The keys that
// reading finds are walked and their values queried; one of them is changed, so that the whole
// tree is written out and read again.
#include "platform/registry/registry.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace {

// Walks the keys below the root, queries their values and answers the key paths found. Every
// query looks its key up from the root, so the walk stops at a depth where deeper keys would
// only repeat the same lookups at a quadratic cost; reading and writing still see all of them.
// Walked without recursion, so that a deep file tests the registry and not this harness's stack.
QStringList Schluessel_bis_Tiefe(registry::Root root, int tiefe) {
    QStringList gefunden;
    std::vector<std::pair<QString, int>> offen{{QString(), 0}};
    while (!offen.empty()) {
        const auto [pfad, ebene] = offen.back();
        offen.pop_back();
        for (const QString& name : registry::valueNames(root, pfad)) registry::queryValue(root, pfad, name);
        if (ebene == tiefe) continue;
        for (const QString& name : registry::subKeys(root, pfad)) {
            const QString kind = pfad.isEmpty() ? name : pfad + QLatin1Char('\\') + name;
            gefunden << kind;
            offen.emplace_back(kind, ebene + 1);
        }
    }
    return gefunden;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString pfad = fuzz::ordner().schreibe(QStringLiteral("registry.reg"), data, size);
    registry::useFile(pfad);
    for (const registry::Root root : {registry::Root::CurrentUser, registry::Root::ClassesRoot}) {
        const QStringList schluessel = Schluessel_bis_Tiefe(root, 16);
        // Changes in the last key found and a new key below it: the file is written with
        // everything that was read.
        const QString tief = schluessel.isEmpty() ? QStringLiteral("Software") : schluessel.last();
        registry::Batch batch;
        registry::createKey(root, tief);
        registry::setString(root, tief, QStringLiteral("Fuzz"), QStringLiteral("\"\\"));
        registry::setDword(root, tief, QString(), 75);
        registry::createKey(root, tief + QStringLiteral("\\Neu"));
        registry::deleteValue(root, tief, QStringLiteral("Fuzz"));
    }
    registry::serialize();
    // Read again what was written.
    registry::useFile(pfad);
    registry::serialize();
    return 0;
}
