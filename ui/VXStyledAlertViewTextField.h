#pragma once

#include "platform/view/TextField.h"

#include <string>

// One input line of the styled alert: a white box with a black hairline border, a faint light line
// under it and a soft grey inner shadow along its top edge. The text stands 4 points inside each
// edge, whether the field is being edited or not. The alert sets everything else (frame,
// placeholder, secure entry, font, colours, return key, delegate).
class VXStyledAlertViewTextField : public platform::TextField {
public:
    using TextField::TextField;
    std::string className() const override { return "VXStyledAlertViewTextField"; }

    // The bounds inset by 4 points on every side.
    platform::Rect textRectForBounds(platform::Rect bounds) const override;
    // The same rectangle as textRectForBounds, so typed and shown text stand in the same place.
    platform::Rect editingRectForBounds(platform::Rect bounds) const override;
    // The box, then the platform's text (or placeholder) and caret on top.
    void drawRect(platform::GraphicsContext& context, platform::Rect rect) override;
};
