#pragma once

#include <QFont>
#include <QString>

namespace testhilfen {

// The font sets a window's texts are tried with: DejaVu, which every machine that scripts/setup
// prepared has, and Liberation, as common desktops bring it (wider than DejaVu in places).
enum class Schriftsatz { DejaVu, Liberation };

// The sans face of the set ("DejaVu Sans", "Liberation Sans").
QString Familie(Schriftsatz satz);
// A name for the rows of a parameterised test.
QString Name(Schriftsatz satz);

// Makes the set's sans face the application's font (its size kept) while it lives, and puts the old
// font back. A face that is not installed fails the test that asked for it, instead of letting the
// font system draw with another one unseen.
class Anwendungsschrift {
public:
    explicit Anwendungsschrift(Schriftsatz satz);
    ~Anwendungsschrift();
    Anwendungsschrift(const Anwendungsschrift&) = delete;
    Anwendungsschrift& operator=(const Anwendungsschrift&) = delete;

private:
    QFont alt_;
};

} // namespace testhilfen
