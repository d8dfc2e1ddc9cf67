#pragma once

#include "platform/services/CoordinateRegion.h"
#include "platform/services/Location.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The bank's branches, shipped as the resource "branches-qtm.txt": UTF-8, one branch a line, lines
// ending in "\r\n" (so the text ends with an empty line), columns separated by one TAB each, no
// header. Both branch maps read it; nothing writes it.
namespace BKBranchColumn {
inline constexpr std::size_t Code = 0;
inline constexpr std::size_t Address = 4;
inline constexpr std::size_t Latitude = 6;
inline constexpr std::size_t Longitude = 7;
inline constexpr std::size_t Telephone = 8;
// Read with the others by the maps, and used by neither.
inline constexpr std::size_t Kind = 10;
inline constexpr std::size_t ATMNumbers = 13;
} // namespace BKBranchColumn

// The lines of the shipped list; none when it is missing or unreadable.
std::vector<std::string> BKReadBranchLines();

// The columns of one line, empty ones included.
std::vector<std::string> BKBranchColumns(std::string_view line);

// The branch's place: the leading numbers of its latitude and longitude columns (0 for a column
// that does not begin with a number). The columns must exist.
platform::Coordinate BKBranchCoordinate(const std::vector<std::string>& columns);

// The region a branch map opens on: every branch of the list in sight, with a tenth of the span to
// spare on each side (and at least 0.05 degree); nothing when no line holds a place.
std::optional<platform::CoordinateRegion> BKRegionOfBranches(const std::vector<std::string>& lines);
