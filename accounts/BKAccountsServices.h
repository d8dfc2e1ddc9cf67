#pragma once

// Registers the account commands ("new", "rmv", "def", "lif", "pin") in the shared service registry, so
// that stored replies can be read again by class name. Calling it again changes nothing.
void BKRegisterAccountsServices();
