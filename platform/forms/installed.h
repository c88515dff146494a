#pragma once

namespace forms {

// The one installed implementation of a service; nullptr when none. The installer keeps
// ownership.
template <class Service> class Installed {
public:
    static Service* get() { return current_; }
    static void set(Service* service) { current_ = service; }

private:
    static inline Service* current_ = nullptr;
};

} // namespace forms
