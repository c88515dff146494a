#pragma once

#include "app/core/fenster/verzeichnis_auswahl.h"

// The window in which the user chooses the folder whose MP3 files are to be added: from the
// recently added folders, by typing its path, or through the folder chooser, which accepts the
// window at once.
class Verzeichnis_add final : public Verzeichnis_Auswahl {
public:
    explicit Verzeichnis_add(QWidget* hauptfenster = nullptr);

    // Shows the window without modality and waits. Answers the chosen folder with a trailing '/',
    // or "" when the user cancelled or the folder was not found (a message says so).
    static QString Dialog(QWidget* hauptfenster);
};
