#pragma once

namespace platform {

class PickerView;

// Supplies a picker's components and their row counts. Held weakly by the picker; called on the
// main thread when the picker loads or reloads.
class PickerViewDataSource {
public:
    virtual ~PickerViewDataSource() = default;
    virtual int numberOfComponentsInPickerView(PickerView&) { return 1; }
    virtual int pickerViewNumberOfRowsInComponent(PickerView&, int /*component*/) { return 0; }
};

} // namespace platform
