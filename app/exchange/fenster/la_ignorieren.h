#pragma once

#include <QWidget>

class Soravel;

// "Ignorieren-Liste": the ignore list of the live reconciliation, from which the user takes songs
// off. It connects itself to the main window's entry "Live abgleich &Ignorieren-Liste".
class LA_Ignorieren final : public QWidget {
public:
    explicit LA_Ignorieren(Soravel& hauptfenster);
    ~LA_Ignorieren() override;

    // Shows the list while besitzer is disabled, and returns when the user has closed it.
    void anzeigen(QWidget& besitzer);

private:
    Soravel& f_;
};
