#pragma once

// Registers the account screens in both language storyboards.
void BKRegisterAccountsScreens();
