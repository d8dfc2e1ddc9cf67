#pragma once

#include "payments/BKOperatorCellDelegate.h"
#include "payments/BKTopupFormViewController.h"

#include <cstdint>
#include <string_view>

// The direct top-up ("topupOperatorViewController", the card menu's fourth tile): the operator first
// (the operator cell), then the mobile number, the amount (the price list for MCI, typed for the
// others), the card and its second password. Until an operator is chosen every keystroke and a tap on
// the mobile row are answered with "APPLICATION_UI_PLEASESELECTOPERATOR"; picking a contact or a saved
// card still works. "tcc" goes with the operator (`tarabord`), at once, or for Irancell after the fee
// confirmation.
class BKTopupOperatorViewController : public BKTopupFormViewController, public BKOperatorCellDelegate {
public:
    static constexpr std::string_view kIdentifier = "topupOperatorViewController";
    enum Section : int { kOperatorSection = 0, kMobileSection = 1, kAmountSection = 2, kSendSection = 3 };
    // The rows of kAmountSection.
    static constexpr int kCardRow = 2;
    static constexpr int kPasswordRow = 3;
    static constexpr double kOperatorRowHeight = 129;
    static constexpr double kCaptionHeaderHeight = 50;

    BKTopupOperatorViewController();
    std::string className() const override { return "BKTopupOperatorViewController"; }

    // -1 until the user picks an operator (BKOperatorIndex).
    std::int32_t selectedOperator() const { return selectedOperator_; }

    void viewDidLoad() override;

    // The operator's amount row: the price list for MCI, the typed amount for the others; the amount
    // is emptied on every choice.
    void operatorCellDidSelectedOperator(BKOperatorCell& cell, std::int32_t operatorIndex) override;

    std::optional<double> tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) override;
    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    bool acceptsTyping() override;
    bool asksForFee() const override;
    std::shared_ptr<BKCardChargeTopupService> makeCommand(const BKAmount& amount) override;
    void mobileRowSelected() override;
    // The refusal offers "APPLICATION_UI_OK" and "APPLICATION_UI_CANCEL"; neither does anything.
    bool valuesPassScreening() override;

    int ownRowCount(int section) const override;
    std::shared_ptr<platform::TableViewCell> ownRowCell(platform::TableView& tableView,
                                                        platform::IndexPath indexPath) override;

private:
    // Says that the operator comes first when none is chosen; answers whether one is.
    bool operatorChosen();

    std::int32_t selectedOperator_ = -1;

    static const BKFormRow kFieldRows[];
};
