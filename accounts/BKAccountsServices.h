#pragma once

// Registers the account commands in the shared service registry, so that stored replies can be read
// again by class name and by command word: the account-list commands ("new", "rmv", "def", "lif"), the
// account-password change ("pin"), balance ("bal"), total balance ("ctb"), customer number ("aci"),
// mini statement ("trn"), account transfer list ("rep"), account password with card ("gap"), IBAN
// owner name ("acn") and the one-way service commands ("srv", "dis", "srp"). Calling it again changes
// nothing.
void BKRegisterAccountsServices();
