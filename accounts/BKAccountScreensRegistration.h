#pragma once

// Registers the account management list ("accountmanagementViewController") and the add-account screen
// ("addaccountViewController") in both language storyboards, and the two account tile menus in the
// screen catalog under their class names ("BKAccountViewController", "BKAccountServicesViewController"),
// replacing whatever stood under those names. Every other screen the menus and the list open gets a
// placeholder in a language storyboard that has nothing under its identifier yet, so a later
// registration of the real screen replaces it and an earlier one is kept. Calling it again changes
// nothing.
void BKRegisterAccountManagementScreens();
