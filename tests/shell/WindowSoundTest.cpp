/*
 * Tests useDesktopAudioForSounds against SDL's choice of audio driver, which an environment guard
 * sets for each test. With a driver that does not exist, it returns false and leaves the shared
 * SoundSystem in place, whose players still finish on the run loop's clock. With SDL's dummy
 * driver, it installs a MixerSoundSystem whose players end after the tone's length. Those players
 * play nothing for unreadable, missing or empty paths. A small delegate counts the finishes.
 */
#include "platform/shell/WindowSound.h"

#include "platform/media/AiffWriter.h"
#include "platform/media/MixerSoundSystem.h"
#include "platform/runloop/RunLoop.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace window_sound_test {
namespace {

using namespace platform;

// Sets SDL's audio driver for one test: "dummy" is SDL's own output that plays into nothing, so the
// mixer opens on any machine; a driver that does not exist stands for a machine without sound.
class AudioDriverChoice {
public:
    explicit AudioDriverChoice(const char* driver) {
        // The old value is kept only when the variable was set. An empty previous value is treated
        // as unset, and the destructor removes the variable.
        if (const char* old = std::getenv("SDL_AUDIODRIVER"))
            previous_ = old;
        ::setenv("SDL_AUDIODRIVER", driver, 1);
    }
    ~AudioDriverChoice() {
        if (previous_.empty())
            ::unsetenv("SDL_AUDIODRIVER");
        else
            ::setenv("SDL_AUDIODRIVER", previous_.c_str(), 1);
    }

private:
    std::string previous_;
};

struct FinishCounter final : SoundPlayerDelegate {
    int finished = 0;
    void soundPlayerDidFinishPlaying(SoundPlayer&, bool) override { ++finished; }
};

// A quarter of a second of a quiet 440 Hz tone, mono at 22050 frames a second.
std::filesystem::path writeTone(const std::filesystem::path& folder) {
    // 22050 / 4 = 5512 frames, about 0.25 s. An amplitude of 2000 out of 32767 keeps the tone
    // quiet.
    std::vector<std::int16_t> samples(22050 / 4);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            2000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 22050));
    const auto bytes = encodeAiff(samples, 1, 22050);
    const auto file = folder / "tone.aiff";
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return file;
}

TEST(WindowSound, WithoutAnAudioOutputSoundsKeepTheirTimingSilently) {
    testing_support::TestEnvironment env;
    testing_support::TemporaryFolder folder;
    AudioDriverChoice noSound("rovanta-no-such-audio");
    SoundSystem* before = &SoundSystem::shared();

    // Unable to open the output, the call leaves the shared system as it was.
    EXPECT_FALSE(useDesktopAudioForSounds());
    EXPECT_EQ(&SoundSystem::shared(), before);

    auto player = SoundSystem::shared().makePlayer(writeTone(folder.path()));
    auto counter = std::make_shared<FinishCounter>();
    player->setDelegate(counter);
    player->play();
    EXPECT_TRUE(player->isPlaying());
    // 0.3 s is past the tone's 0.25 s, so exactly one finish is reported.
    env.runLoop().advance(seconds(0.3));
    EXPECT_EQ(counter->finished, 1);
    EXPECT_EQ(env.sounds().played().size(), 1u);
}

TEST(WindowSound, AnOpenedOutputPlaysThroughTheMixerOnTheModelsClock) {
    testing_support::TestEnvironment env;
    testing_support::TemporaryFolder folder;
    AudioDriverChoice silentDevice("dummy");

    ASSERT_TRUE(useDesktopAudioForSounds());
    ASSERT_TRUE(dynamic_cast<MixerSoundSystem*>(&SoundSystem::shared()));

    auto tone = SoundSystem::shared().makePlayer(writeTone(folder.path()));
    auto counter = std::make_shared<FinishCounter>();
    tone->setDelegate(counter);
    tone->play();
    tone->play(); // again while playing: restarts, one end
    EXPECT_TRUE(tone->isPlaying());
    // At 0.2 s the restarted tone is still playing; by 0.3 s it has ended. The second play gave
    // only one finish, not two.
    env.runLoop().advance(seconds(0.2));
    EXPECT_TRUE(tone->isPlaying());
    EXPECT_EQ(counter->finished, 0);
    env.runLoop().advance(seconds(0.1));
    EXPECT_FALSE(tone->isPlaying());
    EXPECT_EQ(counter->finished, 1);

    // What the mixer cannot read plays nothing and fails nothing.
    const auto garbage = folder.path() / "garbage.aiff";
    std::ofstream(garbage) << "not a sound";
    // An unreadable file, a missing file and an empty path: each must neither play nor fail on
    // play or stop.
    for (const auto& file : {garbage, folder.path() / "missing.aiff", std::filesystem::path()}) {
        auto player = SoundSystem::shared().makePlayer(file);
        player->play();
        EXPECT_FALSE(player->isPlaying()) << file;
        player->stop();
    }
}

} // namespace
} // namespace window_sound_test
