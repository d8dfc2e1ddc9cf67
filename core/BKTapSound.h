#pragma once

#include <memory>

namespace platform {
class SoundPlayer;
}

// The sound of a tap on the screens' buttons. One per run, reached through shared() (safe from any
// thread); played on the main thread.
class BKTapSound {
public:
    static BKTapSound& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    // Plays the tap sound unless the settings say silent. Each tap makes a new player, which cuts the
    // previous sound.
    void playSound();

private:
    // Keeps the last tap sound alive while it plays.
    std::shared_ptr<platform::SoundPlayer> player_;
};
