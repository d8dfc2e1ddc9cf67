#pragma once

// Registers the screens of the transfers to a mobile number in both language storyboards. Calling it
// again changes nothing.
void BKRegisterMobileQRTransfersScreens();
