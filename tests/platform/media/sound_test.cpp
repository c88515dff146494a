/*
 * Checks how PlaySound waits, refuses and stops, against a silent backend that records its calls.
 * hold() keeps a sound playing, so a second thread can block in PlaySound while the test probes
 * from outside.
 */
#include "platform/media/sound.h"

#include "tests/platform/media/stille_tonausgabe.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using SilentSound = Stille_Tonausgabe;

TEST_F(SilentSound, FlagsChooseWaitingAndPurge) {
    const QByteArray wave("RIFF....WAVE");
    EXPECT_EQ(media::PlaySound(&wave, media::SND_MEMORY | media::SND_NODEFAULT | media::SND_ASYNC), 1);
    EXPECT_EQ(media::PlaySound(&wave, media::SND_MEMORY | media::SND_NODEFAULT), 1);
    EXPECT_EQ(media::PlaySound(nullptr, media::SND_PURGE), 1);
    const QByteArray empty;
    EXPECT_EQ(media::PlaySound(&empty, media::SND_ASYNC), 0);
    const auto calls = backend->calls();
    // Four calls were made but three recorded: the empty sound is refused before it reaches the
    // backend.
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_FALSE(calls[0].wait);
    EXPECT_TRUE(calls[1].wait);
    EXPECT_EQ(calls[1].wave, wave);
    EXPECT_TRUE(calls[2].stop);
    EXPECT_FALSE(media::isSoundBusy());
}

TEST_F(SilentSound, OnlyOneSynchronousSoundAtATimeAndTheBytesOutliveTheCaller) {
    backend->hold();
    int first = -1;
    std::thread player([&] {
        QByteArray wave("RIFF-first");
        wave.detach();
        first = media::PlaySound(&wave, 0);
    });
    // Without this wait the probes below could run before the first sound has started.
    backend->waitUntilPlaying();
    EXPECT_TRUE(media::isSoundBusy());
    const QByteArray other("RIFF-other");
    // While a synchronous sound plays, both kinds of call are refused, not queued; the single
    // recorded call below confirms it.
    EXPECT_EQ(media::PlaySound(&other, 0), 0);
    EXPECT_EQ(media::PlaySound(&other, media::SND_ASYNC), 0);
    backend->release();
    player.join();
    EXPECT_EQ(first, 1);
    EXPECT_FALSE(media::isSoundBusy());
    ASSERT_EQ(backend->calls().size(), 1u);
    // The thread's own byte array is gone by now, so the backend must hold its own share of the
    // data.
    EXPECT_EQ(backend->calls()[0].wave, QByteArray("RIFF-first"));
    EXPECT_EQ(media::PlaySound(&other, 0), 1);
}

TEST_F(SilentSound, PurgeEndsAWaitingSound) {
    backend->hold();
    std::thread player([] {
        const QByteArray wave("RIFF");
        media::PlaySound(&wave, 0);
    });
    backend->waitUntilPlaying();
    // release() is never called here, so join() returns only if the purge ends the held sound.
    media::PlaySound(nullptr, media::SND_PURGE);
    player.join();
    EXPECT_FALSE(media::isSoundBusy());
}

} // namespace
