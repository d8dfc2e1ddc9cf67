#pragma once

#include "testing/bank_server/BankData.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace test_bank {

// The outcome of reading a data set: the data, or the first problem found ("line 7: ...") with the
// data left empty.
struct BankDataLoad {
    BankData data;
    std::string error;

    bool ok() const { return error.empty(); }
};

// Reads a data set in the text form of bank-data.txt: one record a line, "KIND FIELD ... # purpose",
// blank lines and "#" lines ignored. Every record must say what it is for after its "#". The kinds are
// "version LATEST", "customer MOBILE USERCODE PASSCODE NAME..." (the name takes the rest up to "#"),
// "account NUMBER OWNER_MOBILE PASSWORD BALANCE", "card NUMBER OWNER_MOBILE ACCOUNT SECOND_PIN EXPIRY [KIND
// PIN]", "clock YYYYMMDD HHMMSS", "customerid MOBILE NUMBER", "hold ACCOUNT AMOUNT", "movement ACCOUNT CODE
// MMDD AMOUNT" and "confirmation ACCOUNT MODE [TOKENTYPES TOKENPASSWORD]". Account numbers must carry a valid
// check digit, card numbers must pass the Luhn check, owners and accounts must exist, and nothing may be
// listed twice.
BankDataLoad parseBankData(std::string_view text);

// parseBankData on the contents of a file; a file that cannot be read is an error too.
BankDataLoad loadBankDataFile(const std::filesystem::path& path);

} // namespace test_bank
