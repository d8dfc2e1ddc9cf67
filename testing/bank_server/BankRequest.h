#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace test_bank {

// The three parts of a request body "mobile=M&user=U&msg=TEXT". Nothing in it is escaped, so the mobile
// number and user code end at the first "&" after them and the message is everything after "msg=".
struct BankRequest {
    std::string mobile;
    std::string user;
    std::string message;
};

// Splits a body into its parts, or nullopt when it does not have that shape. Any bytes are accepted;
// nothing is read past the end of the body.
std::optional<BankRequest> parseBankRequest(std::string_view body);

} // namespace test_bank
