#pragma once

#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoServiceDelegate.h"
#include "core/BKAmount.h"
#include "ui/BKFormTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class BKFacilitiesBankPaymentStepTwoService;

// The loan's details ("generalFacilityInfoController"), the second step of paying a loan of the own bank
// that owes instalments. The first step hands over the rows (title keys and values; value 0 is the loan
// number, and the remaining debt stands in row 7 of a civil-participation loan, row 10 of any other) and
// the paying account's code. The customer types an amount and the account's password; "il2" pays the
// amount, with the remaining debt as the payable amount. Any reply ends this payment: the screen goes
// and the text is shown over the first step. Main thread only.
class BKGeneralFacilityInfoController : public BKFormTableViewController,
                                        public BKFacilitiesBankPaymentStepTwoServiceDelegate {
public:
    static constexpr std::string_view kIdentifier = "generalFacilityInfoController";
    enum Section : int { kDetailsSection = 0, kFieldSection = 1, kSendSection = 2 };
    enum FieldTag : int { kAmountTag = 0, kAccountPasswordTag = 1 };
    // The details' header is this high, or higher where its caption's lines need it.
    static constexpr double kDetailsHeaderHeight = 60;

    BKGeneralFacilityInfoController();
    std::string className() const override { return "BKGeneralFacilityInfoController"; }

    // --- Set by the first step before the push --------------------------------------------------
    void setTitles(std::vector<std::string> titles) { titles_ = std::move(titles); }
    const std::vector<std::string>& titles() const { return titles_; }
    void setValues(std::vector<std::string> values) { values_ = std::move(values); }
    const std::vector<std::string>& values() const { return values_; }
    void setAccountCode(std::string code) { accountCode_ = std::move(code); }
    const std::string& AccountCode() const { return accountCode_; }

    // --- Read at load ------------------------------------------------------------------------------
    const std::string& facilityId() const { return facilityId_; }
    // The remaining debt its row shows (empty when that row holds no number).
    const BKAmount& ghabelePardakht() const { return ghabelePardakht_; }

    // What was typed ("" at load): the amount without its ","; the command of the last send.
    const std::string& amount() const { return form().value(kAmountTag); }
    const std::string& accountpassword() const { return form().value(kAccountPasswordTag); }
    const std::shared_ptr<BKFacilitiesBankPaymentStepTwoService>&
    facilitiesBankPaymentStepTwoService() const {
        return facilitiesBankPaymentStepTwoService_;
    }

    // The base's; the loan number and the remaining debt taken from the rows; the back button beside
    // the bar's left items.
    void viewDidLoad() override;
    void menuAnimated(bool opening) override;
    bool textFieldShouldBeginEditing(platform::TextField& field) override;

    // The texts of every failed check, in order and joined without separator: the password, then the
    // amount against the remaining debt.
    std::string failedChecks() const;
    bool checkFiled();
    // The send row: the checks, then "il2" with its values screened.
    void sendData();
    // Payment or refusal: back to the first step, with the text in an alert.
    void facilitiesBankPaymentStepTwoServiceSuccessWithString(BKFacilitiesBankPaymentStepTwoService& service,
                                                              const std::string& text) override;

    // --- Table -------------------------------------------------------------------------------------
    // A detail's row grows to show its value whole.
    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void sendForm() override { sendData(); }
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    std::vector<std::string> titles_;
    std::vector<std::string> values_;
    std::string accountCode_;
    std::string facilityId_;
    BKAmount ghabelePardakht_;
    std::shared_ptr<BKFacilitiesBankPaymentStepTwoService> facilitiesBankPaymentStepTwoService_;

    static const BKFormRow kFieldRows[];
};
