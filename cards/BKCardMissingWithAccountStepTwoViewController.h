#pragma once

#include "cards/BKCardMissingAccountStep2ServiceDelegate.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKCardMissingAccountStep2Service;

// The second step of blocking a lost card through an account (storyboard identifier
// "cardmissingwithaccounts2Controller"): the cards the first step received, one row each as the bank
// gave them, of which the customer ticks one (only one row carries the tick), and the card password
// (hidden as it is typed). The form checks them and sends "bc2"; whatever the bank answers is shown
// in an alert and the screen goes back to the first step, which keeps its account and passwords.
// Main thread only.
class BKCardMissingWithAccountStepTwoViewController : public BKFormTableViewController,
                                                      public BKCardMissingAccountStep2ServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "cardmissingwithaccounts2Controller";
    enum Section : int { kCardSection = 0, kPasswordSection = 1, kSendSection = 2 };
    enum FieldTag : int { kCardPasswordTag = 0 };
    // The first section's header and footer heights. The footer has a form section header's look and
    // height, which leaves its hint room for a second line in a large font.
    static constexpr double kCardHeaderHeight = 80;
    static constexpr double kCardFooterHeight = 50;

    BKCardMissingWithAccountStepTwoViewController();
    std::string className() const override { return "BKCardMissingWithAccountStepTwoViewController"; }

    // The cards to choose from, set before the screen shows.
    const std::vector<std::string>& allCards() const { return allCards_; }
    void setAllCards(std::vector<std::string> cards);

    // The ticked card ("" until one is), the typed card password, the command of the last send.
    const std::string& cardnumber() const { return cardnumber_; }
    const std::string& cardpassword() const { return form().value(kCardPasswordTag); }
    const std::shared_ptr<BKCardMissingAccountStep2Service>& cardMissingAccountStep2Service() const {
        return cardMissingAccountStep2Service_;
    }

    // The base's; the back button stays beside the left bar items and no card is ticked.
    void viewDidLoad() override;
    // Opening the drop-down menu closes the keyboard.
    void menuAnimated(bool opening) override;
    // Starting to edit plays the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // card ticked, then the card password.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "bc2" and sends it with its values screened.
    void sendData();

    // The bank's answer, whatever it is (an empty text too): shown under "APPLICATION_UI_ATTENTION",
    // and this screen pops.
    void cardMissingAccountStep2ServiceWithString(BKCardMissingAccountStep2Service& service,
                                                  const std::string& text) override;

    // --- Table ----------------------------------------------------------------------------------
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::optional<double> tableViewHeightForFooterInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForFooterInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void sendForm() override { sendData(); }
    std::string sectionHeaderText(int section) const override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    std::vector<std::string> allCards_;
    std::optional<int> tickedRow_;
    std::string cardnumber_;
    std::shared_ptr<BKCardMissingAccountStep2Service> cardMissingAccountStep2Service_;

    static const BKFormRow kFieldRows[];
};
