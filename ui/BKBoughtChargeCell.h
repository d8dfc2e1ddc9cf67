#pragma once

#include "platform/view/TableViewCell.h"
#include "ui/VXDateRecord.h"

#include <cstdint>
#include <memory>
#include <string>

class VXDatePickerView;
class VXDatePickerViewDelegate;

// The row in which the user picks a day: a date picker centred in a cell as wide as the screen. The
// prototype puts the picker into the cell and links it here; the cell holds it weakly (its content view
// owns it).
//
// A picker goes back to today whenever its calendar, mode or font changes, so the screen sets them
// through configureDatePicker, which does so only the first time for a cell: a table reload then
// finds the picker on the day it shows.
class BKBoughtChargeCell : public platform::TableViewCell {
public:
    static inline const std::string kReuseIdentifier = "boughtChargeCell";
    static constexpr double kRowHeight = 176;

    explicit BKBoughtChargeCell(platform::TableViewCellStyle style = platform::TableViewCellStyle::Default,
                                std::string reuseIdentifier = {});
    std::string className() const override { return "BKBoughtChargeCell"; }

    // The "boughtChargeCell" prototype, as wide as the screen and kRowHeight high, without selection
    // highlight: a picker as the storyboard makes it (Persian date wheels in the language font at the
    // settings' size, showing today), centred horizontally and vertically.
    static std::shared_ptr<BKBoughtChargeCell> makePrototype();

    std::shared_ptr<VXDatePickerView> datePickerView() const { return datePickerView_.lock(); }
    void setDatePickerView(const std::shared_ptr<VXDatePickerView>& picker) { datePickerView_ = picker; }

    // The first time for this cell: Persian date wheels, the language font at the settings' size,
    // `delegate` told of every turn. Every time: the picker's tag. Answers the day the picker shows
    // (today for a new picker); the zero record when the cell has no picker.
    VXDateRecord configureDatePicker(std::int64_t tag,
                                     const std::shared_ptr<VXDatePickerViewDelegate>& delegate);

protected:
    // Lays `cell` out as the prototype does, whatever its kind and reuse identifier.
    static void layOutPrototype(BKBoughtChargeCell& cell);

private:
    std::weak_ptr<VXDatePickerView> datePickerView_;
    bool pickerConfigured_ = false;
};
