#pragma once

// Registers the screens of settings, saved entries, the inbox and the information services under
// their storyboard identifiers, in both languages.
void BKRegisterSettingsInfoScreens();
