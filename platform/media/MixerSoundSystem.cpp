#include "platform/media/MixerSoundSystem.h"

#include "platform/foundation/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

namespace platform {

namespace {

constexpr int kOutputRate = 44100;
constexpr int kOutputChannels = 2;
constexpr int kChunkFrames = 1024;

} // namespace

class MixerSoundSystem::Output {
public:
    Output() = default;
    ~Output() {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
};

namespace {

class MixerPlayer final : public SoundPlayer {
public:
    MixerPlayer(std::filesystem::path file, std::shared_ptr<MixerSoundSystem::Output> output)
        : SoundPlayer(std::move(file)), output_(std::move(output)) {}

    ~MixerPlayer() override {
        halt();
        if (chunk_)
            Mix_FreeChunk(chunk_);
    }

protected:
    void startOutput() override {
        halt();
        if (!loaded_) {
            loaded_ = true;
            if (!file().empty())
                chunk_ = Mix_LoadWAV(file().c_str());
            if (!chunk_)
                log("sound: the mixer cannot play " + file().string() + ": " + Mix_GetError());
        }
        if (chunk_)
            channel_ = Mix_PlayChannel(-1, chunk_, 0);
    }

    void stopOutput() override { halt(); }

private:
    // Stops this player's sound if its channel still plays it (a channel may have gone to another
    // sound since).
    void halt() {
        if (channel_ >= 0 && Mix_Playing(channel_) && Mix_GetChunk(channel_) == chunk_)
            Mix_HaltChannel(channel_);
        channel_ = -1;
    }

    std::shared_ptr<MixerSoundSystem::Output> output_;
    Mix_Chunk* chunk_ = nullptr;
    bool loaded_ = false;
    int channel_ = -1;
};

} // namespace

std::shared_ptr<MixerSoundSystem> MixerSoundSystem::open(std::string& whyNot) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        whyNot = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(kOutputRate, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkFrames) != 0) {
        whyNot = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::shared_ptr<MixerSoundSystem>(new MixerSoundSystem(std::make_shared<Output>()));
}

std::shared_ptr<SoundPlayer> MixerSoundSystem::makePlayer(const std::filesystem::path& file) {
    return std::make_shared<MixerPlayer>(file, output_);
}

} // namespace platform
