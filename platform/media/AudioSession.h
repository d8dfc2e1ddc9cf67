#pragma once

namespace platform {

// What the application means to do with sound, which decides how it meets other applications' audio.
enum class AudioSessionCategory { Ambient, SoloAmbient, Playback, Record, PlayAndRecord };

struct AudioSessionOptions {
    bool mixWithOthers = false; // other applications keep playing alongside ours
    bool duckOthers = false;    // and are turned down while ours plays
};

// The application's one audio session. There is no audio output yet, so it keeps what it was told;
// "other audio is playing" stands for the rest of the device and is set by whoever plays that part
// (tests, the simulated device). Main thread only.
class AudioSession {
public:
    static AudioSession& shared();
    static void resetShared();

    void setCategory(AudioSessionCategory category, AudioSessionOptions options);
    void setActive(bool active);

    AudioSessionCategory category() const { return category_; }
    AudioSessionOptions options() const { return options_; }
    bool isActive() const { return active_; }
    // Whether another application's audio is ducked right now: the session is active, asks to duck,
    // and there is other audio to duck.
    bool isDuckingOthers() const { return active_ && options_.duckOthers && otherAudioPlaying_; }

    bool isOtherAudioPlaying() const { return otherAudioPlaying_; }
    void setOtherAudioPlaying(bool playing) { otherAudioPlaying_ = playing; }

private:
    AudioSessionCategory category_ = AudioSessionCategory::SoloAmbient;
    AudioSessionOptions options_;
    bool active_ = false;
    bool otherAudioPlaying_ = false;
};

} // namespace platform
