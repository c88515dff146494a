#pragma once

#include <QDialog>

// The about box of the library.
class CAboutDlg final : public QDialog {
public:
    explicit CAboutDlg(QWidget* parent);
};
