#pragma once

// Registers the account-list commands ("new", "rmv", "def", "lif") in the shared service registry, so
// that stored replies can be read again by class name. Calling it again changes nothing.
void BKRegisterAccountsServices();
