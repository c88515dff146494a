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

// Base of a test implementation that is the installed one while it lives and puts the
// previous one back when it ends.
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
