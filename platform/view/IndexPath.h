#pragma once

#include <compare>
#include <ostream>

namespace platform {

// The place of a row in a table: its section, then its row within that section. Index paths order
// section by section, rows in order, which is the order a table lays its rows out.
struct IndexPath {
    int section = 0;
    int row = 0;

    static IndexPath indexPathForRowInSection(int row, int section) { return IndexPath{section, row}; }
    auto operator<=>(const IndexPath&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const IndexPath& indexPath) {
    return out << "[" << indexPath.section << "," << indexPath.row << "]";
}

} // namespace platform
