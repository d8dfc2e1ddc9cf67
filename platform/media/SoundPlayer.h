#pragma once

#include "platform/runloop/Clock.h"

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

inline constexpr unsigned int kSystemSoundVibrate = 4095;

class SoundPlayer;
class Timer;

// Told when a sound has played to its end, on the main run loop.
class SoundPlayerDelegate {
public:
    virtual ~SoundPlayerDelegate() = default;
    virtual void soundPlayerDidFinishPlaying(SoundPlayer& player, bool successfully) = 0;
};

// One sound file ready to play, on the main thread. Playing again restarts it from the beginning.
// The sound's length comes from the file's header (AIFF files); the player counts as playing from
// play() until the main run loop's clock has moved on by that length, then tells its delegate.
// A sound whose length is unknown (a compressed file such as MP3, a missing file) still starts, but
// never counts as playing and never reports its end.
class SoundPlayer {
public:
    explicit SoundPlayer(std::filesystem::path file);
    virtual ~SoundPlayer();
    SoundPlayer(const SoundPlayer&) = delete;
    SoundPlayer& operator=(const SoundPlayer&) = delete;

    // Reads what playing needs from the file (play() does it too when it was not done). True when
    // the file could be read.
    bool prepareToPlay();
    void play();
    // Ends the sound early; the delegate hears nothing.
    void stop();
    bool isPlaying() const { return finishTimer_ != nullptr; }
    // Known once prepared, for a file whose header tells it.
    std::optional<Duration> duration() const { return duration_; }
    const std::filesystem::path& file() const { return file_; }

    // Held weakly.
    std::shared_ptr<SoundPlayerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<SoundPlayerDelegate>& delegate) { delegate_ = delegate; }

protected:
    // Sends the sound to the output (or records that it would have), from its beginning.
    virtual void startOutput() = 0;
    virtual void stopOutput() {}

private:
    void finish();

    std::filesystem::path file_;
    bool prepared_ = false;
    bool readable_ = false;
    std::optional<Duration> duration_;
    std::shared_ptr<Timer> finishTimer_;
    std::weak_ptr<SoundPlayerDelegate> delegate_;
};

// Makes players. The default one plays nothing (there is no audio output yet); tests record what
// would have played. Always owned by a shared pointer, so that a user can keep the system its players
// came from.
class SoundSystem : public std::enable_shared_from_this<SoundSystem> {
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
