/*
 * Plays the tap sound through one player that is reused until the shared sound system changes.
 */
#include "core/BKTapSound.h"

#include "core/BKSettings.h"
#include "core/BKSharedInstance.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/SoundPlayer.h"

BKTapSound& BKTapSound::shared() {
    return BKSharedInstance<BKTapSound>::get();
}

void BKTapSound::resetShared() {
    BKSharedInstance<BKTapSound>::reset();
}

void BKTapSound::playSound() {
    if (BKSettings::shared().silent())
        return;
    auto system = platform::SoundSystem::shared().shared_from_this();
    // A player is made on the first tap or when the shared system is no longer the one that made
    // it; a missing resource gives an empty path.
    if (!player_ || playerSystem_ != system) {
        const auto path = platform::Bundle::main().pathForResource("tap", "mp3");
        player_ = system->makePlayer(path.value_or(std::filesystem::path()));
        playerSystem_ = std::move(system);
    }
    player_->play();
}
