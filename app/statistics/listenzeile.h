#pragma once

#include <QString>

#include <cstdint>

// One line of the statistics' song lists: the text shown and the song it stands for.
struct Listenzeile {
    std::int32_t nr = 0;
    QString Text;
};
