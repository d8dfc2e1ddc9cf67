#pragma once

// Registers the registration, login and passcode screens in both language storyboards.
void BKRegisterOnboardingScreens();
