#pragma once

// Registers the commands of settings, saved entries, the inbox and the information services in the
// shared service registry, so that replays can create them by name. Calling it again changes nothing.
void BKRegisterSettingsInfoServices();
