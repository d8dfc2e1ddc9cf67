#pragma once

#include "transfers/BKTransferCardtoCardStepOneServiceDelegate.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

class BKTransferCardtoCardStepOneService;

// The first form of a transfer from one of the customer's cards to any card (storyboard identifier
// "transferCardtoCardViewController", opened by the card menu): the source card and the destination
// card, typed or taken from the saved cards, and the amount. The form checks them (the first failing
// rule alone is reported), sends the inquiry "ct3" and, on the bank's answer, pushes the confirmation
// ("transferCardToCardStepTwoViewController") with the cards and amount as the bank will use them. A
// server text is shown in an alert and the form keeps its values, as it does when the customer comes
// back from the confirmation. Main thread only.
class BKTransferCardToCardViewController : public BKFormTableViewController,
                                           public BKSearchTableViewControllerDelegate,
                                           public BKTransferCardtoCardStepOneServiceDelegate {
public:
    enum Section : int { kSourceSection = 0, kDestinationSection = 1, kSendSection = 2 };
    // The field tags.
    enum FieldTag : int { kSourceCardTag = 0, kDestinationCardTag = 1, kAmountTag = 2 };
    // The most digits the amount field holds: a change that would make more is refused, while deleting
    // is always possible. The checks let at most one digit less go.
    static constexpr std::size_t kAmountFieldLength = 16;

    BKTransferCardToCardViewController();
    std::string className() const override { return "BKTransferCardToCardViewController"; }

    // The bare digits of the two cards and the amount as typed without its separators ("" at start);
    // the command of the last send.
    const std::string& srcCardNumber() const { return form().value(kSourceCardTag); }
    const std::string& destCardNumber() const { return form().value(kDestinationCardTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::shared_ptr<BKTransferCardtoCardStepOneService>& transferCardtoCardStepOneService() const {
        return transferCardtoCardStepOneService_;
    }
    // The saved-entry list's flags, and whether it was last opened for the source card.
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }
    bool isSourceCard() const { return isSourceCard_; }

    // The base's, then the title, and the back button beside the bar's left items.
    void viewDidLoad() override;
    // The saved-entry list has gone: it may open again.
    void viewDidAppear(bool animated) override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;

    // The caption above the source card is a band 60 points high.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;

    // The text of the first failing check ("" when all pass).
    std::string failedCheck() const;
    // Shows the first failing check in an alert and returns false, or returns true.
    bool checkField();
    // The send row: the checks, then "ct3" with the two cards, screened, and the typed amount.
    void sendData();

    // --- Saved entries and fields -----------------------------------------------------------------
    // Each card field offers the saved cards when it begins editing; every field plays the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The chosen card, without "-", becomes the number of the field the list was opened for.
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;

    // --- Outcomes -------------------------------------------------------------------------------
    // A server text: shown under "APPLICATION_UI_ATTENTION"; the form stays as it is.
    void transferCardToCardStepOneServiceSuccessWithString(BKTransferCardtoCardStepOneService& service,
                                                           const std::string& text) override;
    // The inquiry: the confirmation gets the typed source card, the bank's number for it, and the
    // destination, amount and owner as the bank answered them, and is pushed.
    void
    transferCardToCardStepOneServiceSuccessWithSrcCardAndDestCardAndAmountAndDestinationAccountOwnerAndAllowDuplicateAndTrace(
        BKTransferCardtoCardStepOneService& service, const std::string& srcCard, const std::string& destCard,
        const BKAmount& amount, const std::string& destinationAccountOwner, bool allowDuplicate,
        const std::string& trace) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_CARDTRANSFER"; }

private:
    std::shared_ptr<BKTransferCardtoCardStepOneService> transferCardtoCardStepOneService_;
    BKSavedEntryList savedEntries_;
    bool isSourceCard_ = false;

    static const BKFormRow kFieldRows[];
};
