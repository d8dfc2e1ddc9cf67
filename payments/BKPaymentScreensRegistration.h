#pragma once

// Registers the payment screens in both language storyboards and the charge and bill menus in the
// screen catalog. Calling it again changes nothing.
void BKRegisterPaymentScreens();
