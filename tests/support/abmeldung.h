#pragma once

#include "app/core/fortschritt.h"
#include "platform/forms/shutdown.h"
#include "platform/runtime/termination.h"

#include <QString>
#include <QStringList>

#include <csignal>
#include <cstdint>
#include <utility>
#include <vector>

namespace testhilfen {

// The progress display of long jobs as a test sees it: it notes what is shown and, where asked,
// ends the session by SIGTERM, as a logout would, right when the job reports its nach-th item done
// (of the job whose text is bei, or of any job). The signal reaches the program's watch, installed
// here as the program installs it. The end of the session lasts as long as the process: a test that
// asks for it runs in a process of its own (testhilfen::in_eigenem_Prozess).
class Abmeldung_nach final : public Fortschrittsanzeige {
public:
    explicit Abmeldung_nach(std::int64_t nach = 0, QString bei = {})
        : nach_(nach), bei_(std::move(bei)), ende_([] { forms::beginShutdown(); }) {
        setze_Fortschrittsanzeige(this);
    }
    ~Abmeldung_nach() override { setze_Fortschrittsanzeige(nullptr); }
    Abmeldung_nach(const Abmeldung_nach&) = delete;
    Abmeldung_nach& operator=(const Abmeldung_nach&) = delete;

    void setze_Beschreibung(const QString& text) override { Beschreibungen << text; }
    void anzeigen(std::int32_t prozent) override { Prozente.push_back(prozent); }
    void zaehle(std::int64_t n, std::int64_t gesamt) override {
        Zaehlungen.emplace_back(n, gesamt);
        const bool diese = bei_.isEmpty() || (!Beschreibungen.isEmpty() && Beschreibungen.last() == bei_);
        if (nach_ > 0 && n == nach_ && diese && !forms::shuttingDown()) std::raise(SIGTERM);
    }

    QStringList Beschreibungen;
    std::vector<std::int32_t> Prozente;
    std::vector<std::pair<std::int64_t, std::int64_t>> Zaehlungen;

private:
    std::int64_t nach_;
    QString bei_;
    rt::TerminationWatch ende_;
};

} // namespace testhilfen
