/*
 * Keeps copies of images and cursors in one table per type, under numbers from newHandle, until
 * DeleteObject drops them.
 */
#include "platform/com/qt/gdiobjects.h"

#include <memory>
#include <unordered_map>

namespace com::gdi {

namespace {

// The static inside the template gives each T its own table, made at first use.
template <class T> std::unordered_map<std::uint32_t, std::unique_ptr<T>>& objects() {
    static std::unordered_map<std::uint32_t, std::unique_ptr<T>> table;
    return table;
}

template <class T> Handle create(const T& object) {
    const Handle h = newHandle();
    // Held by unique_ptr, so a pointer from find survives growth of the table, until the object is
    // deleted.
    if (h.value != 0) objects<T>().emplace(h.value, std::make_unique<T>(object));
    return h;
}

template <class T> const T* find(Handle handle) {
    const auto& table = objects<T>();
    const auto it = table.find(handle.value);
    return it == table.end() ? nullptr : it->second.get();
}

} // namespace

Handle CreateBitmap(const QImage& image) { return image.isNull() ? Handle{} : create(image); }
const QImage* Bitmap(Handle handle) { return find<QImage>(handle); }
Handle CreateCursor(const QCursor& cursor) { return create(cursor); }
const QCursor* Cursor(Handle handle) { return find<QCursor>(handle); }

bool DeleteObject(Handle handle) {
    // Both tables draw on one numbering, so a handle is in at most one of them.
    return objects<QImage>().erase(handle.value) > 0 || objects<QCursor>().erase(handle.value) > 0;
}

std::size_t ObjectCount() { return objects<QImage>().size() + objects<QCursor>().size(); }

} // namespace com::gdi
