#pragma once

#include <QColor>
#include <QImage>

// The pictures of the DJ windows' keys, 24 pixels square: a symbol in one colour on a ground.
enum class Bild {
    Play,
    Pause,
    Playlist,
    Random,
    nach1,
    nach2,
    nach3,
    nach4,
    loeschen,
    hoch,
    runter,
    speichern,
    oeffnen
};

QImage Tastenbild(Bild bild, const QColor& grund, const QColor& farbe);
