#pragma once

#include <filesystem>
#include <memory>

namespace platform {

inline constexpr unsigned int kSystemSoundVibrate = 4095;

// One sound file ready to play. Playing again restarts it.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play() = 0;
};

// Makes players. The default one plays nothing (there is no audio output yet); tests record what
// would have played.
class SoundSystem {
public:
    virtual ~SoundSystem() = default;
    // A player for the file; a missing or unreadable file gives a player that plays nothing.
    virtual std::shared_ptr<SoundPlayer> makePlayer(const std::filesystem::path& file) = 0;
    // Plays one of the device's own sounds; kSystemSoundVibrate makes the device vibrate.
    virtual void playSystemSound(unsigned int soundID) { (void)soundID; }

    static SoundSystem& shared();
    static void setShared(std::shared_ptr<SoundSystem> system);
};

} // namespace platform
