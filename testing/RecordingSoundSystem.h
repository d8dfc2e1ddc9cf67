/*
 * Declares a sound system that counts the players it makes, lists system sound IDs in call order,
 * and shares one list of played files with every player it makes.
 */
#pragma once

#include "platform/media/SoundPlayer.h"

#include <filesystem>
#include <memory>
#include <vector>

namespace testing_support {

// Records the players made and every play, by file.
class RecordingSoundSystem final : public platform::SoundSystem {
public:
    std::shared_ptr<platform::SoundPlayer> makePlayer(const std::filesystem::path& file) override;
    // System sounds are only recorded by ID; nothing is played.
    void playSystemSound(unsigned int soundID) override { systemSounds_.push_back(soundID); }
    const std::vector<unsigned int>& systemSounds() const { return systemSounds_; }

    std::size_t playersMade() const { return playersMade_; }
    const std::vector<std::filesystem::path>& played() const { return *played_; }

private:
    std::size_t playersMade_ = 0;
    std::vector<unsigned int> systemSounds_;
    // Held by shared pointer so each player keeps the list alive and can still log into it after
    // this system is gone.
    std::shared_ptr<std::vector<std::filesystem::path>> played_ =
        std::make_shared<std::vector<std::filesystem::path>>();
};

} // namespace testing_support
