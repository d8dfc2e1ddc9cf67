#pragma once

namespace platform {

// Makes the application's sounds heard through the desktop's audio output (MixerSoundSystem becomes
// the shared sound system) when that output opens. When it does not (no audio device, as on a
// machine without sound), the shared sound system stays as it was, so sounds keep their timing and
// stay silent; the reason goes to the log. Returns whether the output opened. Main thread only.
bool useDesktopAudioForSounds();

} // namespace platform
