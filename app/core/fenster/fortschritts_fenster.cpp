#include "app/core/fenster/fortschritts_fenster.h"

#include "app/core/fenster/windows_tools_fenster.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

Fortschritts_Fenster::Fortschritts_Fenster(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("Fortschritts_Fenster"));
    setWindowTitle(QStringLiteral("Fortschritt"));
    setAttribute(Qt::WA_DeleteOnClose);
    Beschreibung = new QLabel(QStringLiteral("Fortschritt"), this);
    Beschreibung->setObjectName(QStringLiteral("Beschreibung"));
    Bar = new QProgressBar(this);
    Bar->setObjectName(QStringLiteral("Bar"));
    Bar->setRange(0, 100);
    Bar->setTextVisible(false);
    // A freshly loaded window stands at 100, so the first report below 100 shows it.
    Bar->setValue(100);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Beschreibung);
    layout->addWidget(Bar);
    setFixedSize(320, 80);
}

void Fortschritts_Fenster::anzeigen(std::int32_t Prozent) {
    if (Bar->value() != Prozent) {
        Windows_Tools::immer_im_Vordergrund(this, true);
        show();
        Bar->setValue(std::clamp<std::int32_t>(Prozent, 0, 100));
        // The caller keeps the thread busy; draw the new state now.
        repaint();
    }
    if (Prozent == 100) {
        hide();
        Windows_Tools::immer_im_Vordergrund(this, false);
    }
}

void Fortschritts_Fenster::zaehle(std::int64_t n, std::int64_t gesamt) {
    // The job keeps the thread busy; the bar is drawn anew when the job lets the windows paint.
    Bar->setFormat(QStringLiteral("%1 von %2").arg(n).arg(gesamt));
    Bar->setTextVisible(true);
}

void Fortschritts_Fenster::setze_Beschreibung(const QString& text) {
    Beschreibung->setText(text);
    Bar->setTextVisible(false);
}

void Fortschritts_Fenster::closeEvent(QCloseEvent* event) {
    // Give up the stay-on-top state first; the window is then unloaded.
    hide();
    Windows_Tools::immer_im_Vordergrund(this, false);
    event->accept();
}

Fortschritts_Dienst::~Fortschritts_Dienst() { delete fenster_; }

Fortschritts_Fenster* Fortschritts_Dienst::geladenes_Fenster() {
    if (!fenster_) fenster_ = new Fortschritts_Fenster();
    return fenster_;
}

void Fortschritts_Dienst::setze_Beschreibung(const QString& text) { geladenes_Fenster()->setze_Beschreibung(text); }

void Fortschritts_Dienst::anzeigen(std::int32_t prozent) { geladenes_Fenster()->anzeigen(prozent); }

void Fortschritts_Dienst::zaehle(std::int64_t n, std::int64_t gesamt) { geladenes_Fenster()->zaehle(n, gesamt); }
