#pragma once

#include <memory>

namespace platform {
class SoundPlayer;
class SoundSystem;
} // namespace platform

// The sound of a tap on the screens' buttons. One per run, reached through shared() (safe from any
// thread); played on the main thread.
class BKTapSound {
public:
    static BKTapSound& shared();
    // Forgets the shared instance, as a new process would (tests).
    static void resetShared();

    // Plays the tap sound unless the settings say silent. A tap while the last one still plays cuts
    // it and starts again.
    void playSound();

private:
    // Made once per sound system and played again for each tap: every reply of the bank plays the
    // tap, and reading the sound file costs more than the rest of handling the reply.
    std::shared_ptr<platform::SoundPlayer> player_;
    // The system that made the player, kept alive so that a system set after it (tests) can never
    // take its place in memory and be mistaken for it.
    std::shared_ptr<platform::SoundSystem> playerSystem_;
};
