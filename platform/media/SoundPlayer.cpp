/*
 * Keeps a sound's model timing with a run-loop timer set to the length in the file's AIFF header,
 * and leaves making it heard to a subclass's startOutput and stopOutput. `play` schedules the
 * finish, `stop` cancels it, and `finish` tells the delegate; `shared` falls back to a silent
 * system.
 */
#include "platform/media/SoundPlayer.h"

#include "platform/media/AiffFormat.h"
#include "platform/runloop/Timer.h"

#include <system_error>

namespace platform {

SoundPlayer::SoundPlayer(std::filesystem::path file) : file_(std::move(file)) {}

SoundPlayer::~SoundPlayer() {
    // The timer's callback captures this, so it is invalidated before the player goes.
    if (finishTimer_)
        finishTimer_->invalidate();
}

bool SoundPlayer::prepareToPlay() {
    // The file is checked and its header read once; later calls return that first answer.
    if (!prepared_) {
        prepared_ = true;
        std::error_code ec;
        readable_ = !file_.empty() && std::filesystem::is_regular_file(file_, ec);
        if (readable_) {
            if (const auto format = readAiffFormat(file_))
                duration_ = format->length();
        }
    }
    return readable_;
}

void SoundPlayer::play() {
    prepareToPlay();
    if (finishTimer_) {
        finishTimer_->invalidate();
        // Dropping a pending finish makes a replay run its full length and keeps the earlier play
        // from ending it.
        finishTimer_.reset();
    }
    startOutput();
    if (duration_)
        finishTimer_ = Timer::scheduled(*duration_, Timer::Repeats::No, [this] { finish(); });
}

void SoundPlayer::stop() {
    // Only a sound still counted as playing is stopped; the delegate is not told.
    if (!finishTimer_)
        return;
    finishTimer_->invalidate();
    finishTimer_.reset();
    stopOutput();
}

void SoundPlayer::finish() {
    // Cleared before the delegate runs, so a play started from the delegate keeps its new finish.
    finishTimer_.reset();
    if (const auto delegate = delegate_.lock())
        delegate->soundPlayerDidFinishPlaying(*this, true);
}

namespace {

class SilentPlayer final : public SoundPlayer {
public:
    using SoundPlayer::SoundPlayer;

protected:
    void startOutput() override {}
};

class SilentSoundSystem final : public SoundSystem {
public:
    std::shared_ptr<SoundPlayer> makePlayer(const std::filesystem::path& file) override {
        return std::make_shared<SilentPlayer>(file);
    }
};

std::shared_ptr<SoundSystem>& soundSystemSlot() {
    static std::shared_ptr<SoundSystem> system;
    return system;
}

} // namespace

SoundSystem& SoundSystem::shared() {
    auto& slot = soundSystemSlot();
    // With none set, or after setShared(nullptr), a silent system is made and kept.
    if (!slot)
        slot = std::make_shared<SilentSoundSystem>();
    return *slot;
}

void SoundSystem::setShared(std::shared_ptr<SoundSystem> system) {
    soundSystemSlot() = std::move(system);
}

} // namespace platform
