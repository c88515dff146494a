#pragma once

#include <QWidget>

class Soravel;

// A window that the main window opens while it disables itself: when the window closes (by its
// buttons or its close box), the main window is enabled again and its quick-search box gets the
// focus. The window deletes itself when it closes.
class Kindfenster : public QWidget {
public:
    // Disables the main window and shows this window, enabled.
    void oeffne();

protected:
    explicit Kindfenster(Soravel& hauptfenster);
    void closeEvent(QCloseEvent* event) override;

    Soravel& hauptfenster_;
};
