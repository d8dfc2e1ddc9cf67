#pragma once

#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"
#include "ui/BarcodeScannerViewControllerDelegate.h"

#include <string>

// A payment form that names what it pays by two identifiers printed on a bill and may pay by card (the
// bill payment, the special payment). The identifiers are typed, the first may be picked from the saved
// bills, and both may be read from the bill's bar code; the card, when the form has its row, is grouped
// by four while typed and may be picked from the saved cards. The rows carry fixed tags so that the
// saved-entry lists and the scanned code know which field is which. The screen declares its rows, its
// checks, what it sends and how it opens the scanner. Main thread only.
class BKPaymentIdentifiersFormViewController : public BKFormTableViewController,
                                               public BarcodeScannerViewControllerDelegate,
                                               public BKSearchTableViewControllerDelegate {
public:
    enum SharedTag : int { kFirstIdentifierTag = 0, kSecondIdentifierTag = 1, kPayingCardTag = 10 };

    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }

    // The base's, and the back button stays beside the left bar items.
    void viewDidLoad() override;
    // The saved-entry list has gone: it may open again.
    void viewDidAppear(bool animated) override;

    // The scanned text fills both identifiers and their fields (BKBillIdentifiersOfScannedText); a text
    // too short for a bill changes neither.
    void barcodeScannerViewControllerWithData(BarcodeScannerViewController& scanner,
                                              const std::string& text) override;
    // The list's value becomes the value of the field it was opened for (a card without its "-").
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;
    // The card field offers the saved cards and the first identifier the saved bills; every field plays
    // the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The card keeps the field's digits; the field is aligned to the language's reading side.
    void textFieldDidEndEditing(platform::TextField& field) override;

protected:
    using BKFormTableViewController::BKFormTableViewController;

private:
    BKSavedEntryList savedEntries_;
};
