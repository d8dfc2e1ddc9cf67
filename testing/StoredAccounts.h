#pragma once

#include <cstddef>
#include <string>

namespace testing_support {

// How many account rows the application's store holds now (0 without a store).
std::size_t storedAccountCount();

// Stores an account row of this number, code and kind (its name: "01" a current account) in the
// application's store and saves it; false without a store or when the save fails.
bool storeAccount(const std::string& number, const std::string& code, const std::string& kind);

} // namespace testing_support
