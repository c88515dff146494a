#pragma once

#include "platform/com/handles.h"

#include <QCursor>
#include <QImage>

// Bitmaps and cursors that callers pass by handle: a bitmap made for a caller stays until the
// caller (or whoever took it over) deletes it. Handles are numbers of the object layer; a stale or
// made-up handle finds nothing. The objects belong to the user-interface thread.
namespace com::gdi {

Handle CreateBitmap(const QImage& image);
// The bitmap of a handle, or null.
const QImage* Bitmap(Handle handle);
Handle CreateCursor(const QCursor& cursor);
const QCursor* Cursor(Handle handle);
// Deletes a bitmap or a cursor; false when the handle named neither.
bool DeleteObject(Handle handle);
// How many bitmaps and cursors live now.
std::size_t ObjectCount();

} // namespace com::gdi
