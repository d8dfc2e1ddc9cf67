#pragma once

// Registers the cheque, loan and insurance commands in the shared service registry, so that stored
// replies can be read again by class name and by command word: the cheque amount ("caa"), inquiry
// ("chk"), maturity date ("chd") and transmission ("cht"), the loan information ("loi") and the two
// steps of paying a loan of the own bank ("il1", "il2"). Calling it again changes nothing.
void BKRegisterChequesLoansServices();
