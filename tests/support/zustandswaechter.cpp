#include "tests/support/zustandswaechter.h"

#include "tests/support/eigener_prozess.h"

#include "platform/forms/colordialog.h"
#include "platform/forms/filedialog.h"
#include "platform/forms/folderdialog.h"
#include "platform/forms/inputbox.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/shutdown.h"
#include "platform/player/player.h"
#include "platform/runtime/clock.h"
#include "platform/runtime/random.h"
#include "platform/shell/fileopdialogs.h"
#include "platform/shell/help.h"
#include "platform/shell/opendocument.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <algorithm>

namespace testhilfen {
namespace {

// A slot of the forms toolkit or the shell: the installed service, or none.
template <class Service> std::unique_ptr<Zustandsteil> Dienst(const char* name) {
    return Wert<Service*>(
        QString::fromUtf8(name), [] { return forms::Installed<Service>::get(); },
        [](Service* const& s) { forms::Installed<Service>::set(s); });
}

// The player slot is read without making the player that stands in when none is installed.
player::Player* installierter_Player() {
    player::Player* p = player::setPlayer(nullptr);
    player::setPlayer(p);
    return p;
}

// Windows left open: every visible top-level widget that was not there before the first test.
class Fensterteil final : public Zustandsteil {
public:
    void merke() override {
        vorher_.clear();
        for (QWidget* w : QApplication::topLevelWidgets()) vorher_.push_back(w);
    }
    QStringList Abweichungen() const override {
        QStringList namen;
        for (QWidget* w : offen())
            namen << QStringLiteral("open window %1 (%2)")
                         .arg(w->objectName(), QString::fromUtf8(w->metaObject()->className()));
        return namen;
    }
    // Closed, not deleted: whoever made the window may still own it.
    void stelle_her() override {
        for (QWidget* w : offen()) {
            QPointer<QWidget> fenster(w);
            fenster->close();
            if (fenster) fenster->hide();
        }
    }

private:
    std::vector<QWidget*> offen() const {
        std::vector<QWidget*> liste;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && std::find(vorher_.begin(), vorher_.end(), w) == vorher_.end()) liste.push_back(w);
        return liste;
    }
    std::vector<QWidget*> vorher_;
};

// A session that began to end (forms::beginShutdown) makes the program quit, and nothing takes
// that back: the test that began it is failed, and the later ones take it as it is. A test run in
// a process of its own (in_eigenem_Prozess) ends the session there on purpose.
class Endeteil final : public Zustandsteil {
public:
    void merke() override { vorher_ = forms::shuttingDown() || im_eigenen_Prozess(); }
    QStringList Abweichungen() const override {
        if (vorher_ || !forms::shuttingDown()) return {};
        return {QStringLiteral("pending quit")};
    }
    void stelle_her() override { vorher_ = true; }

private:
    bool vorher_ = false;
};

const Zustandsteil_anmelden teile[] = {
    Zustandsteil_anmelden(Wert<rt::Clock*>(
        QStringLiteral("clock"), [] { return &rt::clock(); }, [](rt::Clock* const& c) { rt::setClock(c); })),
    Zustandsteil_anmelden(Wert<rt::RandomSource*>(
        QStringLiteral("random source"), [] { return &rt::randomSource(); },
        [](rt::RandomSource* const& r) { rt::setRandomSource(r); })),
    Zustandsteil_anmelden(Wert<player::Player*>(QStringLiteral("player"), installierter_Player,
                                                [](player::Player* const& p) { player::setPlayer(p); })),
    Zustandsteil_anmelden(Wert<forms::MessageBoxService*>(QStringLiteral("message boxes"), forms::messageBoxService,
                                                          forms::setMessageBoxService)),
    Zustandsteil_anmelden(Wert<forms::InputBoxService*>(QStringLiteral("input boxes"), forms::inputBoxService,
                                                        forms::setInputBoxService)),
    Zustandsteil_anmelden(Dienst<forms::FileDialogService>("file dialogs")),
    Zustandsteil_anmelden(Dienst<forms::FolderDialogService>("folder dialogs")),
    Zustandsteil_anmelden(Dienst<forms::ColorDialogService>("colour dialogs")),
    Zustandsteil_anmelden(Dienst<shell::FileOperationDialogs>("file operation dialogs")),
    Zustandsteil_anmelden(Dienst<shell::HelpViewer>("help viewer")),
    Zustandsteil_anmelden(Dienst<shell::DocumentOpener>("document opener")),
    Zustandsteil_anmelden(std::make_unique<Endeteil>()),
    Zustandsteil_anmelden(std::make_unique<Fensterteil>()),
};

} // namespace

std::vector<std::unique_ptr<Zustandsteil>>& Zustandsteile() {
    static std::vector<std::unique_ptr<Zustandsteil>> teile;
    return teile;
}

void Zustandswaechter::OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) {
    for (auto& teil : Zustandsteile()) teil->merke();
}

void Zustandswaechter::OnTestEnd(const ::testing::TestInfo& test) {
    // Windows closed by the test go on the event loop's next turn; that turn belongs to the test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList geblieben;
    for (auto& teil : Zustandsteile()) {
        const QStringList abweichungen = teil->Abweichungen();
        if (abweichungen.isEmpty()) continue;
        geblieben << abweichungen;
        teil->stelle_her();
    }
    if (!geblieben.isEmpty())
        ADD_FAILURE() << test.test_suite_name() << '.' << test.name()
                      << " leaves the process changed: " << geblieben.join(QStringLiteral(", ")).toStdString();
}

} // namespace testhilfen
