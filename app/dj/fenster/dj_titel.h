#pragma once

#include "app/dj/fenster/dj_kind.h"

#include <cstdint>

class DJ_Titel_Zustand;
class Mixer_Zustand;
class QLabel;
class QSlider;

// A title display of the older DJ frame: the artist and title of its player's song in a font as
// large as they fit, and the play position, which a click moves. Songs dropped on it go to its
// player.
class DJ_Titel final : public DJ_Kind {
    Q_OBJECT
public:
    // Display i (1 or 2) of player i.
    DJ_Titel(int i, DJ_Titel_Zustand& zustand, Mixer_Zustand& mixer, QWidget* eltern = nullptr);

    void Titel_zeigen(const QString& artist, const QString& titel);
    // The slider's maximum and, unless wert is negative, its value.
    void Position_zeigen(std::int32_t maximum, std::int32_t wert);
    // The least height (twips) in which the artist and the title are readable, in the smallest size
    // of the display's font.
    std::int32_t Mindesthoehe() const;

    QLabel* Artist = nullptr;
    QLabel* Titel = nullptr;
    QSlider* WinAmp_Position = nullptr;

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    int i_;
    DJ_Titel_Zustand& zustand_;
    Mixer_Zustand& mixer_;
};
