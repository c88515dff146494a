#pragma once

class QPushButton;
class QWidget;

// Makes the button the window's default button: Enter in a control of the window that does not
// take the key itself (a text box, a list) presses it, and a focused button takes Enter for
// itself. The program's small windows are plain windows, not dialogs of the toolkit, which would
// do this on their own.
void setze_Standardknopf(QWidget* fenster, QPushButton* knopf);
