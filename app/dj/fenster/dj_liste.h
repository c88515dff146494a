#pragma once

#include "app/dj/fenster/dj_kind.h"

#include <array>

class DJ_Liste_Zustand;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;

// "Kategorien" of the older DJ frame: the category boxes (box 1 all categories) and the schemes.
class DJ_Kategorien final : public DJ_Kind {
    Q_OBJECT
public:
    DJ_Kategorien(DJ_Liste_Zustand& zustand, QWidget* eltern = nullptr);

    // The load: captions and schemes, then box 1 ticked, which fills the song list.
    void laden();

    std::array<QCheckBox*, 20> Kat{};
    QComboBox* KatSchema = nullptr;

private:
    DJ_Liste_Zustand& zustand_;
};

// "Lieder" of the older DJ frame: the songs of the ticked categories that contain the quick
// search's text; a row is dragged onto a player or into the wish list.
class DJ_Liste final : public DJ_Kind {
    Q_OBJECT
public:
    DJ_Liste(DJ_Liste_Zustand& zustand, QWidget* eltern = nullptr);

    QLabel* Label1 = nullptr;
    QLineEdit* Schnellsuche = nullptr;
    QListWidget* Liste = nullptr;

private:
    DJ_Liste_Zustand& zustand_;
};
