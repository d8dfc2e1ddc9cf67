#pragma once

// Registers the welcome, mobile-number and verification-code screens in both language storyboards.
void BKRegisterRegistrationScreens();
