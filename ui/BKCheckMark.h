#pragma once

#include "platform/view/View.h"

#include <string>

// The tick that marks the chosen row of a list, drawn in the tint colour at the middle of its frame. A
// cell lays it out in the room it keeps for it, on the row's trailing side.
class BKCheckMark : public platform::View {
public:
    using View::View;
    std::string className() const override { return "BKCheckMark"; }

    void drawRect(platform::GraphicsContext& context, platform::Rect rect) override;
};
