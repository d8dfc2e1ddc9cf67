/*
 * Plays sound files through SDL2_mixer, loaded at run time. `open` starts SDL's audio subsystem
 * and the mixer, then wraps that open state in an Output shared by the system and every player, so
 * it closes with the last of them. Each player loads its file into a chunk on its first play. It
 * plays the chunk on a free channel and remembers that channel so it can later halt only its own
 * sound.
 */
#include "platform/media/MixerSoundSystem.h"

#include "platform/foundation/Log.h"
#include "platform/shell/SdlLibrary.h"

#include <SDL_mixer.h>

// The functions of SDL2_mixer the sounds call (its errors are SDL's).
#define ROVANTA_MIXER_FUNCTIONS(X)                                                                           \
    X(Mix_OpenAudio)                                                                                         \
    X(Mix_CloseAudio)                                                                                        \
    X(Mix_LoadWAV)                                                                                           \
    X(Mix_FreeChunk)                                                                                         \
    X(Mix_PlayChannel)                                                                                       \
    X(Mix_Playing)                                                                                           \
    X(Mix_GetChunk)                                                                                          \
    X(Mix_HaltChannel)

namespace platform {

namespace {

struct MixerFunctions {
    ROVANTA_MIXER_FUNCTIONS(ROVANTA_FUNCTION_POINTER)
    const SdlFunctions* sdl = nullptr;
};

// SDL2_mixer, with SDL2 below it, opened on the first call; null when either cannot be opened.
const MixerFunctions* loadMixer(std::string& whyNot) {
    // Loaded once on the first call; later calls reuse that same result.
    static const auto mixer = loadFunctions<MixerFunctions>(
        "libSDL2_mixer-2.0.so.0",
        [](const SharedLibrary& library, MixerFunctions& functions, std::string& whyNot) {
            functions.sdl = loadSdl(whyNot);
            return functions.sdl ROVANTA_MIXER_FUNCTIONS(ROVANTA_FIND_FUNCTION);
        });
    return optionalFunctions(mixer, whyNot);
}

// The mixer's functions; sounds are made only once they were loaded.
const MixerFunctions& mix() {
    // The reason is dropped because this is reached only after `open` has loaded the mixer, as the
    // result is dereferenced as it stands.
    std::string unused;
    return *loadMixer(unused);
}

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
// Output is 44100 Hz stereo with 1024-frame chunks, passed to Mix_OpenAudio in `open`.
constexpr int kChunkFrames = 1024;

} // namespace

class MixerSoundSystem::Output {
public:
    Output() = default;
    ~Output() {
        // Undoes `open` in reverse order: the mixer closes before SDL's audio subsystem quits.
        mix().Mix_CloseAudio();
        mix().sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
};

namespace {

class MixerPlayer final : public SoundPlayer {
public:
    MixerPlayer(std::filesystem::path file, std::shared_ptr<MixerSoundSystem::Output> output)
        : SoundPlayer(std::move(file)), output_(std::move(output)) {}

    // output_ is destroyed only after this body, so the mixer is still open while the channel is
    // halted and the chunk is freed.
    ~MixerPlayer() override {
        halt();
        if (chunk_)
            mix().Mix_FreeChunk(chunk_);
    }

protected:
    void startOutput() override {
        // Halting first makes a second play restart the sound rather than overlap it.
        halt();
        if (!loaded_) {
            // Set before the attempt, so a file that fails to load is tried and logged once and
            // then plays nothing.
            loaded_ = true;
            if (!file().empty())
                chunk_ = mix().Mix_LoadWAV(file().c_str());
            if (!chunk_)
                log("sound: the mixer cannot play " + file().string() + ": " + mix().sdl->SDL_GetError());
        }
        if (chunk_)
            channel_ = mix().Mix_PlayChannel(-1, chunk_, 0);
    }

    void stopOutput() override { halt(); }

private:
    // Stops this player's sound if its channel still plays it (a channel may have gone to another
    // sound since).
    void halt() {
        if (channel_ >= 0 && mix().Mix_Playing(channel_) && mix().Mix_GetChunk(channel_) == chunk_)
            mix().Mix_HaltChannel(channel_);
        channel_ = -1;
    }

    std::shared_ptr<MixerSoundSystem::Output> output_;
    Mix_Chunk* chunk_ = nullptr;
    bool loaded_ = false;
    int channel_ = -1;
};

} // namespace

std::shared_ptr<MixerSoundSystem> MixerSoundSystem::open(std::string& whyNot) {
    const MixerFunctions* mixer = loadMixer(whyNot);
    if (!mixer)
        return nullptr;
    if (mixer->sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = mixer->sdl->SDL_GetError();
        return nullptr;
    }
    if (mixer->Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        whyNot = mixer->sdl->SDL_GetError();
        // The audio subsystem started above is shut again, so a failed open leaves it stopped.
        mixer->sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The Output is made only after both steps succeeded, so its destructor closes just what was
    // opened.
    return std::shared_ptr<MixerSoundSystem>(new MixerSoundSystem(std::make_shared<Output>()));
}

std::shared_ptr<SoundPlayer> MixerSoundSystem::makePlayer(const std::filesystem::path& file) {
    // Every player holds the same Output, keeping the mixer open while any player remains.
    return std::make_shared<MixerPlayer>(file, output_);
}

} // namespace platform
