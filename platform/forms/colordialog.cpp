/*
 * Forwards a colour request to the installed service. The null check comes first, so the lambda
 * can call the service unchecked; std::nullopt means no service as well as a cancel.
 */
#include "platform/forms/colordialog.h"

#include "platform/forms/shutdown.h"

namespace forms {

std::optional<std::int32_t> ColorDialog(QWidget* owner, std::int32_t initial) {
    ColorDialogService* service = Installed<ColorDialogService>::get();
    if (!service) return std::nullopt;
    return askUnlessShuttingDown([&] { return service->chooseColor(owner, initial); });
}

void setColorDialogService(ColorDialogService* service) { Installed<ColorDialogService>::set(service); }

} // namespace forms
