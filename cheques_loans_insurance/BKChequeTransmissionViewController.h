#pragma once

#include "cheques_loans_insurance/BKChequeTranferDateServiceDelegate.h"
#include "ui/BKFormTableViewController.h"
#include "ui/BKSavedEntryList.h"
#include "ui/BKSearchTableViewControllerDelegate.h"

#include <memory>
#include <string>
#include <string_view>

class BKChequeTranferDateService;

// The cheque transmission form ("cht"): the customer sends the transmission request of a current
// account given by its 13-digit number and the account's password. The number is normally taken from
// the saved account numbers: every start of editing in its field opens the saved-entry list, except
// the first one after the list handed a number back, which lets the customer correct it by hand. Unlike
// the other cheque forms it uses neither the stored accounts nor the account picker. The bank's answer
// is shown as it came, and the command keeps the number among the saved entries. Main thread only.
class BKChequeTransmissionViewController : public BKFormTableViewController,
                                           public BKChequeTranferDateServiceDelegate,
                                           public BKSearchTableViewControllerDelegate {
public:
    static constexpr std::string_view kIdentifier = "chequeTransmissionViewController";
    static constexpr int kAccountNumberTag = 0;
    static constexpr int kPasswordTag = 1;
    static constexpr int kPasswordSection = 1;
    static constexpr int kSendSection = 2;

    BKChequeTransmissionViewController();
    std::string className() const override { return "BKChequeTransmissionViewController"; }

    const std::string& accountnumber() const { return form().value(kAccountNumberTag); }
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    bool searchIsShown() const { return savedEntries_.searchIsShown(); }
    bool leavingSearchTable() const { return savedEntries_.leavingSearchTable(); }
    // The command last made; a new one for each send.
    const std::shared_ptr<BKChequeTranferDateService>& chequeTranferDateService() const {
        return chequeTranferDateService_;
    }

    // The base's, and the back button stays beside the left bar items.
    void viewDidLoad() override;
    // The saved-entry list has gone: it may open again.
    void viewDidAppear(bool animated) override;
    // One message for the account number (the first rule it fails: empty, not 13 long, wrong check
    // digit, not a current account), then one for the password.
    bool checkFiled();
    void sendData();

    void chequeTranferDateServiceSeccessWithString(BKChequeTranferDateService& service,
                                                   const std::string& text) override;
    void searchTableViewControllerWithString(BKSearchTableViewController& list,
                                             const std::string& value) override;
    bool textFieldShouldBeginEditing(platform::TextField& field) override;
    void textFieldDidEndEditing(platform::TextField& field) override;

    // The caption above the number runs to three lines.
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void sendForm() override { sendData(); }
    std::string_view formHeaderKey() const override { return "APPLICATION_UI_SELECTCURRENTACCOUNT"; }

private:
    std::string failedChecks() const;

    BKSavedEntryList savedEntries_;
    std::shared_ptr<BKChequeTranferDateService> chequeTranferDateService_;

    static const BKFormRow kFieldRows[];
};
