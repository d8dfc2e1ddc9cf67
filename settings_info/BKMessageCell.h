#pragma once

#include "platform/view/TableViewCell.h"

#include <memory>
#include <string>

namespace platform {
class Label;
}

// A row of the message inbox and of the saved-entry deletion list: a date and time above the
// message. Fonts, colours and alignment are the prototype's or the screen's; loading changes nothing.
// The prototype that makes the cell puts the views into it and links them here; the cell holds
// them weakly and owns nothing.
class BKMessageCell : public platform::TableViewCell {
public:
    explicit BKMessageCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                           std::string reuseIdentifier = {});
    std::string className() const override { return "BKMessageCell"; }
    static constexpr const char* kIdentifier = "messageCell";

    // The inbox's row as its prototype lays it out for a table `width` wide and `rowHeight` high: the
    // message's title in the upper half, its date and time in the lower, both on the reading side and in
    // her text colour (BKThemeTextColor).
    static std::shared_ptr<BKMessageCell> makePrototype(double width, double rowHeight);

    std::shared_ptr<platform::Label> dateTimeLabel() const { return dateTimeLabel_.lock(); }
    void setDateTimeLabel(const std::shared_ptr<platform::Label>& view) { dateTimeLabel_ = view; }
    std::shared_ptr<platform::Label> messageLabel() const { return messageLabel_.lock(); }
    void setMessageLabel(const std::shared_ptr<platform::Label>& view) { messageLabel_ = view; }

private:
    std::weak_ptr<platform::Label> dateTimeLabel_;
    std::weak_ptr<platform::Label> messageLabel_;
};
