#pragma once

#include <compare>
#include <cstdint>

// What a text measured for a screen depends on besides the text itself: the width it is laid out in, the
// language (its font, and the side it reads from), the settings' text size, the device (a tablet offers
// other sizes, so a text shrinks to another least size) and the text metric in force
// (platform::TextMetrics::sharedGeneration). Whatever keeps a measure for later (a form row's layout
// kept for the next reload, the saved-entry picker's rows kept while it lives) keeps the setting it
// measured in beside it and uses the measure only while the setting in force is the same one, so every
// keeper measures again for a change of any of these alike.
struct BKMeasureSetting {
    double width = 0;
    std::int32_t language = 0;
    std::int64_t fontSize = 0;
    bool tablet = false;
    std::uint64_t metrics = 0;

    auto operator<=>(const BKMeasureSetting&) const = default;

    // The setting in force for a text laid out `width` wide.
    static BKMeasureSetting inForce(double width);
};
