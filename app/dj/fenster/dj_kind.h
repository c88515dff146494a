#pragma once

#include <QCloseEvent>
#include <QWidget>

// A child window of the older DJ frame: the user cannot close it; it closes with the frame.
class DJ_Kind : public QWidget {
public:
    using QWidget::QWidget;
    // The frame closes: the close that follows is allowed.
    void freigeben() { frei_ = true; }

protected:
    void closeEvent(QCloseEvent* ereignis) override {
        if (frei_)
            ereignis->accept();
        else
            ereignis->ignore();
    }

private:
    bool frei_ = false;
};
