#pragma once

#include "platform/forms/msgbox.h"

#include <QString>

#include <functional>
#include <utility>

namespace testhilfen {

// A message box whose event loop runs something once before the user answers. Installs itself
// while it lives.
class Box_mit_Ereignis final : public forms::MessageBoxService {
public:
    Box_mit_Ereignis() : previous_(forms::messageBoxService()) { forms::setMessageBoxService(this); }
    ~Box_mit_Ereignis() override { forms::setMessageBoxService(previous_); }
    Box_mit_Ereignis(const Box_mit_Ereignis&) = delete;
    Box_mit_Ereignis& operator=(const Box_mit_Ereignis&) = delete;

    int show(const QString&, int, const QString&) override {
        ++gezeigt;
        if (ereignis) std::exchange(ereignis, nullptr)();
        return forms::vbOK;
    }

    std::function<void()> ereignis;
    int gezeigt = 0;

private:
    forms::MessageBoxService* previous_;
};

} // namespace testhilfen
