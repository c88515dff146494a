#pragma once

#include "app/core/fenster/verzeichnis_auswahl.h"

// The window in which the user chooses a database folder: from the recently opened databases,
// by typing its path, or through the folder chooser. (No Q_OBJECT: the meta-object compiler does
// not take the umlaut of the window's name.)
class Datenbank_öffnen final : public Verzeichnis_Auswahl {
public:
    explicit Datenbank_öffnen(QWidget* hauptfenster = nullptr);

    // Shows the window without modality and waits for the user. Answers the chosen folder with a
    // trailing '/', or "" when he cancelled (also by closing the window) or the folder does not
    // exist (then a message says so). hauptfenster owns the window and the folder chooser. The
    // window exists only during the call; a call while it is open brings it to the front and
    // answers "" at once.
    static QString Dialog(QWidget* hauptfenster);
};
