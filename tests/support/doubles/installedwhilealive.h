#pragma once

#include "platform/forms/installed.h"

namespace forms {

// Base of a test double that is the installed implementation of its service while it lives and
// puts the previous one back when it ends.
template <class Service> class InstalledWhileAlive {
protected:
    explicit InstalledWhileAlive(Service* self) : self_(self), previous_(Installed<Service>::get()) {
        Installed<Service>::set(self);
    }
    ~InstalledWhileAlive() {
        if (Installed<Service>::get() == self_) Installed<Service>::set(previous_);
    }
    InstalledWhileAlive(const InstalledWhileAlive&) = delete;
    InstalledWhileAlive& operator=(const InstalledWhileAlive&) = delete;

private:
    Service* self_;
    Service* previous_;
};

} // namespace forms
