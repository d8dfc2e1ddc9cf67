#pragma once

#include "platform/view/Color.h"

#include <cstdint>
#include <vector>

// Colour attributes are kept in the store as the text "r g b a" (components from 0 to 1, exact to
// the last bit). A value that does not read back as four numbers gives no colour.
std::vector<std::uint8_t> encodeColor(const platform::ColorRef& color);
platform::ColorRef decodeColor(const std::vector<std::uint8_t>& data);
