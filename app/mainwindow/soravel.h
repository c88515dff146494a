#pragma once

#include <QMainWindow>

// The main window of the program.
class Soravel final : public QMainWindow {
    Q_OBJECT
public:
    explicit Soravel(QWidget* parent = nullptr);
};
