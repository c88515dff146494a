#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace forms {
class DialogWait;
}

// A small window in which the user chooses a folder: from a list of recent folders, by typing its
// path, or through the folder chooser. The database chooser and the folder of added songs are
// such windows; they differ in their texts only.
class Verzeichnis_Auswahl : public QWidget {
public:
    struct Texte {
        QString Fenstername;     // the window's name
        QString Titel;           // its caption, and the caption of the message about a missing folder
        QString Rahmen;          // the caption of the frame around the list
        QString Verzeichniswahl; // the prompt of the folder chooser
        // The folder chooser accepts the window at once, whether a folder was chosen or not.
        bool Ok_nach_Verzeichniswahl = false;
    };

    ~Verzeichnis_Auswahl() override;

    QGroupBox* Rahmen;
    QListWidget* Liste;
    QLabel* Label_Pfad;
    QLineEdit* Pfad;
    QPushButton* Pfad_wählen;
    QPushButton* Ok;
    QPushButton* Abbruch;

    forms::DialogWait* warten;
    bool angenommen = false;

protected:
    Verzeichnis_Auswahl(QWidget* hauptfenster, Texte texte);

    // True (and the open window brought to the front) while such a window waits already.
    static bool schon_offen();
    // Fills the list, shows the window without modality and waits for the user. Answers the chosen
    // folder with a trailing '/', or "" when he cancelled (also by closing the window) or the
    // folder does not exist (then a message says so). The window is deleted before the answer;
    // when the main window goes meanwhile (the program ends), it takes the window with it.
    static QString warte(Verzeichnis_Auswahl* fenster, const QStringList& eintraege);

private:
    void Liste_Click();
    void Ok_Click();
    void Abbruch_Click();
    void Pfad_wählen_Click();

    QWidget* hauptfenster_;
    Texte texte_;
};
