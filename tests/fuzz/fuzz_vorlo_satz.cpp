// libFuzzer harness of the button's stored property set: any bytes must load without a fault,
// as a stream (the first byte 0) or as a property bag file (any other first byte). A set that
// loads is saved again and that save must load.
#include "buttonctl/control/vorloctrl.h"

#include "platform/com/propertybag.h"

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
    if (size == 0) return 0;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1));
    com::Ptr<CVorloCtrl> ctrl = com::make<CVorloCtrl>();
    ctrl->initNew();
    com::HRESULT result = com::E_FAIL;
    if (data[0] == 0) {
        result = ctrl->loadStream(bytes);
    } else if (const auto bag = com::PropertyBag::fromBytes(bytes)) {
        result = ctrl->loadBag(*bag);
        com::PropertyBag again;
        ctrl->saveBag(again);
        const auto back = com::PropertyBag::fromBytes(again.toBytes());
        if (!back || back->values() != again.values()) std::abort();
    }
    if (com::SUCCEEDED(result)) {
        QByteArray stream;
        ctrl->saveStream(stream);
        com::Ptr<CVorloCtrl> other = com::make<CVorloCtrl>();
        if (other->loadStream(stream) != com::S_OK) std::abort();
    }
    return 0;
}
