#include "platform/media/SoundPlayer.h"

namespace platform {

namespace {

class SilentPlayer final : public SoundPlayer {
public:
    void play() override {}
};

class SilentSoundSystem final : public SoundSystem {
public:
    std::shared_ptr<SoundPlayer> makePlayer(const std::filesystem::path&) override {
        return std::make_shared<SilentPlayer>();
    }
};

std::shared_ptr<SoundSystem>& sharedSlot() {
    static std::shared_ptr<SoundSystem> system;
    return system;
}

} // namespace

SoundSystem& SoundSystem::shared() {
    auto& slot = sharedSlot();
    if (!slot)
        slot = std::make_shared<SilentSoundSystem>();
    return *slot;
}

void SoundSystem::setShared(std::shared_ptr<SoundSystem> system) {
    sharedSlot() = std::move(system);
}

} // namespace platform
