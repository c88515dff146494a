#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Every test leaves the process as it found it. The common main installs a listener that notes
// the process's state once before the first test and compares after each test: what differs fails
// that test, by name, and is put back, so that one leak fails the test that left it and no other.
namespace testhilfen {

// One part of the process's state that a test may change but must put back.
class Zustandsteil {
public:
    virtual ~Zustandsteil() = default;
    // Notes the state as it is now: before the first test.
    virtual void merke() = 0;
    // What differs from the noted state, by name; empty when nothing does.
    virtual QStringList Abweichungen() const = 0;
    // Puts the noted state back.
    virtual void stelle_her() = 0;
};

// A value read and set through the product's own accessors (a service slot, a flag): compared
// with ==, put back through the setter.
template <class T> class Wertteil final : public Zustandsteil {
public:
    Wertteil(QString name, std::function<T()> lesen, std::function<void(const T&)> setzen)
        : name_(std::move(name)), lesen_(std::move(lesen)), setzen_(std::move(setzen)) {}
    void merke() override { gemerkt_ = lesen_(); }
    QStringList Abweichungen() const override { return lesen_() == gemerkt_ ? QStringList() : QStringList{name_}; }
    void stelle_her() override { setzen_(gemerkt_); }

private:
    QString name_;
    std::function<T()> lesen_;
    std::function<void(const T&)> setzen_;
    T gemerkt_{};
};

template <class T>
std::unique_ptr<Zustandsteil> Wert(QString name, std::function<T()> lesen, std::function<void(const T&)> setzen) {
    return std::make_unique<Wertteil<T>>(std::move(name), std::move(lesen), std::move(setzen));
}

// The parts that the listener checks. The common main registers those of the platform; a test
// program of the program's folders links the parts of its globals as well (zustand_app.cpp),
// which register themselves when the program starts.
std::vector<std::unique_ptr<Zustandsteil>>& Zustandsteile();
struct Zustandsteil_anmelden {
    explicit Zustandsteil_anmelden(std::unique_ptr<Zustandsteil> teil) { Zustandsteile().push_back(std::move(teil)); }
};

// The listener. It notes every part when the environments of the program are set up, and after
// each test (its fixture already gone) lets the deferred deletions run, then compares.
//
// While it lives, two watches stand in the slots of the message boxes and of the player, where the
// program would otherwise answer a question with its default button unseen or start a real player:
// a question that no test scripted, and a player started while no test installed one, fail the test
// that met them, by name. A test installs the scripted boxes or the fake player (or the real one, on
// purpose) over them; a plain message with only an Ok button passes the watch, answered Ok.
class Zustandswaechter final : public ::testing::EmptyTestEventListener {
public:
    Zustandswaechter();
    ~Zustandswaechter() override;
    Zustandswaechter(const Zustandswaechter&) = delete;
    Zustandswaechter& operator=(const Zustandswaechter&) = delete;

    void OnEnvironmentsSetUpEnd(const ::testing::UnitTest&) override;
    void OnTestEnd(const ::testing::TestInfo& test) override;

private:
    struct Wachen;
    std::unique_ptr<Wachen> wachen_;
};

} // namespace testhilfen
