#include "app/maintenance/fenster/aufloesen.h"

#include "app/mainwindow/fenster/soravel.h"

auflösen::auflösen(Soravel& hauptfenster) : QWidget(nullptr), f_(hauptfenster) {
    setObjectName(QStringLiteral("auflösen"));
}

auflösen::~auflösen() = default;
