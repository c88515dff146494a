#pragma once

#include "platform/com/guid.h"

#include <atomic>
#include <cstdint>
#include <utility>

namespace com {

// Base of every object of the layer: a reference count and the question for an interface.
// An object starts with no reference; the first Ptr takes one, and the last Release deletes it.
// Interfaces derive virtually from it, so that an object has one count however many
// interfaces it implements.
class Unknown {
public:
    Unknown() = default;
    Unknown(const Unknown&) = delete;
    Unknown& operator=(const Unknown&) = delete;

    std::uint32_t AddRef() { return ++refs_; }
    std::uint32_t Release() {
        const std::uint32_t left = --refs_;
        if (left == 0) delete this;
        return left;
    }
    std::uint32_t refCount() const { return refs_; }

    // The interface of that id with a reference taken for the caller, or null (the caller then
    // answers E_NOINTERFACE). The pointer is the interface's own, to be cast to it.
    virtual void* QueryInterface(const Guid& iid) {
        if (iid == IID_IUnknown) {
            AddRef();
            return this;
        }
        return nullptr;
    }

protected:
    virtual ~Unknown() = default;

private:
    std::atomic<std::uint32_t> refs_{0};
};

// A counted reference to an object of the layer.
template <class T> class Ptr {
public:
    using element_type = T;

    Ptr() = default;
    Ptr(std::nullptr_t) {}
    // Takes a reference of its own.
    explicit Ptr(T* p) : p_(p) {
        if (p_) p_->AddRef();
    }
    Ptr(const Ptr& o) : Ptr(o.p_) {}
    Ptr(Ptr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    template <class U> Ptr(const Ptr<U>& o) : Ptr(static_cast<T*>(o.get())) {}
    ~Ptr() { reset(); }
    Ptr& operator=(Ptr o) {
        std::swap(p_, o.p_);
        return *this;
    }

    // Takes over a reference that the caller already holds (as QueryInterface hands out).
    static Ptr adopt(T* p) {
        Ptr r;
        r.p_ = p;
        return r;
    }
    void reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    friend bool operator==(const Ptr& a, const Ptr& b) { return a.p_ == b.p_; }

private:
    T* p_ = nullptr;
};

template <class T, class... A> Ptr<T> make(A&&... args) { return Ptr<T>(new T(std::forward<A>(args)...)); }

// The interface I of an object (I names its id as I::iid()), or null.
template <class I> Ptr<I> query(Unknown* object) {
    if (!object) return {};
    return Ptr<I>::adopt(static_cast<I*>(object->QueryInterface(I::iid())));
}

} // namespace com
