#pragma once

#include "platform/foundation/Date.h"
#include "ui/VXDateRecord.h"

class VXDatePickerView;

// Told by a date picker after every change of its choice. The picker holds its delegate weakly and
// sends both messages in this order on the main thread; a delegate overrides the ones it wants.
class VXDatePickerViewDelegate {
public:
    virtual ~VXDatePickerViewDelegate() = default;

    // A copy of the choice, in the picker's own calendar.
    virtual void datePickerViewDidSelectedDate(VXDatePickerView& /*picker*/, VXDateRecord /*date*/) {}
    // The same choice as a moment: the chosen day at midnight in date mode, with the chosen hour
    // and minute in the modes that show the time.
    virtual void datePickerViewDidSelectedNSDate(VXDatePickerView& /*picker*/, platform::Date /*date*/) {}
};
