#pragma once

// Registers the screens of the own bank's loans in both language storyboards: the loan information
// ("facilitiesInfoViewController"), the first step of a payment ("facilitiespaymentinViewController")
// and its two second steps, the loan's details ("generalFacilityInfoController") and the fee payment
// ("facilitiespaymentinsteptowViewController"). Calling it again changes nothing.
void BKRegisterLoanScreens();
