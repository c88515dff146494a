// The program as a user starts it, except that every message box it shows is also announced on its
// standard output, one line each, before it waits for the user: "Meldung: " and the text with its
// line breaks as "|". A test that ends the program while a question is shown knows which one is.

#include "app/mainwindow/fenster/start.h"
#include "app/programm.h"
#include "platform/forms/msgbox.h"

#include <QApplication>

#include <cstdio>

namespace {

class Meldungen_ansagen final : public forms::MessageBoxService {
public:
    explicit Meldungen_ansagen(forms::MessageBoxService* echt) : echt_(echt) {}
    int show(const QString& text, int style, const QString& caption) override {
        QString zeile = text;
        zeile.replace(QLatin1Char('\r'), QLatin1Char('|'));
        std::printf("Meldung: %s\n", zeile.toUtf8().constData());
        std::fflush(stdout);
        return echt_->show(text, style, caption);
    }

private:
    forms::MessageBoxService* echt_;
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const Programmumgebung umgebung;
    Meldungen_ansagen ansage(forms::messageBoxService());
    forms::setMessageBoxService(&ansage);
    QStringList argumente = QApplication::arguments();
    argumente.removeFirst();
    return Start::Main(argumente, Programmfenster::bauen);
}
