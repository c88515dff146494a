// The button sounds: the pushed state shared by every control of the process, which sound plays
// when, and the thread that plays a synchronous sound to its end and reports back.
#include "buttonctl/control/vorloctrl.h"

#include "platform/media/sound.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <system_error>

namespace vorlo {
namespace {

// The last state of BM_SETSTATE of any control of the process; used on the user-interface
// thread only.
bool pushedState = false;

} // namespace
} // namespace vorlo

void CVorloCtrl::ResetPushedState() { vorlo::pushedState = false; }

void CVorloCtrl::OnSetState(bool pushed) {
    if (pushed == vorlo::pushedState) return;
    vorlo::pushedState = pushed;
    PlayButtonSound(pushed ? 1 : 2);
}

void CVorloCtrl::EnableSound(std::int16_t nSound, bool enable) {
    if (nSound >= 0 && nSound <= 3) m_soundEnabled[static_cast<size_t>(nSound)] = enable;
}

void CVorloCtrl::SetSoundSync(std::int16_t nSound, bool sync) {
    if (nSound >= 0 && nSound <= 3) m_soundSync[static_cast<size_t>(nSound)] = sync;
}

void CVorloCtrl::PlayButtonSound(int sound) {
    int index = -1;
    switch (sound) {
    case 1: index = 0; break;
    case 2: index = 1; break;
    case 4: index = 2; break;
    case 5: index = 3; break;
    default: return;
    }
    const auto i = static_cast<size_t>(index);
    if (!userMode() || !m_soundEnabled[i]) return;
    if (!m_soundSync[i]) {
        m_sounds[i].Play(false);
        return;
    }
    // One synchronous sound at a time: what is asked for meanwhile is skipped.
    if (!m_soundThread.Running()) StartSoundThread(index);
}

void CVorloCtrl::StartSoundThread(int index) {
    // A sound without bytes has nothing to play and nothing to report.
    const QByteArray wave = m_sounds[static_cast<size_t>(index)].Snapshot();
    if (!wave.isEmpty()) m_soundThread.Start(*this, wave, index);
}

void CVorloCtrl::OnSoundDone(int index) {
    fireEvent(vorlo::EVENT_SOUNDDONE, {static_cast<std::int16_t>(index)});
    m_soundThread.Finished();
}

// --- the sound thread ---

bool CVorloCtrl::SoundThread::Start(CVorloCtrl& ctrl, const QByteArray& wave, int index) {
    auto token = std::make_shared<int>(index);
    std::weak_ptr<int> alive = token;
    CVorloCtrl* control = &ctrl;
    m_ended = false;
    try {
        m_thread = std::thread([this, wave, alive, control, index] {
            CSound own;
            own.SetData(wave);
            own.Play(true);
            m_ended = true;
            // The report is checked on the user-interface thread: a control that went meanwhile,
            // or whose thread this no longer is, hears nothing.
            if (QCoreApplication* app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app,
                    [alive, control, index] {
                        if (alive.lock()) control->OnSoundDone(index);
                    },
                    Qt::QueuedConnection);
        });
    } catch (const std::system_error&) {
        m_ended = true;
        return false;
    }
    m_token = std::move(token);
    return true;
}

void CVorloCtrl::SoundThread::Finished() {
    if (m_thread.joinable()) m_thread.join();
    m_token.reset();
}

CVorloCtrl::SoundThread::~SoundThread() {
    if (!m_thread.joinable()) return;
    // A sound still playing ends now rather than holding up the control's end.
    if (!m_ended) media::PlaySound(nullptr, media::SND_PURGE);
    m_thread.join();
}
