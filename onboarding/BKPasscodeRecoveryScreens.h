#pragma once

// Registers the passcode reset, passcode change and first account list screens in both language storyboards.
void BKRegisterPasscodeRecoveryScreens();
