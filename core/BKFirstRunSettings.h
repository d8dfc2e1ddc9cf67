#pragma once

#include "platform/view/Color.h"

#include <cstdint>
#include <string>

// The settings of a first launch: what the new `Setting` row holds, and what the settings object
// holds until it has read a row.
struct BKFirstRunSettings {
    platform::ColorRef fontcolor;
    platform::ColorRef backgroundcolor;
    platform::ColorRef menucolor;
    platform::ColorRef navigationcolor;
    platform::ColorRef navigationfontcolor;
    std::int32_t language = 0;
    std::int64_t fontsize = 14;
    std::string version = "4.0";
    bool isregister = false;
    bool silent = false;
    std::string code;
    std::string mobilenumber;
    std::string imei;

    // Made fresh on every call (new colour objects); the font size and identifier come from the
    // current device: 25 points on a tablet, 14 on a phone.
    static BKFirstRunSettings make();
};
