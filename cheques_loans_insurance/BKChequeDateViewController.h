#pragma once

#include "cheques_loans_insurance/BKChequeFormViewController.h"
#include "cheques_loans_insurance/BKChequeMaturitySetDateServiceDelegate.h"
#include "ui/VXDatePickerViewDelegate.h"
#include "ui/VXDateRecord.h"

#include <memory>
#include <string>
#include <string_view>

class BKChequeDateCell;
class BKChequeMaturitySetDateService;

// The cheque maturity date form ("chd"): the customer registers the day a cheque written on one of his
// current accounts falls due, with its amount. The account, the cheque number and the amount, and the
// day on Persian date wheels that open on today; no password. The bank's answer is shown as it came.
class BKChequeDateViewController : public BKChequeFormViewController,
                                   public BKChequeMaturitySetDateServiceDelegate,
                                   public VXDatePickerViewDelegate {
public:
    static constexpr std::string_view kIdentifier = "chequeDateViewController";
    static constexpr int kChequeNumberTag = 0;
    static constexpr int kAmountTag = 1;
    static constexpr int kDateSection = 1;
    static constexpr int kSendSection = 2;

    BKChequeDateViewController();
    std::string className() const override { return "BKChequeDateViewController"; }

    const std::string& chequenumber() const { return form().value(kChequeNumberTag); }
    // As typed, without its ",".
    const std::string& amount() const { return form().value(kAmountTag); }
    // The day the wheels show; taken when the date row is first made and at every turn.
    const VXDateRecord& selectedDate() const { return selectedDate_; }
    // The command last made; a new one for each send.
    const std::shared_ptr<BKChequeMaturitySetDateService>& chequeMaturitySetDateService() const {
        return chequeMaturitySetDateService_;
    }

    // The base's, and the date row's prototype.
    void viewDidLoad() override;
    // Every failed rule in one alert: account, cheque number (empty, then too long), amount. Any day
    // the wheels offer passes.
    bool checkFiled();
    void sendData();

    void chequeMaturitySetDateServiceSeccessWithString(BKChequeMaturitySetDateService& service,
                                                       const std::string& text) override;
    void datePickerViewDidSelectedDate(VXDatePickerView& picker, VXDateRecord date) override;

    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    // The day's caption stands on the reading side rather than in the middle.
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void sendForm() override { sendData(); }
    std::string sectionHeaderText(int section) const override;
    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    std::string failedChecks() const;

    VXDateRecord selectedDate_{};
    // One picker for the screen's life, so a reload finds the wheels on the day they show.
    std::shared_ptr<BKChequeDateCell> dateCell_;
    std::shared_ptr<BKChequeMaturitySetDateService> chequeMaturitySetDateService_;

    static const BKFormRow kFieldRows[];
};
