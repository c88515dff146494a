#pragma once

#include "app/dj/fenster/dj_kind.h"

class QCheckBox;
class QLabel;
class QListWidget;
class QPushButton;
class QScrollBar;
class Wunschliste_Zustand;

// "gewünschte Lieder": the songs listeners asked for, dragged in from the DJ song list and out
// onto a player; grouped by category lines, moved, deleted and sorted here.
class Wunschliste final : public DJ_Kind {
    Q_OBJECT
public:
    explicit Wunschliste(Wunschliste_Zustand& zustand, QWidget* eltern = nullptr);

    // The selected line (-1: none).
    int Auswahl() const;

    QListWidget* Liste = nullptr;
    QCheckBox* Kategorie_Linie = nullptr;
    QLabel* Position_Label = nullptr;
    QScrollBar* Position = nullptr;
    QPushButton* löschen = nullptr;
    QPushButton* alle_löschen = nullptr;
    QPushButton* sortieren = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Wunschliste_Zustand& zustand_;
};
