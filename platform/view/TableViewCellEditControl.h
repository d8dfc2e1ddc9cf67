#pragma once

#include "platform/view/Control.h"

#include <string>

namespace platform {

// The round red control at the left end of a row that a table in editing mode lets be deleted. A tap
// on it shows the row's delete confirmation button, or hides it when it shows; while it shows the
// control's bar stands upright. The cell makes it and the table tells it its state.
class TableViewCellEditControl : public Control {
public:
    static constexpr double kWidth = 38;

    TableViewCellEditControl();
    std::string className() const override { return "TableViewCellEditControl"; }
    std::string dumpAttributes() const override;

    bool isShowingConfirmation() const { return showingConfirmation_; }
    void setShowingConfirmation(bool on);

    void drawRect(GraphicsContext& context, Rect rect) override;

private:
    bool showingConfirmation_ = false;
};

} // namespace platform
