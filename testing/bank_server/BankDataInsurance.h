#pragma once

#include "testing/bank_server/BankData.h"

#include <string>
#include <string_view>
#include <vector>

namespace test_bank {

// Reads one "insurance ID NAME" record of the data set into `data`: an identifier of 1 to 10 digits and a
// name that takes the rest of the record (commas and inner blanks kept; no "|" or "~"). An identifier may
// be listed again: "gil" then names it twice, as a bank that renamed a type does. `words` are the words of
// `record`, as views into it. Returns the problem, or "" when the record is fine.
std::string readInsuranceRecord(std::string_view record, const std::vector<std::string_view>& words,
                                BankData& data);

// Reads one "chequebook ACCOUNT SERIAL FIRSTCHEQUE LEAVES USED CANCELLED ISSUED" record: a serial of 1 to 10
// digits, the first cheque's ten digits, 1 to 100 leaves of which at most all are used or cancelled, and
// the day of issue YYYYMMDD. Returns the problem, or "".
std::string readChequeBookRecord(const std::vector<std::string>& fields, BankData& data);

// "" when every cheque book belongs to a current account ("01") of the data set and no two books of an
// account share a cheque, else the problem.
std::string checkChequeBooks(const BankData& data);

} // namespace test_bank
