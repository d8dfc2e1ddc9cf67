#pragma once

#include <memory>
#include <optional>
#include <string>

namespace platform {

class PickerView;
class View;

// Describes a picker's rows and is told when the user picks one. Held weakly by the picker; every
// method has a default body, and those whose absence matters return std::nullopt ("not
// implemented": the picker's own value applies).
class PickerViewDelegate {
public:
    virtual ~PickerViewDelegate() = default;

    // Not implemented: the components share the width the others leave.
    virtual std::optional<double> pickerViewWidthForComponent(PickerView&, int /*component*/) {
        return std::nullopt;
    }
    // Not implemented: PickerView::kDefaultRowHeight.
    virtual std::optional<double> pickerViewRowHeightForComponent(PickerView&, int /*component*/) {
        return std::nullopt;
    }
    // The view for a row coming into view. `view` is a view this delegate returned earlier for the
    // same component whose row has left the view (or null): returning it again reuses it. The
    // picker frames the view to the row's size (see PickerView::rowSizeForComponent).
    virtual std::shared_ptr<View>
    pickerViewViewForRowForComponentReusingView(PickerView&, int /*row*/, int /*component*/,
                                                std::shared_ptr<View> /*view*/) {
        return nullptr;
    }
    // Asked only for rows that got no view: the text the picker shows in a label.
    virtual std::optional<std::string> pickerViewTitleForRowForComponent(PickerView&, int /*row*/,
                                                                         int /*component*/) {
        return std::nullopt;
    }
    // The user picked a row; never for selections made from code.
    virtual void pickerViewDidSelectRowInComponent(PickerView&, int /*row*/, int /*component*/) {}
};

} // namespace platform
