#pragma once

#include "app/core/datenbank.h"
#include "tests/support/doubles/scriptedmessageboxes.h"
#include "tests/support/testhilfen.h"

#include <gtest/gtest.h>

// A test in a database folder of its own, with scripted message boxes; the tables of the module
// under test are emptied before and after it.
template <void (*Leeren)()> class Im_Datenbank_Ordner : public ::testing::Test {
protected:
    void SetUp() override {
        Leeren();
        Datenbank::DB_Verzeichnis = ordner.pfad();
    }
    void TearDown() override {
        Leeren();
        Datenbank::reset();
    }

    testhilfen::Temp_Ordner ordner;
    forms::ScriptedMessageBoxes boxen;
};

inline void nichts_zu_leeren() {}
