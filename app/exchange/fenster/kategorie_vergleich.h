#pragma once

#include <QWidget>

class Soravel;

// "Kategorien vergleichen": the songs whose category differs from the one they have in a second
// database folder, taken over one by one. It connects itself to the main window's entry
// "&Kategorien vergleichen"; the main window is disabled while it is open.
class Kategorie_vergleich final : public QWidget {
public:
    explicit Kategorie_vergleich(Soravel& hauptfenster);
    ~Kategorie_vergleich() override;

private:
    Soravel& f_;
};
