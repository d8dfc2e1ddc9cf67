#pragma once

#include "payments/BKSelectSIMPriceViewControllerDelegate.h"
#include "ui/BKTableViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// The fixed charge amounts an operator sells, one row each ("20,000 Rial"). A tap tells the delegate
// the amount and pops the picker, with or without a delegate. Made in code by the charge screens (or
// through BKScreenCatalog under its class name), which set the operator and the delegate before it
// loads and push it; the list is read once, when the view loads. Main thread only.
class BKSelectSIMPriceViewController : public BKTableViewController {
public:
    static constexpr std::string_view kClassName = "BKSelectSIMPriceViewController";

    explicit BKSelectSIMPriceViewController(platform::TableViewStyle style = platform::TableViewStyle::Plain)
        : BKTableViewController(style) {}

    std::string className() const override { return std::string(kClassName); }

    // The amounts of an operator index (BKOperatorIndex; -1 none), in order; none for an operator
    // without a price list.
    static std::vector<std::string> pricesOfOperator(std::int32_t operatorIndex);

    std::int32_t Operator() const { return operator_; }
    void setOperator(std::int32_t operatorIndex) { operator_ = operatorIndex; }
    std::shared_ptr<BKSelectSIMPriceViewControllerDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<BKSelectSIMPriceViewControllerDelegate>& delegate) {
        delegate_ = delegate;
    }
    // The amounts shown, as plain digit strings.
    const std::vector<std::string>& allprice() const { return allprice_; }

    void viewDidLoad() override;

    int tableViewNumberOfRowsInSection(platform::TableView& tableView, int section) override;
    // A new plain cell each time: the grouped amount and "rial", in the language font and alignment.
    std::shared_ptr<platform::TableViewCell>
    tableViewCellForRowAtIndexPath(platform::TableView& tableView, platform::IndexPath indexPath) override;
    void tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                          platform::IndexPath indexPath) override;

private:
    std::int32_t operator_ = -1;
    std::weak_ptr<BKSelectSIMPriceViewControllerDelegate> delegate_;
    std::vector<std::string> allprice_;
};
