#pragma once

#include "app/dj/fenster/dj_kind.h"

#include <array>
#include <cstdint>

class Mixer_Zustand;
class QCheckBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QTimer;

// The mixer of the older DJ frame: the volume sliders of the two players and their link, the
// crossfader with its centre label and the play-on-fade stripes, the fade key, the automatic fades,
// the play and random keys (which take dropped songs) and the clock. Its state and rules are
// Mixer_Zustand; the window shows its values and hands the user's actions and the ticks to it.
class Mixer final : public DJ_Kind {
    Q_OBJECT
public:
    explicit Mixer(Mixer_Zustand& zustand, QWidget* eltern = nullptr);

    // Shows the mixer's values.
    void zeigen();
    // The drag events of a control that takes songs for player i (its key, its title display): a
    // drag from the DJ song list or the wish list is taken, and dropped it goes to the mixer once
    // the drag has ended. Answers whether the event was one of these.
    static bool Ablage(Mixer_Zustand& mixer, int i, QEvent* ereignis, QObject* kontext);
    // The crossfader's width in twips.
    std::int32_t Crossfade_Breite() const;

    std::array<QScrollBar*, 2> Lautstärke{};
    std::array<QLabel*, 2> Anzeige_Lautstärke{};
    QCheckBox* Lautstärke_Link = nullptr;
    QLabel* Label_Link = nullptr;
    QScrollBar* Crossfade = nullptr;
    QLabel* Crossfade_Mitte = nullptr;
    QPushButton* Fade_anderes_Lied = nullptr;
    QScrollBar* Autofade_speed = nullptr;
    QLabel* Autofade_speed_Label = nullptr;
    std::array<QCheckBox*, 2> Autofade{};
    std::array<QScrollBar*, 2> Autofade_Scroll{};
    std::array<QLabel*, 2> Autofade_Zeit{};
    std::array<QLabel*, 2> Zeit{};
    QCheckBox* Random_after_Autofade = nullptr;
    QCheckBox* Play_on_fade = nullptr;
    QScrollBar* POF_Punkt = nullptr;
    QLabel* POF_Warnung_Rot = nullptr;
    QLabel* POF_Warnung_Grün = nullptr;
    std::array<QLabel*, 2> Play_Pause{};
    QLabel* Source_Play = nullptr;
    QLabel* Source_Pause = nullptr;
    std::array<QLabel*, 2> Random{};
    QPushButton* Neue_Lieder_starten = nullptr;
    QTimer* Timer = nullptr;

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Mixer_Zustand& zustand_;
};
