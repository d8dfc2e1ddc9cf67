#pragma once

#include "platform/view/PickerViewDelegate.h"

#include <string>

class VXCountryPicker;

// Told by a country picker that the user turned its wheel to a country. Held weakly by the picker;
// selections made from code are never reported.
class VXCountryPickerDelegate : public platform::PickerViewDelegate {
public:
    // `name` is the row's whole display text, calling code included ("98+ " and the country's
    // name); `code` is the bare calling code ("98"), empty for a country the calling-code table
    // does not list.
    virtual void countryPickerDidSelectCountryWithNameCode(VXCountryPicker& /*picker*/,
                                                           const std::string& /*name*/,
                                                           const std::string& /*code*/) {}
};
