#pragma once

// Registers the card services menu in the screen catalog under its class name, and in both language
// storyboards the card form (a placeholder keeping its mode until the form is built), the cardless
// withdrawal form and its receipt. Calling it again changes nothing.
void BKRegisterCardScreens();
