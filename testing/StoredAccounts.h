#pragma once

#include <cstddef>

namespace testing_support {

// How many account rows the application's store holds now (0 without a store).
std::size_t storedAccountCount();

} // namespace testing_support
