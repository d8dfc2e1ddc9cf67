#pragma once

// Registers the screens of the transfers to a mobile number and of the signed transfers in both
// language storyboards, and the multi-signatory form, which has no identifier, in BKScreenCatalog.
// Calling it again changes nothing.
void BKRegisterMobileQRTransfersScreens();
