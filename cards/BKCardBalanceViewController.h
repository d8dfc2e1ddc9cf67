#pragma once

#include "cards/BKCardBalanceServiceDelegate.h"
#include "cards/BKCardBillsServiceDelegate.h"
#include "cards/BKCardFormScreen.h"
#include "cards/BKCardMissingServiceDelegate.h"
#include "cards/BKCardRelationAccountServiceDelegate.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class BKCardBalanceService;
class BKCardBillsService;
class BKCardMissingService;
class BKCardRelationAccountService;

// The card form ("cardbalanceViewController"): a card number and a card password, sent as one of four
// card services chosen by the opener before the view loads (CardServiceType): the balance ("blc"), the
// statement ("cts", opening the statement receipt), blocking a lost card ("lca", which also takes the
// card's PIN instead of its second password) and the accounts of a card ("cal"). Every text the bank
// answers is shown in an alert. The first tap into the card field offers the saved cards.
//
// The typed values live in memory only and stay after a send, so a refused send can be sent again;
// each send makes a new command for the mode. Main thread only.
class BKCardBalanceViewController : public BKFormTableViewController,
                                    public BKCardFormScreen,
                                    public BKSearchTableViewControllerDelegate,
                                    public BKCardBalanceServiceDelegate,
                                    public BKCardBillsServiceDelegate,
                                    public BKCardMissingServiceDelegate,
                                    public BKCardRelationAccountServiceDelegate {
public:
    // The field tags, each the row of its field in kInputSection.
    enum FieldTag : int { kCardNumberTag = 0, kSecondPasswordTag = 1, kPinTag = 2 };
    static constexpr int kInputSection = 0;
    static constexpr int kSendSection = 1;
    static constexpr std::size_t kShortestSecondPassword = 5;
    static constexpr std::size_t kLongestSecondPassword = 12;
    static constexpr std::size_t kPinLength = 4;

    BKCardBalanceViewController();
    std::string className() const override { return "BKCardBalanceViewController"; }

    // --- Set by the opener before the view loads ---------------------------------------------------
    int CardServiceType() const { return cardServiceType_; }
    // Also picks the mode's rows: the PIN row is there in the lost-card mode only.
    void setCardServiceType(int type) override;

    // --- State ----------------------------------------------------------------------------------------
    // The card number as typed, without "-" (the command takes it as BKCardNumber reads it).
    const std::string& cardnumber() const { return form().value(kCardNumberTag); }
    // The password last typed: the second password, or in the lost-card mode the PIN (typing into one
    // empties the other).
    const std::string& password() const;
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }
    const std::shared_ptr<BKCardBalanceService>& cardBalanceService() const { return cardBalanceService_; }
    const std::shared_ptr<BKCardBillsService>& cardBillsService() const { return cardBillsService_; }
    const std::shared_ptr<BKCardMissingService>& cardMissingService() const { return cardMissingService_; }
    const std::shared_ptr<BKCardRelationAccountService>& cardRelationAccountService() const {
        return cardRelationAccountService_;
    }

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    // Opening the drop-down menu ends editing.
    void menuAnimated(bool opening) override;

    // The texts of every failed check, joined without separator ("" when all pass).
    std::string failedChecks() const;
    // Shows the failed checks in one alert and returns false, or returns true.
    bool checkFiled();

    // --- Outcomes -----------------------------------------------------------------------------------
    void cardBalanceServiceSeccessWithString(BKCardBalanceService& service, const std::string& text) override;
    void cardBillsServiceSeccessWithString(BKCardBillsService& service, const std::string& text) override;
    // Opens the statement receipt with the statement, even one without movements.
    void cardBillsReceiptServiceSuccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
        BKCardBillsService& service, const std::vector<std::string>& amounts,
        const std::vector<std::string>& times, const std::vector<std::string>& descreptions,
        const std::string& titleDescreption) override;
    void cardMissingServiceSeccessWithString(BKCardMissingService& service, const std::string& text) override;
    void cardRelationAccountServiceSeccessWithString(BKCardRelationAccountService& service,
                                                     const std::string& text) override;
    void searchTableViewControllerWithString(BKSearchTableViewController& controller,
                                             const std::string& value) override;

    // --- Fields -------------------------------------------------------------------------------------
    // The form's answer; an accepted change of one password empties the other.
    bool textFieldShouldChangeCharactersInRangeReplacementString(platform::TextField& field,
                                                                 std::size_t location, std::size_t length,
                                                                 const std::string& replacement) override;
    // The card field offers the saved cards; every field plays the tap sound.
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    // The field is aligned to the language's reading side.
    void textFieldDidEndEditing(platform::TextField& field) override;

protected:
    void sendForm() override;
    std::string_view formHeaderKey() const override;

private:
    std::shared_ptr<BKCardBalanceViewController> self();
    bool isLostCardMode() const { return cardServiceType_ == kLostCard; }

    int cardServiceType_ = kBalance;
    std::shared_ptr<BKCardBalanceService> cardBalanceService_;
    std::shared_ptr<BKCardBillsService> cardBillsService_;
    std::shared_ptr<BKCardMissingService> cardMissingService_;
    std::shared_ptr<BKCardRelationAccountService> cardRelationAccountService_;
    BKSavedEntryList savedEntries_;
};
