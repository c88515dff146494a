#include "vorlo_umgebung.h"

#include "platform/media/sound.h"

#include <QCoreApplication>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray kDown = "RIFF-down";
const QByteArray kUp = "RIFF-up";

struct VorloSound : VorloTest {
    media::SilentSoundBackend* backend = nullptr;
    QTemporaryDir dir;

    void SetUp() override {
        VorloTest::SetUp();
        auto silent = std::make_unique<media::SilentSoundBackend>();
        backend = silent.get();
        media::setSoundBackend(std::move(silent));
    }
    void TearDown() override {
        VorloTest::TearDown();
        media::setSoundBackend(nullptr);
    }
    QString wave(const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }
    // A control in run mode with its down and up sounds.
    void createWithSounds() {
        create();
        ctrl->SetProperty(vorlo::DISPID_SOUNDDOWN, wave(QStringLiteral("down.wav"), kDown));
        ctrl->SetProperty(vorlo::DISPID_SOUNDUP, wave(QStringLiteral("up.wav"), kUp));
    }
    std::vector<QByteArray> played() const {
        std::vector<QByteArray> waves;
        for (const auto& call : backend->calls())
            if (!call.stop) waves.push_back(call.wave);
        return waves;
    }
    void mouse(QEvent::Type type, QPoint at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, ctrl->window()->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QCoreApplication::sendEvent(ctrl->window(), &e);
        settle();
    }
};

TEST_F(VorloSound, TheSamePushedStateTwicePlaysItsSoundOnce) {
    createWithSounds();
    for (bool pushed : {true, true, false, false, true}) ctrl->OnSetState(pushed);
    EXPECT_EQ(played(), (std::vector<QByteArray>{kDown, kUp, kDown}));

    // Sounds that are off, and a container being designed, play nothing.
    ctrl->EnableSound(1, false);
    ctrl->OnSetState(false);
    site.user = false;
    ctrl->OnSetState(true);
    EXPECT_EQ(played().size(), 3u);
}

TEST_F(VorloSound, APressReleasedOutsideLetsTheNextPressPlayItsDownSound) {
    createWithSounds();
    mouse(QEvent::MouseButtonPress, {50, 20});
    mouse(QEvent::MouseButtonRelease, {150, 80});
    mouse(QEvent::MouseButtonPress, {50, 20});
    mouse(QEvent::MouseButtonRelease, {50, 20});
    EXPECT_EQ(played(), (std::vector<QByteArray>{kDown, kUp, kDown, kUp}));
    EXPECT_EQ(count(vorlo::EVENT_CLICK), 1);
}

TEST_F(VorloSound, ASynchronousSoundAskedForWhileOnePlaysIsSkipped) {
    createWithSounds();
    ctrl->SetSoundSync(0, true);
    ctrl->SetSoundSync(1, true);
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
    other->SetProperty(vorlo::DISPID_SOUNDDOWN, wave(QStringLiteral("down.wav"), kDown));
    other->SetSoundSync(0, true);
    backend->hold();
    other->OnSetState(true);
    backend->waitUntilPlaying();

    other.reset();
    settle();
    EXPECT_EQ(count(vorlo::EVENT_SOUNDDONE), 0);
    const auto calls = backend->calls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].stop);
}

} // namespace
