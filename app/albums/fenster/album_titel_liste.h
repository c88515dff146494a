#pragma once

#include <QWidget>

#include <cstdint>

class QLabel;
class QListWidget;
class QPushButton;

// The titles of one album of the other database ("Titelliste"), shown from the album import,
// which is disabled while it is open. Ok, like a close by the frame, closes it and enables the
// import again with the focus.
class Album_Titel_Liste final : public QWidget {
public:
    explicit Album_Titel_Liste(QWidget* opener);

    // Shows the titles of album m of the other database.
    void zeige(std::int32_t album);

    QLabel* Interpret;
    QLabel* Titel;
    QListWidget* Liste;
    QPushButton* Ok;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* opener_;
};
