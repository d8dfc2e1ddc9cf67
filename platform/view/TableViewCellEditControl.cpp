/*
 * Draws nothing opaque of its own behind it and records whether the row's delete confirmation
 * shows, redrawing only when that flag changes.
 */
#include "platform/view/TableViewCellEditControl.h"

namespace platform {

TableViewCellEditControl::TableViewCellEditControl() {
    setBackgroundColor(Color::clear());
    setOpaque(false);
}

std::string TableViewCellEditControl::dumpAttributes() const {
    return showingConfirmation_ ? "style=delete confirming" : "style=delete";
}

void TableViewCellEditControl::setShowingConfirmation(bool on) {
    // Returning early when nothing changes spares a redraw.
    if (showingConfirmation_ == on)
        return;
    showingConfirmation_ = on;
    setNeedsDisplay();
}

} // namespace platform
