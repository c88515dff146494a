// The sound back end of the process, which every test of the programs that play sounds must leave
// as it found it. Linked into those programs, it registers with the check of the common main.

#include "tests/support/zustandswaechter.h"

#include "platform/media/sound.h"

#include <memory>
#include <utility>

namespace testhilfen {
namespace {

// The slot is read without making the back end that stands in when none is installed.
media::SoundBackend* installierte_Tonausgabe() {
    std::unique_ptr<media::SoundBackend> b = media::setSoundBackend(nullptr);
    media::SoundBackend* zeiger = b.get();
    media::setSoundBackend(std::move(b));
    return zeiger;
}

// The slot owns its back end: what a test left there is ended, and the automatic choice returns.
const Zustandsteil_anmelden teil(Wert<media::SoundBackend*>(QStringLiteral("sound back end"), installierte_Tonausgabe,
                                                            [](media::SoundBackend* const& vorher) {
                                                                if (installierte_Tonausgabe() != vorher)
                                                                    media::setSoundBackend(nullptr);
                                                            }));

} // namespace
} // namespace testhilfen
