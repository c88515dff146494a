// libFuzzer harness of the template reader of the button control: any bytes must either read
// whole and be applied, or fail and leave the control as it was, without a fault. What was
// applied is written again and must read back to the same bytes.
#include "buttonctl/control/vorloctrl.h"
#include "tests/fuzz/fuzz_ordner.h"

#include <QApplication>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The control needs the application object; nothing is shown.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const com::Ptr<CVorloCtrl> c = com::make<CVorloCtrl>();
    c->initNew();
    // Every media name of an extended template leads into a folder of the run that does not
    // exist: no file outside it is ever opened.
    for (std::int16_t kind = 0; kind < 4; ++kind) c->SetTemplateBinDir(kind, fuzz::ordner().pfad() + "leer");
    const QByteArray before = c->TemplateBytes(true);
    if (c->LoadTemplateBytes(QByteArrayView(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))) !=
        com::S_OK) {
        if (c->TemplateBytes(true) != before) std::abort();
        return 0;
    }
    const QByteArray written = c->TemplateBytes(false);
    if (c->LoadTemplateBytes(written) != com::S_OK || c->TemplateBytes(false) != written) std::abort();
    return 0;
}
