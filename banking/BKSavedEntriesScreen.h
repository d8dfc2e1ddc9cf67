#pragma once

// The list of saved entries ("deleteAutoCompletesViewController" of the language storyboard) as the
// screens of other folders see it: the opener may limit it to the saved bills before the push.
class BKSavedEntriesScreen {
public:
    static constexpr const char* kIdentifier = "deleteAutoCompletesViewController";
    virtual ~BKSavedEntriesScreen() = default;
    // True: only the saved bills are listed.
    virtual void setUseForSavedBills(bool savedBillsOnly) = 0;
    virtual bool useForSavedBills() const = 0;
};
