#pragma once

// Registers the transfer screens in both language storyboards under their identifiers, replacing
// whatever stood there (the account menu's placeholders among them). Calling it again changes nothing.
void BKRegisterTransferScreens();
