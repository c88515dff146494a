#pragma once

#include "app/core/kategorie_bearbeiten_aufrufer.h"

#include <QWidget>

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

namespace forms {
class DialogWait;
}

// The category editor as the choice opens it with its button "Kategorien &bearbeiten...". The
// editor lives in a layer above and installs itself (Kategorie_Wahl::setze_Editor); while none is
// installed the button is not offered.
class Kategorie_Wahl_Editor {
public:
    virtual ~Kategorie_Wahl_Editor() = default;
    // Opens the editor for the choice, which stays disabled until the editor closes for it and
    // tells it so.
    virtual void oeffnen(Kategorie_Bearbeiten_Aufrufer& wahl) = 0;
};

// The small window in which the user picks the category of one song: it shows the song's title
// and artist, offers to listen to the song when its file is given, and returns the category
// clicked, or chosen by key. (No Q_OBJECT: the meta-object compiler does not take the umlaut of wählen.)
class Kategorie_Wahl final : public QWidget, public Kategorie_Bearbeiten_Aufrufer {
public:
    explicit Kategorie_Wahl(QWidget* parent = nullptr);
    ~Kategorie_Wahl() override;

    QLabel* Label1;
    QLabel* Titel;
    QLabel* Label2;
    QLabel* Artist;
    QListWidget* Liste;
    QPushButton* abspielen;
    QPushButton* Kategorie_Edit;

    // Fills the list with the names of the categories of the open database.
    void aktualisiere_Liste();
    // Shows the song, waits until the user clicks a category (or picks it by key) and answers its number in
    // kategorie (1..Anzahl_Kategorien); 0 when none was chosen, as when the program ends
    // meanwhile. The window cannot be closed by its frame.
    void wählen(const QString& titel, const QString& artist, const QString& pfad, std::uint8_t& kategorie);

    // The window the editor opened by the button disables.
    QWidget& Aufruferfenster() override { return *this; }
    // The editor opened by the button has closed: the list shows the categories as they are now,
    // and the window is enabled and brought forward again.
    void Kategorien_bearbeitet() override;

    // Installs the category editor; nullptr removes it. The caller keeps ownership.
    static void setze_Editor(Kategorie_Wahl_Editor* editor);
    static Kategorie_Wahl_Editor* Editor();

protected:
    // The keys of the list: Enter, Space and the keypad's Enter choose the current row.
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;

private:
    void abspielen_Click();
    void Kategorie_Edit_Click();

    QString pfad_;
    forms::DialogWait* warten_;
};
