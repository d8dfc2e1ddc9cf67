/*
 * Builds the date-picker row. makePrototype creates the cell, and layOutPrototype sizes it to the
 * screen and inserts a centred, clipped picker, recording it through setDatePickerView.
 * configureDatePicker later tags the picker and, once per cell, sets its calendar, mode, font and
 * delegate.
 */
#include "ui/BKBoughtChargeCell.h"

#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "ui/BKTheme.h"
#include "ui/VXDatePickerView.h"

#include <algorithm>

namespace {

// The wheels never grow wider than a phone's screen.
constexpr double kPickerMaxWidth = 320;
// The compact wheels leave room above and below them in the row.
constexpr double kPickerHeight = 162;

} // namespace

BKBoughtChargeCell::BKBoughtChargeCell(platform::TableViewCellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

std::shared_ptr<BKBoughtChargeCell> BKBoughtChargeCell::makePrototype() {
    auto cell =
        platform::View::make<BKBoughtChargeCell>(platform::TableViewCellStyle::Default, kReuseIdentifier);
    layOutPrototype(*cell);
    return cell;
}

void BKBoughtChargeCell::layOutPrototype(BKBoughtChargeCell& cell) {
    const double width = platform::DeviceProfile::current().screenSize.width;
    cell.setFrame(platform::Rect(0, 0, width, kRowHeight));
    cell.setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const auto& content = cell.contentView();
    // The content view is sized to the cell first, so the picker's frame, given in the content's
    // coordinates, centres in the full row.
    content->setFrame(cell.bounds());
    // On a screen 375 wide, the picker is 320 wide at x 27.5. Vertically it always sits at (176 -
    // 162) / 2 = 7.
    const double pickerWidth = std::min(width, kPickerMaxWidth);
    auto picker = VXDatePickerView::initWithCoder(platform::Rect(
        (width - pickerWidth) / 2, (kRowHeight - kPickerHeight) / 2, pickerWidth, kPickerHeight));
    // The wheels show only the rows that fit the row, not the ones beyond it.
    picker->setClipsToBounds(true);
    content->addSubview(picker);
    cell.setDatePickerView(picker);
    cell.textLabel()->setTextAlignment(platform::TextAlignment::Center);
}

VXDateRecord
BKBoughtChargeCell::configureDatePicker(std::int64_t tag,
                                        const std::shared_ptr<VXDatePickerViewDelegate>& delegate) {
    const auto picker = datePickerView();
    if (!picker)
        return {};
    picker->setTag(tag);
    // The flag lives on the cell, so a reused cell skips this block and its picker keeps the day
    // it shows. The tag is set on every call.
    if (!pickerConfigured_) {
        pickerConfigured_ = true;
        picker->setType(VXDatePickerView::kTypePersian);
        picker->setMode(VXDatePickerView::kModeDate);
        picker->setFontSize(BKUtility::sharedUtility().FontSize());
        picker->setFontName(std::string(BKLanguageFontName()));
        picker->setDelegate(delegate);
    }
    return picker->selectedDate();
}
