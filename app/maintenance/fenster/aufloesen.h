#pragma once

#include <QWidget>

class Soravel;

// "Datenbank auflösen": copies or moves the songs of the open database into a folder tree with
// readable names. It connects itself to the main window's entry "Datenbank &auflösen".
class auflösen final : public QWidget {
public:
    explicit auflösen(Soravel& hauptfenster);
    ~auflösen() override;

private:
    Soravel& f_;
};
