#pragma once

#include "platform/com/dispatch.h"

#include <QRect>

#include <cstdint>

namespace com {

// Ambient properties by their numbers, as containers answer them.
inline constexpr DispId DISPID_AMBIENT_BACKCOLOR = -701;
inline constexpr DispId DISPID_AMBIENT_USERMODE = -709;

// What a control may ask of the container it sits in: the ambient properties, the notices of
// changed properties, and requests to move or resize it. The container owns the site and
// outlives every control placed on it, or clears the site first.
class ContainerSite {
public:
    virtual ~ContainerSite() = default;
    // True in run mode, false while the container is being designed.
    virtual bool userMode() const = 0;
    // The container's background as an OLE colour.
    virtual std::uint32_t ambientBackColor() const = 0;
    // The property with that number changed (bound properties).
    virtual void onChanged(DispId id) = 0;
    // Whether the property with that number may change now (request-edit properties).
    virtual bool onRequestEdit(DispId id) = 0;
    // The control asks to take that rectangle (pixels, in the container).
    virtual void onPosRectChange(const QRect& rect) = 0;
    // The control's type information or keyboard mnemonics changed.
    virtual void onControlInfoChanged() = 0;
};

} // namespace com
