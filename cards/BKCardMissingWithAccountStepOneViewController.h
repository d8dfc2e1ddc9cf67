#pragma once

#include "cards/BKCardMissingAccountStep1ServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class BKCardMissingAccountStep1Service;

// The first step of blocking a lost card through an account, without typing the card's number
// (storyboard identifier "cardmissingwithaccounts1Controller", opened by its identifier with nothing
// set): the customer chooses one of the stored accounts and types the account's password and the
// password of one of its cards, both hidden as they are typed. The form checks them and sends "bc1";
// the account's cards, when the bank lists them, go to the second step
// ("cardmissingwithaccounts2Controller"), which is pushed, and the bank's text is shown in an alert
// (over the second step when one was pushed). The form keeps its values meanwhile. Main thread only.
class BKCardMissingWithAccountStepOneViewController : public BKSourceAccountFormViewController,
                                                      public BKCardMissingAccountStep1ServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "cardmissingwithaccounts1Controller";
    enum Section : int { kPasswordSection = 1, kSendSection = 2 };
    enum FieldTag : int { kAccountPasswordTag = 0, kCardPasswordTag = 1 };

    BKCardMissingWithAccountStepOneViewController();
    std::string className() const override { return "BKCardMissingWithAccountStepOneViewController"; }

    // What was typed ("" at start); the command of the last send.
    const std::string& accountpassword() const { return form().value(kAccountPasswordTag); }
    const std::string& cardpassword() const { return form().value(kCardPasswordTag); }
    const std::shared_ptr<BKCardMissingAccountStep1Service>& cardMissingAccountStep1Service() const {
        return cardMissingAccountStep1Service_;
    }

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the account password, the card password.
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();
    // The send row: checks, then fills "bc1" and sends it with its values screened.
    void sendData();

    // --- Outcomes -------------------------------------------------------------------------------
    // The account's cards: the second step is pushed with them.
    void cardMissingAccountStep1ServiceWithCards(BKCardMissingAccountStep1Service& service,
                                                 const std::vector<std::string>& cards) override;
    // Any text, after the cards when there are some: shown under "APPLICATION_UI_ATTENTION".
    void cardMissingAccountStep1ServiceWithString(BKCardMissingAccountStep1Service& service,
                                                  const std::string& text) override;

protected:
    void sendForm() override { sendData(); }
    // The account row stands alone, without a caption.
    std::string_view formHeaderKey() const override { return {}; }

private:
    std::shared_ptr<BKCardMissingAccountStep1Service> cardMissingAccountStep1Service_;

    static const BKFormRow kFieldRows[];
};
