/*
 * Tests the AIFF header reader, the sound player built on it and the shared audio session, all on
 * the test environment's virtual clock. makeAiff builds AIFF bytes from an AiffSound description;
 * parseAiffFormat reads channels, frames, sample size and rate from the common chunk in those
 * bytes, readAiffFormat does the same from a file, and length() is frames over rate. A player made
 * by SoundSystem::shared() learns its duration from the header, records each play with the
 * environment's sounds, and tells its delegate once that duration has passed on the run loop. The
 * session tests check its settings, its ducking rule and that each TestEnvironment starts it
 * fresh.
 */
#include "platform/media/SoundPlayer.h"
#include "platform/media/AiffFormat.h"
#include "platform/media/AudioSession.h"
#include "platform/runloop/RunLoop.h"
#include "testing/AiffFile.h"
#include "testing/TestEnvironment.h"

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace sound_player_test {
namespace {

using namespace platform;
using testing_support::TestEnvironment;

using testing_support::AiffSound;
using testing_support::makeAiff;
using Bytes = std::vector<std::uint8_t>;

std::filesystem::path writeFile(const std::string& name, const Bytes& bytes) {
    // Named after the test too: tests may run side by side in separate processes.
    const std::string test = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    const auto path = std::filesystem::temp_directory_path() / ("rovanta-sound-" + test + "-" + name);
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(AiffFormat, ReadsTheCommonChunk) {
    // 22050 frames at 44100 Hz is 0.5 s.
    const AiffSound sound{22050, 44100, 1, 16, "AIFF", true};
    const auto format = readAiffFormat(writeFile("format.aiff", makeAiff(sound)));
    ASSERT_TRUE(format);
    EXPECT_EQ(format->channels, 1);
    EXPECT_EQ(format->frames, 22050u);
    EXPECT_EQ(format->sampleSize, 16);
    EXPECT_DOUBLE_EQ(format->sampleRate, 44100.0);
    EXPECT_EQ(format->length(), seconds(0.5));
}

TEST(AiffFormat, LengthIsFramesOverRate) {
    struct Case {
        AiffSound sound;
        Duration length;
    };
    // Each length is frames over rate: 44100/44100 = 1 s, 12000/8000 = 1.5 s, 96000/48000 = 2 s,
    // 1/1 = 1 s, and no frames give zero; the AIFC form is read as well.
    const Case cases[] = {
        {{44100, 44100, 2, 16, "AIFF", false}, seconds(1)},
        {{12000, 8000, 1, 8, "AIFC", false}, seconds(1.5)},
        {{96000, 48000, 2, 24, "AIFF", true}, seconds(2)},
        {{1, 1, 1, 8, "AIFF", false}, seconds(1)},
        {{0, 22050, 1, 16, "AIFF", false}, Duration::zero()},
    };
    for (const auto& c : cases) {
        const Bytes bytes = makeAiff(c.sound);
        const auto format = parseAiffFormat(bytes);
        ASSERT_TRUE(format) << c.sound.frames << " frames at " << c.sound.rate;
        EXPECT_EQ(format->length(), c.length) << c.sound.frames << " frames at " << c.sound.rate;
    }
}

TEST(AiffFormat, RefusesWhatIsNotAnAiffHeader) {
    const Bytes good = makeAiff({44100, 44100});
    Bytes wrongForm = good;
    // The form type follows the 4-byte container ID and 4-byte size, at offset 8; the common
    // chunk's ID starts at offset 12.
    std::copy_n("WAVE", 4, wrongForm.begin() + 8);
    Bytes wrongContainer = good;
    std::copy_n("RIFF", 4, wrongContainer.begin());
    // Cut inside the common chunk's body: the rate is missing.
    const Bytes cutShort(good.begin(), good.begin() + 12 + 8 + 10);
    Bytes noCommon = good;
    std::copy_n("XXXX", 4, noCommon.begin() + 12);
    Bytes shortCommon = good;
    shortCommon[12 + 7] = 10; // says the chunk holds 10 bytes, fewer than a description needs
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},           {"wrong form type", wrongForm}, {"wrong container", wrongContainer},
        {"cut short", cutShort}, {"no common chunk", noCommon},  {"short common chunk", shortCommon},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(parseAiffFormat(bytes)) << name;
    // A file that does not exist is refused as well.
    EXPECT_FALSE(readAiffFormat(std::filesystem::temp_directory_path() / "rovanta-sound-missing.aiff"));
}

TEST(AiffFormat, DecodesExtendedNumbers) {
    // The common chunk stores the sample rate as an 80-bit extended number; decodeExtended80 must
    // give these doubles, fractional and negative ones included.
    const std::pair<std::array<std::uint8_t, 10>, double> cases[] = {
        {{0x40, 0x0E, 0xAC, 0x44, 0, 0, 0, 0, 0, 0}, 44100.0},
        {{0x3F, 0xFF, 0x80, 0, 0, 0, 0, 0, 0, 0}, 1.0},
        {{0x3F, 0xFE, 0x80, 0, 0, 0, 0, 0, 0, 0}, 0.5},
        {{0xC0, 0x00, 0x80, 0, 0, 0, 0, 0, 0, 0}, -2.0},
        {{0x40, 0x0D, 0xFA, 0, 0, 0, 0, 0, 0, 0}, 32000.0},
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0.0},
    };
    for (const auto& [bytes, value] : cases)
        EXPECT_DOUBLE_EQ(decodeExtended80(bytes), value) << value;
}

// Writes down each end it hears, with the clock's time since the test began.
struct RecordingSoundDelegate final : SoundPlayerDelegate {
    // start is read from the main loop's clock when the delegate is made, so finishedAt holds
    // times since then; each call expects a successful end and a player no longer playing.
    std::vector<Duration> finishedAt;
    TimePoint start = RunLoop::main().clock().now();
    void soundPlayerDidFinishPlaying(SoundPlayer& player, bool successfully) override {
        EXPECT_TRUE(successfully);
        EXPECT_FALSE(player.isPlaying());
        finishedAt.push_back(RunLoop::main().clock().now() - start);
    }
};

struct PlayerFixture {
    // env is declared first so the test environment exists before the delegate reads the main
    // clock and the player is made; members are built in declaration order.
    TestEnvironment env;
    std::shared_ptr<RecordingSoundDelegate> delegate = std::make_shared<RecordingSoundDelegate>();
    std::shared_ptr<SoundPlayer> player;

    explicit PlayerFixture(const std::filesystem::path& file)
        : player(SoundSystem::shared().makePlayer(file)) {
        player->setDelegate(delegate);
    }
    void advance(double s) { env.runLoop().advance(seconds(s)); }
};

std::filesystem::path halfSecondSound() {
    return writeFile("half.aiff", makeAiff({22050, 44100}));
}

TEST(SoundPlayer, PlaysForTheLengthInItsHeaderThenTellsItsDelegate) {
    PlayerFixture f(halfSecondSound());
    // The duration is unknown until prepareToPlay reads the header.
    EXPECT_FALSE(f.player->duration());
    EXPECT_TRUE(f.player->prepareToPlay());
    EXPECT_EQ(f.player->duration(), seconds(0.5));
    EXPECT_FALSE(f.player->isPlaying());

    f.player->play();
    EXPECT_TRUE(f.player->isPlaying());
    EXPECT_EQ(f.env.sounds().played().size(), 1u);
    f.advance(0.4);
    EXPECT_TRUE(f.player->isPlaying());
    EXPECT_TRUE(f.delegate->finishedAt.empty());
    // 0.4 s plus 0.2 s passes the 0.5 s end, and the delegate records exactly 0.5 s because the
    // clock reads the due time when the timer fires.
    f.advance(0.2);
    EXPECT_FALSE(f.player->isPlaying());
    EXPECT_EQ(f.delegate->finishedAt, std::vector<Duration>{seconds(0.5)});

    // It can play again after finishing, and play() prepares by itself.
    f.player->play();
    f.advance(1);
    EXPECT_EQ(f.env.sounds().played().size(), 2u);
    EXPECT_EQ(f.delegate->finishedAt.size(), 2u);
}

TEST(SoundPlayer, OneSoundAtATime) {
    PlayerFixture f(halfSecondSound());
    // A caller that plays only when nothing is playing: a second request during the sound is dropped.
    const auto playUnlessPlaying = [&] {
        if (!f.player->isPlaying())
            f.player->play();
    };
    playUnlessPlaying();
    f.advance(0.3);
    // At 0.3 s the sound is still playing, so this request is dropped and only one play is
    // recorded.
    playUnlessPlaying();
    f.advance(0.3);
    EXPECT_EQ(f.env.sounds().played().size(), 1u);
    EXPECT_EQ(f.delegate->finishedAt, std::vector<Duration>{seconds(0.5)});

    // play() itself restarts the sound: one end, a full length after the restart.
    f.player->play();
    f.advance(0.3);
    // Trace: the clock stands at 0.6 s for the first play, reaches 0.9 s and restarts here, so the
    // single end lands at 0.9 + 0.5 = 1.4 s, with three plays recorded.
    f.player->play();
    f.advance(1);
    EXPECT_EQ(f.env.sounds().played().size(), 3u);
    EXPECT_EQ(f.delegate->finishedAt, (std::vector<Duration>{seconds(0.5), seconds(1.4)}));
}

TEST(SoundPlayer, StoppingOrLettingGoEndsWithoutNews) {
    PlayerFixture f(halfSecondSound());
    f.player->play();
    // Stopping ends playback without calling the delegate.
    f.player->stop();
    EXPECT_FALSE(f.player->isPlaying());
    f.player->play();
    f.player.reset(); // the timer must not reach a player that is gone
    f.advance(1);
    EXPECT_TRUE(f.delegate->finishedAt.empty());
}

TEST(SoundPlayer, SoundsOfUnknownLengthStartButNeverCountAsPlaying) {
    // The compressed file exists and prepares, while the missing and empty paths fail to prepare;
    // in all three, play is recorded but no length is known, so nothing counts as playing and no
    // end is ever reported.
    const std::pair<const char*, std::filesystem::path> cases[] = {
        {"compressed", writeFile("lock.mp3", {0xFF, 0xFB, 0x90, 0x00})},
        {"missing", std::filesystem::temp_directory_path() / "rovanta-sound-missing.aiff"},
        {"no file", {}},
    };
    for (const auto& [name, file] : cases) {
        PlayerFixture f(file);
        EXPECT_EQ(f.player->prepareToPlay(), std::string(name) == "compressed") << name;
        f.player->play();
        EXPECT_FALSE(f.player->isPlaying()) << name;
        EXPECT_EQ(f.env.sounds().played().size(), 1u) << name;
        f.advance(10);
        EXPECT_TRUE(f.delegate->finishedAt.empty()) << name;
    }
}

TEST(AudioSession, KeepsWhatItWasToldAndDucksOnlyWhenAllAgree) {
    TestEnvironment env;
    auto& session = AudioSession::shared();
    EXPECT_FALSE(session.isActive());
    EXPECT_FALSE(session.isOtherAudioPlaying());

    // Options are given as mixWithOthers then duckOthers, going by the checks that follow.
    session.setCategory(AudioSessionCategory::Playback, {true, false});
    session.setOtherAudioPlaying(true);
    session.setActive(true);
    EXPECT_EQ(session.category(), AudioSessionCategory::Playback);
    EXPECT_TRUE(session.options().mixWithOthers);
    // Ducking needs the duck option, other audio playing and an active session together; dropping
    // any one of them turns it off in the steps below.
    EXPECT_FALSE(session.isDuckingOthers());

    session.setCategory(AudioSessionCategory::Playback, {true, true});
    EXPECT_TRUE(session.options().duckOthers);
    EXPECT_TRUE(session.isDuckingOthers());
    session.setOtherAudioPlaying(false);
    EXPECT_FALSE(session.isDuckingOthers());
    session.setOtherAudioPlaying(true);
    session.setActive(false);
    EXPECT_FALSE(session.isDuckingOthers());
}

TEST(AudioSession, EachTestStartsFromAFreshSession) {
    {
        // The inner environment's changes end with its scope; a new one starts with an inactive
        // session and no other audio playing.
        TestEnvironment env;
        AudioSession::shared().setActive(true);
        AudioSession::shared().setOtherAudioPlaying(true);
    }
    TestEnvironment env;
    EXPECT_FALSE(AudioSession::shared().isActive());
    EXPECT_FALSE(AudioSession::shared().isOtherAudioPlaying());
}

} // namespace
} // namespace sound_player_test
