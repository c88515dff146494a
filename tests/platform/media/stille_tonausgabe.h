#pragma once

#include "platform/media/sound.h"
#include "tests/support/doubles/recordingsoundbackend.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

// While it lives, sounds go to a silent back end that records them; then the automatic choice is
// back. A member of a fixture, it holds for one test.
class Stille_Ausgabe {
public:
    Stille_Ausgabe() {
        auto b = std::make_unique<media::RecordingSoundBackend>();
        backend_ = b.get();
        media::setSoundBackend(std::move(b));
    }
    ~Stille_Ausgabe() { media::setSoundBackend(nullptr); }
    Stille_Ausgabe(const Stille_Ausgabe&) = delete;
    Stille_Ausgabe& operator=(const Stille_Ausgabe&) = delete;

    media::RecordingSoundBackend* backend() const { return backend_; }
    // The waves played so far, in order; stops left out.
    std::vector<QByteArray> gespielt() const {
        std::vector<QByteArray> waves;
        for (const auto& call : backend_->calls())
            if (!call.stop) waves.push_back(call.wave);
        return waves;
    }

private:
    media::RecordingSoundBackend* backend_ = nullptr;
};

// A test with the silent, recording sound back end.
struct Stille_Tonausgabe : ::testing::Test {
    Stille_Ausgabe ausgabe;
    media::RecordingSoundBackend* backend = ausgabe.backend();
};
