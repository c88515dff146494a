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

// The name of the running test, or a note that none runs.
QString laufender_Test() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test) return QStringLiteral("(no test)");
    return QString::fromUtf8(test->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(test->name());
}

// Answers a question that no test scripted by failing the test that asked it; it answers the
// default button, as the program without a user interface would.
class Wachboxen final : public forms::MessageBoxService {
public:
    int show(const QString& text, int style, const QString& caption) override {
        if (forms::answersOf(forms::buttonsOf(style)).size() > 1)
            ADD_FAILURE() << laufender_Test().toStdString() << " asked an unscripted question: \"" << text.toStdString()
                          << "\" (" << caption.toStdString() << ')';
        return forms::defaultAnswerOf(style);
    }
};

// Fails the test that starts a player while none is installed, and starts nothing: a real player
// belongs only to the tests that install it on purpose.
class Wachplayer final : public player::Player {
public:
    bool start(const QString& program, const QString& arguments) override {
        ADD_FAILURE() << laufender_Test().toStdString()
                      << " started a player that it did not install: " << program.toStdString() << ' '
                      << arguments.toStdString();
        return false;
    }
    bool startInBackground(const QString& program, const QString& arguments) override {
        return start(program, arguments);
    }
    player::WindowHandle findWindow(const QString&) override { return 0; }
    std::int64_t sendMessage(player::WindowHandle, std::uint32_t, std::int64_t, std::int64_t) override { return 0; }
    bool isWindow(player::WindowHandle) override { return false; }
    bool isStarting(player::WindowHandle) override { return false; }
    QStringList takeFailedStarts() override { return {}; }
    void beginQueries() override {}
    void endQueries() override {}
};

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

struct Zustandswaechter::Wachen {
    Wachboxen boxen;
    Wachplayer player;
};

Zustandswaechter::Zustandswaechter() : wachen_(std::make_unique<Wachen>()) {
    forms::setMessageBoxService(&wachen_->boxen);
    player::setPlayer(&wachen_->player);
}

Zustandswaechter::~Zustandswaechter() {
    if (forms::messageBoxService() == &wachen_->boxen) forms::setMessageBoxService(nullptr);
    if (installierter_Player() == &wachen_->player) player::setPlayer(nullptr);
}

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
