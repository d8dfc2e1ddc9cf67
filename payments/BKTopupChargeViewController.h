#pragma once

#include "payments/BKTopupFormViewController.h"

#include <string>
#include <string_view>

// The earlier top-up form: the direct top-up without the operator choice. The mobile number's prefix
// names the operator: "091" and "099" (MCI) show the price list instead of the typed amount, "093" and
// "090" (Irancell) ask for the fee confirmation before sending. "tcc" goes with four fields (no operator,
// so the reply's amount is not grouped). Every field takes typing at once. Nothing opens it.
class BKTopupChargeViewController : public BKTopupFormViewController {
public:
    static constexpr std::string_view kClassName = "BKTopupChargeViewController";
    enum Section : int { kMobileSection = 0, kAmountSection = 1, kCardSection = 2, kSendSection = 3 };
    static constexpr double kFirstHeaderHeight = 50;
    static constexpr double kHeaderHeight = 20;

    BKTopupChargeViewController();
    std::string className() const override { return std::string(kClassName); }

    // Whether the number typed or picked is an MCI one ("091", "099"): the price list is shown.
    bool hamraheAvalEntered() const { return choosesAmountFromList(); }

    std::optional<double> tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                            int section) override;
    std::shared_ptr<platform::View> tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                    int section) override;

protected:
    void mobileNumberChanged() override;
    bool asksForFee() const override;
    std::shared_ptr<BKCardChargeTopupService> makeCommand(const BKAmount& amount) override;

private:
    static const BKFormRow kFieldRows[];
};
