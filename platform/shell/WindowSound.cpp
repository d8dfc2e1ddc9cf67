/*
 * Opens the desktop mixer and installs it as the shared sound system only when it opens; otherwise
 * it logs the reason left in whyNot and returns false.
 */
#include "platform/shell/WindowSound.h"

#include "platform/foundation/Log.h"
#include "platform/media/MixerSoundSystem.h"

#include <string>

namespace platform {

bool useDesktopAudioForSounds() {
    std::string whyNot;
    auto mixer = MixerSoundSystem::open(whyNot);
    if (!mixer) {
        log("shell: sounds stay silent, no audio output: " + whyNot);
        return false;
    }
    SoundSystem::setShared(std::move(mixer));
    return true;
}

} // namespace platform
