#pragma once

#include <memory>

namespace platform {
class SoundPlayer;
}

// Whether the vibration of a login follows the silent setting.
enum class BKVibration { Always, UnlessSilent };

// What the customer feels and hears when a login succeeds: the vibration (system sound 4095), then,
// unless the application is silent, the bundle's "lock" sound. The player is kept in `player`, which
// the screen owns, so that the sound is not cut short when the screen's method returns.
void BKPlayLoginFeedback(std::shared_ptr<platform::SoundPlayer>& player, BKVibration vibration);

// The test the login screens make themselves before they send: without a network it shows
// "APPLICATION_UI_NOCONNECTION" under "APPLICATION_UI_ATTENTION1" and answers false.
bool BKLoginNetworkIsReachable();
