#pragma once

// Registers the insurance premium screens in both language storyboards: the payment form
// ("insurancePayoutViewController"), its type list ("insuranceTypeSelectionViewController") and its
// receipt ("insurancePayoutReceiptTableViewController"). Calling it again changes nothing.
void BKRegisterInsuranceScreens();
