#pragma once

#include "testing/bank_server/BankData.h"

#include <string>
#include <vector>

namespace test_bank {

// Reads the fields of one "loan" record of the data set into `data`; returns the problem, or "" when the
// record is fine. Two forms:
//   loan NUMBER OWNER_MOBILE fee FEE
//   loan NUMBER OWNER_MOBILE INSTALMENT FIRSTPAID OVERDUE DEBT LASTDUE TOTAL PAID DEBTPENALTY PAIDTODATE
// The number passes the loan number check; amounts are whole rials of at most 15 digits (the fee and the
// debt above 0); days are YYYYMMDD; counts have at most four digits.
std::string readLoanRecord(const std::vector<std::string>& fields, BankData& data);

// Counts one more loan payment, of the bank's own loans ("il2") or of other banks' ("lon"), and gives
// its six-digit trace: 400001 for the first.
std::string nextLoanPaymentTrace(BankData& data);

// "" when every loan's holder is a customer of the data set, else the problem.
std::string checkLoanHolders(const BankData& data);

} // namespace test_bank
