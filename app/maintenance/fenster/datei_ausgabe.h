#pragma once

#include <QWidget>

class Soravel;

// "Liedernamen in Datei ausgeben": writes the songs the main window lists into a text file. It
// connects itself to the main window's entry and popup entry "ASCII_Datei".
class Datei_ausgabe final : public QWidget {
public:
    explicit Datei_ausgabe(Soravel& hauptfenster);
    ~Datei_ausgabe() override;

private:
    Soravel& f_;
};
