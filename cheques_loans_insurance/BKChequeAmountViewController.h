#pragma once

#include "cheques_loans_insurance/BKChequeDeterminAmountServiceDelegate.h"
#include "cheques_loans_insurance/BKChequeFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKChequeDeterminAmountService;

// The cheque amount form ("caa"): the customer registers the amount of a cheque written on one of his
// current accounts. The account and its password, the cheque number and the amount, and the agreement
// box; the bank's answer is shown as it came.
class BKChequeAmountViewController : public BKChequeFormViewController,
                                     public BKChequeDeterminAmountServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "chequeamountViewController";
    static constexpr int kChequeNumberTag = 0;
    static constexpr int kAmountTag = 1;
    static constexpr int kPasswordTag = 2;
    static constexpr int kChequeSection = 1;
    static constexpr int kAgreementSection = 2;
    static constexpr int kSendSection = 3;

    BKChequeAmountViewController();
    std::string className() const override { return "BKChequeAmountViewController"; }

    const std::string& chequenumber() const { return form().value(kChequeNumberTag); }
    // As typed, without its ",".
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    bool hasAgreed() const { return hasAgreed_; }
    // The command last made; a new one for each send.
    const std::shared_ptr<BKChequeDeterminAmountService>& chequeDeterminAmountService() const {
        return chequeDeterminAmountService_;
    }

    // The base's, and the agreement row's prototype.
    void viewDidLoad() override;
    // Every failed rule in one alert: account, amount, cheque number, password, agreement.
    bool checkFiled();
    void sendData();

    void chequeDeterminAmountServiceSeccessWithString(BKChequeDeterminAmountService& service,
                                                      const std::string& text) override;

    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;

protected:
    void sendForm() override { sendData(); }
    std::string sectionHeaderText(int section) const override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    std::string failedChecks() const;

    bool hasAgreed_ = false;
    std::shared_ptr<BKChequeDeterminAmountService> chequeDeterminAmountService_;

    static const BKFormRow kFieldRows[];
};
