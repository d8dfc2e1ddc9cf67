#pragma once

// Registers the passcode, Touch ID enrolment and SIM-card passcode screens in both language storyboards.
void BKRegisterLoginScreens();
