#pragma once

#include "platform/media/SoundPlayer.h"

#include <memory>
#include <string>

namespace platform {

// Sounds heard through the desktop's audio output (SDL2_mixer). The players keep the model's
// timing: a sound counts as playing, and tells its delegate of its end, by the main run loop's
// clock and the length in the file's header, whatever the mixer does. The mixer only makes it heard:
// a file the mixer cannot read (or a channel it cannot find) plays nothing and fails nothing.
class MixerSoundSystem final : public SoundSystem {
public:
    // Opens the audio output; null when it cannot be opened (no device, no driver), with the
    // reason in `whyNot`. The output closes when the system and every player it made are gone.
    static std::shared_ptr<MixerSoundSystem> open(std::string& whyNot);

    std::shared_ptr<SoundPlayer> makePlayer(const std::filesystem::path& file) override;

    class Output; // the opened mixer, shared with the players

private:
    explicit MixerSoundSystem(std::shared_ptr<Output> output) : output_(std::move(output)) {}

    std::shared_ptr<Output> output_;
};

} // namespace platform
