#pragma once

#include <QWidget>

class QLabel;
class QPushButton;
class Soravel;

// The program's about box: icon, title, version, the version information's comment and legal
// notice, a contact line and "Ok". The main window is disabled while it is open.
class Infofenster final : public QWidget {
public:
    // Disables the main window and shows the window; it deletes itself when it closes.
    static Infofenster* zeige(Soravel& hauptfenster);

    QLabel* PIcon;
    QLabel* PName_Label;
    QLabel* Version_Label;
    QLabel* Geschrieben;
    QLabel* Copyright;
    QLabel* Label3;
    QPushButton* Ok;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    explicit Infofenster(Soravel& hauptfenster);
    Soravel& hauptfenster_;
};
