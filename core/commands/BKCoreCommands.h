#pragma once

// Registers the commands the screen framework itself sends (logout, version check, the account-list
// refresh), so that stored replies of theirs replay like any other.
void BKRegisterCoreCommands();
