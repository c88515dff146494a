/*
 * Prints a timestamp from inside the event loop, in the handler of the dispatcher's aboutToBlock
 * signal.
 */
#include "bench/bereit.h"

#include <QAbstractEventDispatcher>
#include <QObject>

#include <cstdio>
#include <ctime>
#include <unistd.h>

namespace bench_bereit {

qint64 monoton_ns() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<qint64>(t.tv_sec) * 1000000000 + t.tv_nsec;
}

void melde_bereit_sobald_wartend(std::function<bool()> fertig) {
    // The application object must exist by now, since without it the thread may have no dispatcher
    // to connect to.
    QObject::connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock,
                     [fertig = std::move(fertig)] {
                         if (!fertig()) return;
                         std::printf("%lld\n", static_cast<long long>(monoton_ns()));
                         // _exit does not flush stdio, so the line would be lost in a pipe without
                         // this.
                         std::fflush(stdout);
                         ::_exit(0);
                     });
}

} // namespace bench_bereit
