#pragma once

#include <cstdint>
#include <memory>

namespace platform {
class TextField;
class ViewController;
} // namespace platform

class BKSearchTableViewControllerDelegate;

// Which saved entries a field offers: the list's autocompleteType (card, account, IBAN, ...) and its
// showRegisteredOrNo (also the customer's registered accounts, for an account field).
struct BKSavedEntryKind {
    std::int32_t autocompleteType;
    std::int32_t showRegisteredOrNo;
};

// The saved-entry list as a form offers it: the list opens when a field that offers saved entries
// begins editing, and two flags keep it from opening again at once. `searchIsShown` is set while the
// list is presented and cleared when the form appears again (formDidAppear), so a closed list opens
// at the next tap into the field; `leavingSearchTable` is set when the list hands a value back
// (valueReturned) and cleared when a field next begins editing, so the field the list has just filled
// does not reopen it. Main thread only.
class BKSavedEntryList {
public:
    bool searchIsShown() const { return searchIsShown_; }
    bool leavingSearchTable() const { return leavingSearchTable_; }

    // A field of `form` is about to be edited. When it offers saved entries (`offered`) and neither flag
    // is set, the list ("searchTableViewController" of the form's storyboard) is given the field, the
    // kind and `delegate`, wrapped in a new navigation controller and presented over the form. In every
    // case leavingSearchTable is cleared. True when the list was presented.
    bool fieldWillBeginEditing(platform::ViewController& form, platform::TextField& field,
                               const BKSavedEntryKind* offered,
                               const std::shared_ptr<BKSearchTableViewControllerDelegate>& delegate);
    void formDidAppear() { searchIsShown_ = false; }
    void valueReturned() { leavingSearchTable_ = true; }

private:
    bool searchIsShown_ = false;
    bool leavingSearchTable_ = false;
};
