#pragma once

#include <string>

class BKDestinationAccountPickerScreen;

// Told which of the offered accounts the customer chose in the destination-account picker. The screen
// that opens the picker is its delegate and is held weakly: a screen that has gone is not told, and
// then the picker stays open.
class BKDestinationAccountSelectViewControllerDelegate {
public:
    virtual ~BKDestinationAccountSelectViewControllerDelegate() = default;

    // The customer tapped a row: `account` is the offered element, unmasked and unchanged. The picker
    // pops itself right after this returns.
    virtual void
    destinationAccountSelectViewControllerDidSelectedAccount(BKDestinationAccountPickerScreen& /*picker*/,
                                                             const std::string& /*account*/) {}
};
