#pragma once

#include <QWidget>

class Soravel;

// "Statistik": play counts, songs added per year and month, songs per category and aborted plays
// of the open database. It connects itself to the main window's entry "&Statistik".
class Statistik final : public QWidget {
public:
    explicit Statistik(Soravel& hauptfenster);
    ~Statistik() override;

private:
    Soravel& f_;
};
