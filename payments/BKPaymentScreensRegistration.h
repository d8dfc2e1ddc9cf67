#pragma once

// Registers the bill payment form and its confirmation in both language storyboards. Calling it again
// changes nothing.
void BKRegisterPaymentScreens();
