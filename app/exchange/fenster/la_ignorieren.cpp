#include "app/exchange/fenster/la_ignorieren.h"

#include "app/mainwindow/fenster/soravel.h"

LA_Ignorieren::LA_Ignorieren(Soravel& hauptfenster) : f_(hauptfenster) {}

LA_Ignorieren::~LA_Ignorieren() = default;

void LA_Ignorieren::anzeigen(QWidget& /*besitzer*/) {}
