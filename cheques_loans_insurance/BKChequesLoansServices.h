#pragma once

// Registers the cheque, loan and insurance commands in the shared service registry, so that stored
// replies can be read again by class name and by command word: the cheque amount ("caa"), inquiry
// ("chk"), maturity date ("chd") and transmission ("cht"). Calling it again changes nothing.
void BKRegisterChequesLoansServices();
