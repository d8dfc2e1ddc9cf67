#pragma once

// Registers the card services menu in the screen catalog under its class name, and in both language
// storyboards the card form, the two lost-card steps through an account, the cardless withdrawal form
// and its receipt. Calling it again changes nothing.
void BKRegisterCardScreens();
