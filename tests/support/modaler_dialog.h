#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace testhilfen {

// Runs pruefe on the first modal dialog or popup menu as soon as it is shown, from inside the
// dialog's own event loop; the check ends the dialog.
void am_modalen_Dialog(std::function<void(QWidget*)> pruefe);

// What a message box showed: caption, text, the default button and all buttons (sorted).
struct Gezeigte_Meldung {
    QString titel;
    QString text;
    QString vorgabe;
    QStringList knoepfe;
};

// Clicks the button of that text in the next message box and records the box in gezeigt,
// which must live until the box is answered.
void antworte_Meldung(const QString& knopf, Gezeigte_Meldung& gezeigt);

// What the window system does when the user clicks the window's close box.
void schliesse_durch_Rahmen(QWidget* fenster);

// The shown top-level window of that object name, or nullptr.
QWidget* Fenster_namens(const QString& name);

} // namespace testhilfen
