/*
 * Tests when the control plays its sounds and when it reports that one has ended. A silent output
 * records each call, and hold() keeps a sound playing until release(), so a test can act in the
 * middle of it. The pushed state changes either directly through OnSetState or through mouse
 * events. The end of a synchronous sound arrives as an event, so the tests must let the event loop
 * run before they count.
 */
#include "vorlo_dateien.h"
#include "vorlo_umgebung.h"

#include "platform/media/sound.h"

#include "tests/platform/media/stille_tonausgabe.h"

#include <QCoreApplication>
#include <QTest>

namespace {

// The contents are only recorded and compared, so they need not be real sounds, just different
// from each other.
const QByteArray kDown = "RIFF-down";
const QByteArray kUp = "RIFF-up";

struct VorloSound : VorloTest {
    Stille_Ausgabe ausgabe;
    // Taken from ausgabe, which therefore has to be declared before it.
    media::RecordingSoundBackend* backend = ausgabe.backend();
    MediaFiles files;

    // A control in run mode with its down and up sounds.
    void createWithSounds() {
        create();
        ctrl->SetProperty(vorlo::DISPID_SOUNDDOWN, files.bytes(QStringLiteral("down.wav"), kDown));
        ctrl->SetProperty(vorlo::DISPID_SOUNDUP, files.bytes(QStringLiteral("up.wav"), kUp));
    }
    std::vector<QByteArray> played() const { return ausgabe.gespielt(); }
};

TEST_F(VorloSound, TheSamePushedStateTwicePlaysItsSoundOnce) {
    createWithSounds();
    // Five calls but three changes of state: the first plays down, the third up and the fifth down
    // again.
    for (bool pushed : {true, true, false, false, true}) ctrl->OnSetState(pushed);
    EXPECT_EQ(played(), (std::vector<QByteArray>{kDown, kUp, kDown}));

    // Sounds that are off, and a container being designed, play nothing.
    ctrl->EnableSound(1, false);
    // This and the next call are real changes of state, so the silence comes from the switched off
    // sound and from design mode.
    ctrl->OnSetState(false);
    site.user = false;
    ctrl->OnSetState(true);
    EXPECT_EQ(played().size(), 3u);
}

TEST_F(VorloSound, APressReleasedOutsideLetsTheNextPressPlayItsDownSound) {
    createWithSounds();
    // The second point lies outside the button: that release plays the up sound but gives no
    // click, which leaves one click for four events.
    const std::pair<QEvent::Type, QPoint> steps[] = {{QEvent::MouseButtonPress, {50, 20}},
                                                     {QEvent::MouseButtonRelease, {150, 80}},
                                                     {QEvent::MouseButtonPress, {50, 20}},
                                                     {QEvent::MouseButtonRelease, {50, 20}}};
    for (const auto& [type, at] : steps) {
        mouse(type, at);
        settle();
    }
    EXPECT_EQ(played(), (std::vector<QByteArray>{kDown, kUp, kDown, kUp}));
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
}

TEST_F(VorloSound, ASynchronousSoundAskedForWhileOnePlaysIsSkipped) {
    createWithSounds();
    ctrl->SetSoundSync(0, true);
    ctrl->SetSoundSync(1, true);
    // Must come before the press, or the sound could be over before the second one is asked for.
    backend->hold();
    ctrl->OnSetState(true);
    backend->waitUntilPlaying();
    ctrl->OnSetState(false);
    backend->release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(vorlo::EVENT_SOUNDDONE) == 1; }, 10000));
    settle();
    EXPECT_EQ(count(vorlo::EVENT_SOUNDDONE), 1);
    EXPECT_EQ(events.back().second, com::Args{std::int16_t(0)});
    ASSERT_EQ(backend->calls().size(), 1u);
    EXPECT_EQ(backend->calls()[0].wave, kDown);
    EXPECT_TRUE(backend->calls()[0].wait);

    // Once it has ended, the next synchronous sound plays.
    ctrl->OnSetState(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return count(vorlo::EVENT_SOUNDDONE) == 2; }, 10000));
    EXPECT_EQ(played(), (std::vector<QByteArray>{kDown, kDown}));
}

TEST_F(VorloSound, AControlThatGoesWhileItsSoundPlaysStopsItAndHearsNothingMore) {
    com::Ptr<CVorloCtrl> other = com::make<CVorloCtrl>();
    std::uint32_t cookie = 0;
    ASSERT_EQ(other->advise(DIID__DVorloEvents, sink, &cookie), com::S_OK);
    other->initNew();
    other->createWindow(&container, {10, 10, 100, 40});
    other->SetProperty(vorlo::DISPID_SOUNDDOWN, files.bytes(QStringLiteral("down.wav"), kDown));
    other->SetSoundSync(0, true);
    backend->hold();
    other->OnSetState(true);
    backend->waitUntilPlaying();

    // Gives up the test's reference while the sound is held. The recorded calls are then the play
    // and the stop, and no end is reported.
    other.reset();
    settle();
    EXPECT_EQ(count(vorlo::EVENT_SOUNDDONE), 0);
    const auto calls = backend->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].stop);
}

} // namespace
