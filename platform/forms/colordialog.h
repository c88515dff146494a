#pragma once

#include "platform/forms/installed.h"

#include <cstdint>
#include <optional>

class QWidget;

namespace forms {

// Colours as the program keeps them: 0x00BBGGRR (red in the low byte).
class ColorDialogService {
public:
    virtual ~ColorDialogService() = default;
    // The chosen colour, or std::nullopt when the user cancels.
    virtual std::optional<std::int32_t> chooseColor(QWidget* owner, std::int32_t initial) = 0;
};

// Asks through the installed service; without one it answers std::nullopt.
std::optional<std::int32_t> ColorDialog(QWidget* owner, std::int32_t initial);

void setColorDialogService(ColorDialogService* service);

} // namespace forms
