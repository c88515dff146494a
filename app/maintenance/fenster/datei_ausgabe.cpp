#include "app/maintenance/fenster/datei_ausgabe.h"

#include "app/mainwindow/fenster/soravel.h"

Datei_ausgabe::Datei_ausgabe(Soravel& hauptfenster) : QWidget(nullptr), f_(hauptfenster) {
    setObjectName(QStringLiteral("Datei_ausgabe"));
}

Datei_ausgabe::~Datei_ausgabe() = default;
