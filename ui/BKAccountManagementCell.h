#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Label;
}

// A row of the account lists: an account's name and number, each with its title. The prototype that
// makes the cell puts the four labels into it and links them here; the cell holds them weakly and
// owns nothing (a cell made in code without a prototype has none).
class BKAccountManagementCell : public platform::TableViewCell {
public:
    // How far the labels move left on a tablet, where they are twice as large.
    static constexpr double kTabletValueShift = 200;
    static constexpr double kTabletTitleShift = 100;

    explicit BKAccountManagementCell(
        platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
        std::string reuseIdentifier = {});
    std::string className() const override { return "BKAccountManagementCell"; }

    std::shared_ptr<platform::Label> accountNameLable() const { return accountNameLable_.lock(); }
    void setAccountNameLable(const std::shared_ptr<platform::Label>& label) { accountNameLable_ = label; }
    std::shared_ptr<platform::Label> accountNumberLable() const { return accountNumberLable_.lock(); }
    void setAccountNumberLable(const std::shared_ptr<platform::Label>& label) { accountNumberLable_ = label; }
    std::shared_ptr<platform::Label> accountNameTitle() const { return accountNameTitle_.lock(); }
    void setAccountNameTitle(const std::shared_ptr<platform::Label>& label) { accountNameTitle_ = label; }
    std::shared_ptr<platform::Label> accountNumberTitle() const { return accountNumberTitle_.lock(); }
    void setAccountNumberTitle(const std::shared_ptr<platform::Label>& label) { accountNumberTitle_ = label; }

    // The four labels take the language font at the settings' size; their alignment stays the
    // prototype's. On a tablet the cell's bounds and every label grow to twice their width and
    // height, and the labels move left (values by kTabletValueShift, titles by kTabletTitleShift).
    void awakeFromNib() override;

    // The prototype "accountManagementCell" for a table `width` wide on a phone, `rowHeight` high:
    // the two captions ("APPLICATION_UI_ACCOUNTTYPE", "APPLICATION_UI_ACCOUNTNUMBER") on the reading
    // side, the account's name and number beside them. `accessoryRoom` is kept free at the right end
    // (a checkmark's room in the account list).
    static std::shared_ptr<BKAccountManagementCell> makePrototype(double width, double rowHeight,
                                                                  double accessoryRoom);
    static constexpr std::string_view kIdentifier = "accountManagementCell";

private:
    std::weak_ptr<platform::Label> accountNameLable_;
    std::weak_ptr<platform::Label> accountNumberLable_;
    std::weak_ptr<platform::Label> accountNameTitle_;
    std::weak_ptr<platform::Label> accountNumberTitle_;
};
