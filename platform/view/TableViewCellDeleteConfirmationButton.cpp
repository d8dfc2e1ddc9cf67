/*
 * A red control whose title sits in a clear, centred white label, made in didMake and stretched
 * over the bounds on each layout. fittingWidth gives the width the table sizes it by.
 */
#include "platform/view/TableViewCellDeleteConfirmationButton.h"

#include "platform/view/Label.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double kDeleteTitleMargin = 15;
constexpr double kMinimumWidth = 82;
} // namespace

TableViewCellDeleteConfirmationButton::TableViewCellDeleteConfirmationButton(std::string title)
    : title_(std::move(title)) {
    setBackgroundColor(deleteColor());
}

ColorRef TableViewCellDeleteConfirmationButton::deleteColor() {
    return Color::rgba(1, 0.23, 0.19, 1);
}

void TableViewCellDeleteConfirmationButton::didMake() {
    titleLabel_ = View::make<Label>();
    titleLabel_->setText(title_);
    titleLabel_->setTextColor(Color::white());
    titleLabel_->setTextAlignment(TextAlignment::Center);
    titleLabel_->setBackgroundColor(Color::rgba(0, 0, 0, 0));
    addSubview(titleLabel_);
}

std::string TableViewCellDeleteConfirmationButton::dumpAttributes() const {
    // For example, title="Delete".
    return "title=\"" + title_ + "\"";
}

double TableViewCellDeleteConfirmationButton::fittingWidth() const {
    const double text = titleLabel_ ? titleLabel_->sizeThatFits(Size{}).width : 0;
    // For example, a title 40 wide gives 70 and is raised to 82; titles wider than 52 get their
    // width plus 30.
    return std::max(kMinimumWidth, text + 2 * kDeleteTitleMargin);
}

void TableViewCellDeleteConfirmationButton::layoutSubviews() {
    if (titleLabel_)
        titleLabel_->setFrame(Rect(Point{}, bounds().size));
}

} // namespace platform
