#pragma once

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKInsuranceList.h"
#include "banking/BKInsurancePayoutScreen.h"
#include "cheques_loans_insurance/BKInsurancePayoutServiceDelegate.h"
#include "cheques_loans_insurance/BKInsuranceTypeSelectionViewControllerDelegate.h"
#include "ui/BKSourceAccountFormViewController.h"

#include <memory>
#include <string>
#include <string_view>

class BKInsurancePayoutService;

// Pays an insurance premium (storyboard identifier "insurancePayoutViewController"): the account, the
// insurance type from the list "gil" brought (a single type is chosen at once, more open the type list),
// the typed insurance identifier (at most 20 characters), the account's password (at most 4) and the
// amount (grouped by thousands). The checks name every failure in one alert; then "ipo" goes with its
// values screened. The bank's text is shown over the form, which keeps its values; a paid premium opens
// its receipt with the amount sent. Main thread only.
class BKInsurancePayoutViewController : public BKSourceAccountFormViewController,
                                        public BKInsurancePayoutServiceDelegate,
                                        public BKInsuranceTypeSelectionViewControllerDelegate,
                                        public BKInsurancePayoutScreen {
public:
    static constexpr const char* kIdentifier = BKInsurancePayoutScreen::kIdentifier;
    static constexpr const char* kReceiptIdentifier = "insurancePayoutReceiptTableViewController";

    enum Section : int { kInsuranceSection = 1, kSecretSection = 2, kSendSection = 3 };
    // The type row stands above the identifier field in the insurance section.
    static constexpr int kTypeRow = 0;
    enum FieldTag : int { kPasswordTag = 0, kAmountTag = 1, kInsuranceIdTag = 2 };
    static constexpr std::size_t kLongestInsuranceId = 20;

    BKInsurancePayoutViewController();
    std::string className() const override { return "BKInsurancePayoutViewController"; }

    // The types "gil" brought, set before the push.
    const BKInsuranceList& insurances() const { return insurances_; }
    void setInsurances(BKInsuranceList insurances) override { insurances_ = std::move(insurances); }

    // What was chosen or typed ("" at load); the amount without its ",".
    const std::string& insuranceType() const { return insuranceType_; }
    const std::string& insuranceId() const { return form().value(kInsuranceIdTag); }
    const std::string& accountpassword() const { return form().value(kPasswordTag); }
    const std::string& amount() const { return form().value(kAmountTag); }
    // The command of the last send.
    const std::shared_ptr<BKInsurancePayoutService>& insurancePayoutService() const {
        return insurancePayoutService_;
    }

    // The type is chosen anew for every load.
    void viewDidLoad() override;

    // The type row's tap: one type is chosen at once, none or more open the type list.
    void chooseInsuranceType();
    void
    insuranceTypeSelectionViewControllerDidSelectedInsuranceType(BKInsuranceTypeSelectionViewController& list,
                                                                 const std::string& insuranceType) override;

    // The texts of every failed check, in order and joined without separator ("" when all pass): no
    // account, the password, the amount, the insurance identifier, the insurance type.
    std::string failedChecks() const;
    bool checkFiled();
    // The send row: the checks, then "ipo" with the password, amount, identifier and type screened.
    void sendData();

    // --- Outcomes ---------------------------------------------------------------------------------
    void insurancePayoutServiceSuccessWithString(BKInsurancePayoutService& service,
                                                 const std::string& text) override;
    void
    insurancePayoutServiceSuccessNShareFromSourceToInsuranceWithInsuranceIdAndAmountInTimeWithTraceNoAndSMSContent(
        BKInsurancePayoutService& service, const std::string& source, const std::string& insuranceName,
        const std::string& insuranceId, const std::string& amount, const std::string& time,
        const std::string& traceNo, const std::string& smsContent) override;

protected:
    void sendForm() override { sendData(); }
    std::string sectionHeaderText(int section) const override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;
    void ownRowSelected(platform::TableView& tableView, platform::IndexPath indexPath) override;

private:
    // "APPLICATION_UI_INSURANCE_TYPE" until a type is chosen, then the type's name in its template.
    std::string typeRowText() const;
    void showInsuranceType(std::string identifier);

    BKInsuranceList insurances_;
    std::string insuranceType_;
    std::shared_ptr<BKInsurancePayoutService> insurancePayoutService_;

    static const BKFormRow kFieldRows[];
};
