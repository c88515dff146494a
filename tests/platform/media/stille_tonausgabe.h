#pragma once

#include "platform/media/sound.h"

#include <gtest/gtest.h>

// Installs a silent, recording sound back end for one test and restores the automatic choice
// afterwards.
struct Stille_Tonausgabe : ::testing::Test {
    media::SilentSoundBackend* backend = nullptr;
    void SetUp() override {
        auto b = std::make_unique<media::SilentSoundBackend>();
        backend = b.get();
        media::setSoundBackend(std::move(b));
    }
    void TearDown() override { media::setSoundBackend(nullptr); }
};
