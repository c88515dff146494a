// The reference for the start-up time: a bare Qt window, shown, that reports itself ready the
// same way the program does.
#include <QApplication>
#include <QFile>
#include <QWidget>

#include <ctime>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget fenster;
    fenster.resize(618, 496);
    fenster.show();
    QCoreApplication::processEvents();
    timespec jetzt{};
    clock_gettime(CLOCK_MONOTONIC, &jetzt);
    QFile f(qEnvironmentVariable("SORAVEL_BEREIT_DATEI"));
    if (f.open(QIODevice::WriteOnly))
        f.write(QByteArray::number(static_cast<qint64>(jetzt.tv_sec) * 1000000000 + jetzt.tv_nsec));
    return 0;
}
