/*
 * Shows how far a file operation has got and lets the user cancel it. The constructor builds the
 * window hidden and notes the start time; each update() then fills in the labels and the bar,
 * shows the window once it is due and runs pending events. Button and frame only set cancelled_,
 * so the operation stops when its caller acts on update()'s result.
 */
#include "platform/shell/qt/qt_progresswindow.h"

#include "platform/runtime/clock.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace shell {

ProgressWindow::ProgressWindow(QWidget* owner, const QString& title, bool showNames)
    : QWidget(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      startMs_(rt::clock().monotonicMs()) {
    setObjectName(QStringLiteral("Dateifortschritt"));
    setWindowTitle(title);
    setWindowModality(Qt::ApplicationModal);
    name = new QLabel(this);
    name->setObjectName(QStringLiteral("Name"));
    folders = new QLabel(this);
    folders->setObjectName(QStringLiteral("Ordner"));
    name->setVisible(showNames);
    folders->setVisible(showNames);
    for (QLabel* label : {name, folders}) {
        label->setTextFormat(Qt::PlainText);
        // An explicit minimum replaces the one the label takes from its text, so a long path is
        // cut off rather than demanding more than the fixed width.
        label->setMinimumWidth(1);
    }
    bar = new QProgressBar(this);
    bar->setObjectName(QStringLiteral("Bar"));
    bar->setRange(0, 1000);
    bar->setValue(0);
    bar->setTextVisible(false);
    cancel = new QPushButton(QStringLiteral("Abbrechen"), this);
    cancel->setObjectName(QStringLiteral("Abbrechen"));
    connect(cancel, &QPushButton::clicked, this, [this] { cancelled_ = true; });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(folders);
    layout->addWidget(bar);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancel);
    layout->addLayout(buttons);
    setFixedWidth(420);
}

bool ProgressWindow::update(const QString& from, const QString& to, qint64 done, qint64 total) {
    const QFileInfo source(from);
    name->setText(source.fileName());
    folders->setText(to.isEmpty() ? QStringLiteral("Aus \"%1\"").arg(source.path())
                                  : QStringLiteral("Von \"%1\" nach \"%2\"").arg(source.path(), QFileInfo(to).path()));
    // In thousandths, so that large byte counts fit the bar's int: 3 of 8 gives 375. A done beyond
    // total stays at 1000, and a total of 0 shows an empty bar.
    bar->setValue(total > 0 ? static_cast<int>(std::min<qint64>(done, total) * 1000 / total) : 0);
    if (!isVisible() && rt::clock().monotonicMs() - startMs_ >= delayMs) show();
    // Lets the window draw itself and see a click of "Abbrechen"; other windows get no input.
    if (isVisible()) QApplication::processEvents();
    return !cancelled_;
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    cancelled_ = true;
    // Accepting the event would hide the window while the operation still runs.
    event->ignore();
}

} // namespace shell
