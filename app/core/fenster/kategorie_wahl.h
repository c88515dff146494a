#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

namespace forms {
class DialogWait;
}

// The small window in which the user picks the category of one song: it shows the song's title
// and artist, offers to listen to the song when its file is given, and returns the category
// clicked. (No Q_OBJECT: the meta-object compiler does not take the umlaut of wählen.)
class Kategorie_Wahl final : public QWidget {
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
    // Shows the song, waits until the user clicks a category and answers its number in
    // kategorie (1..Anzahl_Kategorien); 0 when none was chosen, as when the program ends
    // meanwhile. The window cannot be closed by its frame.
    void wählen(const QString& titel, const QString& artist, const QString& pfad, std::uint8_t& kategorie);

private:
    void abspielen_Click();

    QString pfad_;
    forms::DialogWait* warten_;
};
