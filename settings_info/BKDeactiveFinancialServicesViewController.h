#pragma once

#include "settings_info/BKDeactiveFinancialServicesServiceDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class BKDeactiveFinancialServicesService;

// Asks the bank to deactivate the customer's financial services ("dfs"). A device with stored accounts
// authorises it by one of them and its password (account mode); a device without any by one of the
// bank's cards and its second password (card mode). The mode follows the number of stored accounts each
// time the table is drawn. Both pairs always go, the other mode's as empty fields; the card goes as bare
// digits although its field shows them grouped. The bank's text is shown and the screen stays.
class BKDeactiveFinancialServicesViewController : public BKSourceAccountFormViewController,
                                                  public BKDeactiveFinancialServicesServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "deactiveFinancialServicesViewController";
    // The fields' tags are their rows: the card (card mode; the account row stands there otherwise),
    // then the account password or the card's second password.
    static constexpr int kCardNumberTag = 0;
    static constexpr int kPasswordTag = 1;
    static constexpr int kSendSection = 1;

    BKDeactiveFinancialServicesViewController();
    std::string className() const override { return "BKDeactiveFinancialServicesViewController"; }

    // Stored accounts when the table was last drawn: none selects card mode.
    std::int64_t accountCounts() const { return accountCounts_; }
    bool isCardMode() const { return accountCounts_ == 0; }
    // The card's digits, without the field's separators (the bank gets them as BKCardNumber reads them).
    // What was typed in the mode's fields; "" for a field of the other mode.
    std::string cardnumber() const;
    std::string cardpassword() const;
    std::string accpassword() const;
    // The command last made; a new one for each send.
    const std::shared_ptr<BKDeactiveFinancialServicesService>& deactiveFinancialServicesService() const {
        return deactiveFinancialServicesService_;
    }

    // Every failed rule of the mode in one alert.
    bool checkFiled();
    void sendData();

    int numberOfSectionsInTableView(platform::TableView& tableView) override;
    void deactiveFinancialServicesServiceSuccessWithString(BKDeactiveFinancialServicesService& service,
                                                           const std::string& text) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_ENTERCARDNUMBERANDPASSWORD"; }
    std::optional<BKSavedEntryKind> savedEntriesOfField(int tag) const override;
    int ownRowCount(int section) const override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    // Counts the stored accounts and, when the mode changes, lays the form out for the new one.
    void followAccountCount();

    std::shared_ptr<BKDeactiveFinancialServicesService> deactiveFinancialServicesService_;
    std::int64_t accountCounts_ = 0;

    static const BKFormRow kAccountModeRows[];
    static const BKFormRow kCardModeRows[];
};
