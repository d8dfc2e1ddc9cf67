#pragma once

// Registers the screens of settings, the inbox and the information services: the menus by class name,
// the others under their storyboard identifiers in both languages.
void BKRegisterSettingsInfoScreens();
