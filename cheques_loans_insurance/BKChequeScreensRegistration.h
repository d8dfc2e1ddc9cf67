#pragma once

// Registers the cheque services menu (by class name) and the four cheque forms (under their storyboard
// identifiers in both languages).
void BKRegisterChequeScreens();
