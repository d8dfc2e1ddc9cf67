#pragma once

// Registers the account-and-password forms (balance, total balance, customer number, mini statement)
// and the statement receipt in both language storyboards, replacing anything registered earlier under
// the same identifiers. Called once at start-up, after the placeholders.
void BKRegisterBalanceScreens();
