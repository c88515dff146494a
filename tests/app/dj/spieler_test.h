#pragma once

#include "app/core/datenbank.h"
#include "app/core/einstellungen.h"
#include "app/core/lied_dienste.h"
#include "app/core/mp3_tag.h"
#include "app/core/winamp_steuerung.h"
#include "platform/runtime/random.h"
#include "tests/app/dj/lieder.h"
#include "tests/support/doubles/fakeplayer.h"
#include "tests/support/doubles/manualclock.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/ohne_hauptfenster.h"
#include "tests/support/programmzustand.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

namespace dj_test {

// The DJ modes' players without a window: songs 1..3 on disk in a folder that is the database's
// and the player program's, the fake player, scripted message boxes and a hand-driven clock. There
// is no main window: its hooks are the null ones.
class Spieler_Test : public ::testing::Test {
protected:
    void SetUp() override {
        testhilfen::leere_Playerzustand();
        Lied_Dienste::reset();
        Datenbank::reset();
        rt::setClock(&uhr);
        alter_Player_Ordner = Einstellungen::WinAmp_Verzeichnis;
        Lieder_im_Ordner(ordner, 3);
    }
    void TearDown() override {
        rt::setRandomSource(nullptr);
        Einstellungen::WinAmp_Verzeichnis = alter_Player_Ordner;
        rt::setClock(nullptr);
        testhilfen::leere_Playerzustand();
        Lied_Dienste::reset();
        Datenbank::reset();
    }

    QString Pfad(int nr) const { return ordner.pfad() + Lied_Dienste::Lied_Dateiname(nr); }

    testhilfen::Temp_Ordner ordner;
    rt::ManualClock uhr{rt::DateTime::fromSeconds(46000LL * 86400)};
    QString alter_Player_Ordner;
    player::FakePlayer fake;
    forms::ScriptedMessageBoxes boxen;
    testhilfen::Ohne_Hauptfenster ohne_Hauptfenster;
};

} // namespace dj_test
