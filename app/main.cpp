/*
 * Starts Qt before the arguments are fetched, drops the program name and returns what Start::Main
 * answers.
 */
#include "app/mainwindow/fenster/start.h"
#include "app/programm.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const Programmumgebung umgebung;
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    return Start::Main(argumente, Programmfenster::bauen);
}
