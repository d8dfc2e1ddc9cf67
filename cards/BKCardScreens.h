#pragma once

// Registers the card services menu in the screen catalog under its class name, and the card form (a
// placeholder keeping its mode until the form is built) and the two lost-card steps through an account
// in both language storyboards. Calling it again changes nothing.
void BKRegisterCardScreens();
