#include "platform/com/handles.h"

#include <atomic>
#include <limits>

namespace com {

Handle newHandle() {
    static std::atomic<std::uint32_t> last{0};
    std::uint32_t n = last.load();
    // The counter stops at its end rather than running round to numbers given before.
    do {
        if (n == std::numeric_limits<std::uint32_t>::max()) return {};
    } while (!last.compare_exchange_weak(n, n + 1));
    return Handle{n + 1};
}

} // namespace com
