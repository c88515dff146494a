#pragma once

#include <functional>

namespace testhilfen {

// Runs the test that calls it once more, alone, in a process of its own, and there runs lauf;
// the test fails when that run fails, and shows what it printed. For what a process can do only
// once and never undo, such as the end of the session (forms::beginShutdown): the process that
// runs the other tests never sees it. Call it with the whole of the test body: in this process
// lauf does not run.
void in_eigenem_Prozess(const std::function<void()>& lauf);

// True in the process of its own that in_eigenem_Prozess starts.
bool im_eigenen_Prozess();

} // namespace testhilfen
