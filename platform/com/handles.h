#pragma once

#include "platform/com/variant.h"

#include <cstdint>
#include <unordered_map>

namespace com {

// The next handle number of the process: counted up from 1 and never given twice. Handle{} (no
// handle) once the numbers are used up.
Handle newHandle();

// The objects of one kind that callers reach by handle (a control's window, a bitmap, a cursor).
// A handle is a number of its own, never the object's address, so that a stale or made-up handle
// finds nothing instead of something else; callers answer E_HANDLE for it. A table belongs to
// one thread; only the numbering is shared by the process.
template <class T> class HandleTable {
public:
    // The object's new handle; Handle{} for a null object or when the numbers are used up.
    Handle add(T* object) {
        if (!object) return {};
        const Handle h = newHandle();
        if (h.value != 0) objects_.emplace(h.value, object);
        return h;
    }
    // The object of the handle, or null.
    T* find(Handle h) const {
        const auto it = objects_.find(h.value);
        return it == objects_.end() ? nullptr : it->second;
    }
    // False when the handle named nothing.
    bool remove(Handle h) { return objects_.erase(h.value) > 0; }
    std::size_t size() const { return objects_.size(); }

private:
    std::unordered_map<std::uint32_t, T*> objects_;
};

} // namespace com
