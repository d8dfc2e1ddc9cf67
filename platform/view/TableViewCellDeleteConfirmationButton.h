#pragma once

#include "platform/view/Control.h"

#include <memory>
#include <string>

namespace platform {

class Label;

// The button a table shows at the right end of a row after a swipe to delete. The table makes it,
// keeps it while it shows, and commits the delete when it is tapped (touch up inside).
class TableViewCellDeleteConfirmationButton : public Control {
public:
    explicit TableViewCellDeleteConfirmationButton(std::string title);
    // The red of deleting, which the row's edit control shares.
    static ColorRef deleteColor();
    std::string className() const override { return "TableViewCellDeleteConfirmationButton"; }
    std::string dumpAttributes() const override;

    const std::string& title() const { return title_; }
    const std::shared_ptr<Label>& titleLabel() const { return titleLabel_; }
    // The width that fits the title with its margins (never narrower than the platform's button).
    double fittingWidth() const;

    void layoutSubviews() override;

protected:
    void didMake() override;

private:
    std::string title_;
    std::shared_ptr<Label> titleLabel_;
};

} // namespace platform
