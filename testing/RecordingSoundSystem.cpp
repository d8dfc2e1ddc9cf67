/*
 * Makes players that write their file into the system's shared list when output starts. played()
 * therefore lists actual plays in order, while playersMade counts creations whether or not they
 * ever play.
 */
#include "testing/RecordingSoundSystem.h"

namespace testing_support {

namespace {
class RecordingPlayer final : public platform::SoundPlayer {
public:
    RecordingPlayer(std::filesystem::path file, std::shared_ptr<std::vector<std::filesystem::path>> log)
        : SoundPlayer(std::move(file)), log_(std::move(log)) {}

protected:
    // Logging here means a player made but never started adds nothing to the list.
    void startOutput() override { log_->push_back(file()); }

private:
    std::shared_ptr<std::vector<std::filesystem::path>> log_;
};
} // namespace

std::shared_ptr<platform::SoundPlayer> RecordingSoundSystem::makePlayer(const std::filesystem::path& file) {
    ++playersMade_;
    return std::make_shared<RecordingPlayer>(file, played_);
}

} // namespace testing_support
