#pragma once

#include "app/core/lied_ziehen.h"

#include <cstdint>
#include <functional>

class QEvent;
class QObject;

// A control of another window that takes songs dragged from the main window's song list.
namespace Liedablage {

// Handles the drag events of such a control: a drag of a song of the main window's list is
// accepted over it, any other refused; a drop hands the song's number to nimm once the drag has
// ended (through kontext's event queue, so that questions asked then do not hold the drag).
// Answers whether the event was one of these and is done with.
bool Ereignis(QEvent* ereignis, QObject* kontext, const std::function<void(std::int32_t)>& nimm);
// The same for songs of the lists whose tags nimmt accepts; nimm gets the song with its tag.
bool Ereignis(QEvent* ereignis, QObject* kontext, const std::function<bool(const QString& tag)>& nimmt,
              const std::function<void(const Lied_Ziehen::Lied&)>& nimm);

} // namespace Liedablage
