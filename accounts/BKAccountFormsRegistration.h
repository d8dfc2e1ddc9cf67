#pragma once

// Registers the account-password-with-card screen ("accountPasswordWithCardViewController") and the IBAN
// calculator ("calculateBinViewController") in both language storyboards, and the account transfer
// list form in the screen catalog under its class name ("BKTransferAccountViewController"). Called at
// assembly after the placeholders, whose registrations under the same names it replaces; calling it
// again changes nothing.
void BKRegisterAccountFormScreens();
