/*
 * Gives a plain window a default button through an event filter on the window itself. A key press
 * that the focused control ignores travels up to the window, where the filter turns Enter into a
 * click.
 */
#include "app/core/fenster/standardknopf.h"

#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

// Sees the Enter that no control of the window took, on its way up to the window.
class Standardknopf final : public QObject {
public:
    Standardknopf(QWidget* fenster, QPushButton* knopf) : QObject(fenster), knopf_(knopf) {}

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (ereignis->type() != QEvent::KeyPress) return QObject::eventFilter(ziel, ereignis);
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        const bool Enter = taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter;
        // The keypad's Enter carries KeypadModifier, so that bit is masked out; with Shift, Ctrl
        // or Alt the key passes on. knopf_ is null once the button is deleted.
        if (!Enter || (taste->modifiers() & ~Qt::KeypadModifier) || !knopf_ || !knopf_->isEnabled() ||
            !knopf_->isVisible())
            return QObject::eventFilter(ziel, ereignis);
        knopf_->click();
        return true;
    }

private:
    QPointer<QPushButton> knopf_;
};

} // namespace

void setze_Standardknopf(QWidget* fenster, QPushButton* knopf) {
    // Finds only buttons that exist already, so the call belongs after their creation.
    for (QPushButton* k : fenster->findChildren<QPushButton*>()) k->setAutoDefault(true);
    knopf->setDefault(true);
    fenster->installEventFilter(new Standardknopf(fenster, knopf));
}
