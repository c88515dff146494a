#pragma once

#include "app/core/fortschritt.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;

// The one small window that shows the progress of long operations. Hidden while the bar
// stands at 100; a report of another value shows it, a report of exactly 100 hides it.
class Fortschritts_Fenster final : public QWidget {
    Q_OBJECT
public:
    explicit Fortschritts_Fenster(QWidget* parent = nullptr);

    void anzeigen(std::int32_t Prozent);
    // The count of a job's items on the bar ("n von gesamt"); a new text of an operation takes
    // it away again.
    void zaehle(std::int64_t n, std::int64_t gesamt);
    void setze_Beschreibung(const QString& text);

    QLabel* Beschreibung;
    QProgressBar* Bar;

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Installed as the program's progress display: loads the window on first use and again after
// the user closed it.
class Fortschritts_Dienst final : public Fortschrittsanzeige {
public:
    ~Fortschritts_Dienst() override;
    void setze_Beschreibung(const QString& text) override;
    void anzeigen(std::int32_t prozent) override;
    void zaehle(std::int64_t n, std::int64_t gesamt) override;
    // The loaded window, or nullptr.
    Fortschritts_Fenster* fenster() const { return fenster_; }

private:
    Fortschritts_Fenster* geladenes_Fenster();
    QPointer<Fortschritts_Fenster> fenster_;
};
