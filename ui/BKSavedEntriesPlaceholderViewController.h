#pragma once

#include "ui/BKPlaceholderViewController.h"
#include "ui/BKSavedEntriesScreen.h"

// Stands in for the list of saved entries until it is built, keeping whether it was limited to the
// saved bills so that the screens that open it can be checked.
class BKSavedEntriesPlaceholderViewController : public BKPlaceholderViewController,
                                                public BKSavedEntriesScreen {
public:
    BKSavedEntriesPlaceholderViewController()
        : BKPlaceholderViewController("BKDeleteAutoCompletesViewController") {}

    void setUseForSavedBills(bool savedBillsOnly) override { useForSavedBills_ = savedBillsOnly; }
    bool useForSavedBills() const override { return useForSavedBills_; }

private:
    bool useForSavedBills_ = false;
};
