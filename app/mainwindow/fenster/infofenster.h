#pragma once

#include "app/mainwindow/fenster/kindfenster.h"

class QLabel;
class QPushButton;
class Soravel;

// The program's about box: icon, title, version, the version information's comment and legal
// notice, a contact line and "Ok". The main window is disabled while it is open.
class Infofenster final : public Kindfenster {
public:
    // Opens the window over the disabled main window.
    static Infofenster* zeige(Soravel& hauptfenster);

    QLabel* PIcon;
    QLabel* PName_Label;
    QLabel* Version_Label;
    QLabel* Geschrieben;
    QLabel* Copyright;
    QLabel* Label3;
    QPushButton* Ok;

private:
    explicit Infofenster(Soravel& hauptfenster);
};
