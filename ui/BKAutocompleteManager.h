#pragma once

#include "ui/VXTextField.h"

#include <memory>
#include <string>
#include <string_view>

// Completes a saved number while the user types its beginning: it looks through the saved entries
// (`NumberStorage`) of the field's autocompleteType in the store of the settings (the application
// delegate's one context) and proposes the rest of the first one that begins with what was typed.
// It keeps no state. Main thread only, as the store is.
class BKAutocompleteManager : public VXTextFieldDataSource {
public:
    // The one manager of the run, made by the first call, exactly once even when first calls race.
    static std::shared_ptr<BKAutocompleteManager> sharedManager();

    // The rest of the first saved number of the field's type (in the store's order) that begins with
    // `prefix`, comparing exactly; the field is then aligned left. "" when none does (or there is no
    // store), and the field is left as it is. An empty prefix gives the first saved number whole.
    // `ignoreCase` is not consulted: numbers compare exactly.
    std::string textFieldCompletionForPrefixIgnoreCase(VXTextField& textField, std::string_view prefix,
                                                       bool ignoreCase) override;

private:
    BKAutocompleteManager() = default;
};
