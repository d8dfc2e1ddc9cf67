#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>
#include <string_view>

class BKCheckMark;

namespace platform {
class Label;
}

// A row of the account lists: an account's name and number, each with its title, and the check mark
// of the default account. The prototype that makes the cell puts the four labels and the mark into
// it and links them here; the cell holds them weakly and owns nothing (a cell made in code without a
// prototype has none).
class BKAccountManagementCell : public platform::TableViewCell {
public:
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
    std::shared_ptr<BKCheckMark> checkMark() const { return checkMark_.lock(); }
    void setCheckMark(const std::shared_ptr<BKCheckMark>& mark) { checkMark_ = mark; }

    // Whether the row shows its check mark.
    bool isMarked() const;
    void setMarked(bool marked);

    // The four labels take the language font at the settings' size, or smaller by the share of their
    // widths the prototype's row could give the columns, so that the captions stand at one size and the
    // values at one size, all in her text colour (BKThemeTextColor); a kind's name still too wide shrinks
    // to fit. Their frames and alignment stay
    // the prototype's.
    void awakeFromNib() override;

    // Whether the rows of a list can carry the check mark.
    enum class Mark { None, Trailing };

    // The prototype "accountManagementCell" for a table `width` wide, rowHeight() high, on either
    // device: the two captions ("APPLICATION_UI_ACCOUNTTYPE_CAPTION", "APPLICATION_UI_ACCOUNTNUMBER") on
    // the reading side, as wide as the wider of them in the language font, and the account's name and
    // number beside them (BKMeasuredCaptionColumns, the value's need being a whole account number), one
    // line above the other, in a smaller font when the row is too narrow for both at the settings'
    // size. With Mark::Trailing the other end keeps kMarkRoom for the check mark (hidden until
    // setMarked): the right in English, the left in Persian.
    static std::shared_ptr<BKAccountManagementCell> makePrototype(double width, Mark mark);
    static constexpr std::string_view kIdentifier = "accountManagementCell";
    static constexpr double kMarkRoom = 40;
    // The height of the account rows: kPhoneRowHeight or kBKTabletRowHeight (ui/BKTheme.h), or more when
    // two lines in the language font at the settings' size need more.
    static double rowHeight();
    static constexpr double kPhoneRowHeight = 59;

private:
    std::weak_ptr<platform::Label> accountNameLable_;
    std::weak_ptr<platform::Label> accountNumberLable_;
    std::weak_ptr<platform::Label> accountNameTitle_;
    std::weak_ptr<platform::Label> accountNumberTitle_;
    std::weak_ptr<BKCheckMark> checkMark_;
    // The part of the settings' size the prototype's columns hold their widest texts at.
    double textScale_ = 1;
};
