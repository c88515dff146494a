// The floor of the program's start (bench_start): a bare Qt program that shows one empty window of
// the main window's size, started and watched as the program is.
#include "bench/bereit.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(618, 496);
    fenster.show();
    bench_bereit::melde_bereit_sobald_wartend([&fenster] { return fenster.isVisible(); });
    return QApplication::exec();
}
