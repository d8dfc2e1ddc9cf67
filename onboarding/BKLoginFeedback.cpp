/*
 * Gives a successful login its vibration and sound, and checks the network before a login is sent,
 * raising an alert when there is none.
 */
#include "onboarding/BKLoginFeedback.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/Reachability.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/SoundPlayer.h"
#include "platform/view/AlertView.h"

namespace {
constexpr unsigned int kVibrationSound = 4095;
}

void BKPlayLoginFeedback(std::shared_ptr<platform::SoundPlayer>& player, BKVibration vibration) {
    const bool silent = BKUtility::sharedUtility().silent();
    auto& sounds = platform::SoundSystem::shared();
    // Always vibrates even when silent; UnlessSilent vibrates only when the application is not
    // silent.
    if (vibration == BKVibration::Always || !silent)
        sounds.playSystemSound(kVibrationSound);
    if (silent)
        return;
    const auto path = platform::Bundle::main().pathForResource("lock", "mp3");
    // A missing resource becomes an empty path, and a player that cannot be made is simply not
    // played. Assigning to the caller's reference keeps the player alive.
    player = sounds.makePlayer(path.value_or(std::filesystem::path()));
    if (player)
        player->play();
}

bool BKLoginNetworkIsReachable() {
    const auto reachability = Reachability::reachabilityForInternetConnection();
    if (reachability) {
        reachability->startNotifier();
        // A null reachability object and status 0 both count as no network.
        if (reachability->currentReachabilityStatus() != 0)
            return true;
    }
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"),
                                BKLocalizedString("APPLICATION_UI_NOCONNECTION"), nullptr,
                                BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
    return false;
}
