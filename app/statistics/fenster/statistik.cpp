#include "app/statistics/fenster/statistik.h"

#include "app/mainwindow/fenster/soravel.h"

Statistik::Statistik(Soravel& hauptfenster) : QWidget(nullptr), f_(hauptfenster) {
    setObjectName(QStringLiteral("Statistik"));
}

Statistik::~Statistik() = default;
