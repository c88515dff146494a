#pragma once

#include "app/mainwindow/fenster/abgleichfenster.h"

#include <QWidget>

class Soravel;

// "Vergleichs-Ergebnis": the songs of another computer's comparison file that are missing here or
// differ, and the requests made of them. It connects itself to the main window's entries that
// write a comparison file, compare with one and check the database against its files, and installs
// itself as the main window's Vergleich_Fenster.
class Vergleichsergebnis final : public QWidget, public Vergleichsfenster {
public:
    explicit Vergleichsergebnis(Soravel& hauptfenster);
    ~Vergleichsergebnis() override;

    void schliessen() override;

private:
    Soravel& f_;
};
