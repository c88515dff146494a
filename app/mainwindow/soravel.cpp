/*
 * Gives the main window its name, title and starting size.
 */
#include "app/mainwindow/soravel.h"

#include "app/core/dateiformat.h"

Soravel::Soravel(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("Soravel"));
    setWindowTitle(Dateiformat::Programmtitel());
    resize(800, 600);
}
