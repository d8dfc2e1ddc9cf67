#pragma once

// The inbox's reading panel as the customer sees it, for the end-to-end tests that read a reply again.

#include "platform/view/TableView.h"
#include "platform/view/TextView.h"
#include "settings_info/BKMessageReadingPanel.h"
#include "settings_info/BKMessageViewController.h"

#include <memory>
#include <string>

namespace inbox_reading {

// The text of the reading panel over `inbox`, "<no panel>" when none is shown.
inline std::string panelText(BKMessageViewController& inbox) {
    const auto panel = inbox.tableView()->superview()->viewWithTag(BKMessageReadingPanel::kPanelTag);
    if (!panel)
        return "<no panel>";
    for (const auto& view : panel->subviews())
        if (auto body = std::dynamic_pointer_cast<platform::TextView>(view))
            return body->text();
    return "<no text>";
}

} // namespace inbox_reading
