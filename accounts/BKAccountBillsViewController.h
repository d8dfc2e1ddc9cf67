#pragma once

#include "accounts/BKAccountBillsServiceDelegate.h"
#include "banking/BKAccountPasswordFormViewController.h"

#include <memory>
#include <string>
#include <vector>

class BKAccountBillsService;

// The mini-statement form (storyboard identifier "billsViewController"): the account-and-password form
// that sends "trn" asking for the statement as receipt lists. A decoded statement opens the statement
// receipt ("billReceiptTableViewController") on top of the form; any other answer is shown in an alert.
// The screen owns the command of its last send.
class BKAccountBillsViewController : public BKAccountPasswordFormViewController,
                                     public BKAccountBillsServiceDelegate {
public:
    BKAccountBillsViewController() = default;
    std::string className() const override { return "BKAccountBillsViewController"; }

    // The command of the last send; null before the first.
    const std::shared_ptr<BKAccountBillsService>& accountBillsService() const { return accountBillsService_; }

    void accountBillsServiceSeccessWithString(BKAccountBillsService& service,
                                              const std::string& text) override;
    // Pushes the statement receipt from the form's storyboard, filled with the lists and the header.
    void accountBillsReceiptServiceSeccessWithAmountsWithTimesWithDescreptionsWithTitleDescreption(
        BKAccountBillsService& service, const std::vector<std::string>& amounts,
        const std::vector<std::string>& times, const std::vector<std::string>& descreptions,
        const std::string& titleDescreption) override;

protected:
    void sendAccountRequest(const std::string& accountCode, const std::string& password) override;

private:
    std::shared_ptr<BKAccountBillsService> accountBillsService_;
};
