#pragma once

// Registers the commands of registration, login and passcode that can be created by name (replay of
// stored replies) in the shared service registry. Calling it again changes nothing.
void BKRegisterOnboardingServices();
