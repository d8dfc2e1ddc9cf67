/*
 * Shows date or time wheels in one of three calendars and turns what the user picks into both a
 * calendar record and a Gregorian platform date. The view builds one platform picker over itself
 * and answers that picker as its data source and delegate. Construction leaves everything empty;
 * didMake then builds the picker, fills the year, month and day lists for today and turns the
 * wheels to today, and this order matters because the wheels can only be turned once the picker
 * exists. A year or month change refills the day list and reloads the day wheel before reporting.
 * Type and mode setters rebuild and report, while font setters only rebuild.
 */
#include "ui/VXDatePickerView.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Date.h"
#include "platform/foundation/VersionCompare.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Font.h"
#include "platform/view/Label.h"
#include "platform/view/TextMetrics.h"
#include "ui/VXCalendar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

namespace {

// With today's year Y in the picker's calendar, the year wheel runs from Y - 100 to Y + 99, which
// is 200 rows. Row kYearsBefore (100) is therefore always today's year, and initYearArray relies
// on that when it turns the wheel.
constexpr int kYearsBefore = 100;
constexpr int kYearsAfter = 99;
constexpr int kMonths = 12;
constexpr int kHours = 24;
constexpr int kMinutes = 60;

// Localisation keys of the Persian months, in wheel order.
constexpr std::array<std::string_view, kMonths> kPersianMonthKeys = {
    "Farvardin", "Ordibehesht", "Khordad", "Tir", "Mordad", "Shahrivar",
    "Mehr",      "Aban",        "Azar",    "Dey", "Bahman", "Esfand"};
// The Gregorian and Hijri names are shown as they stand; only the Persian keys go through
// BKLocalizedString.
constexpr std::array<std::string_view, kMonths> kGregorianMonthNames = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
constexpr std::array<std::string_view, kMonths> kIslamicMonthNames = {
    "محرم", "صفر",   "ربيع الاول", "ربيع الثاني", "جمادي الاولي", "جمادي الثانيه",
    "رجب",  "شعبان", "رمضان",      "شوال",        "ذو القعده",    "ذو الحجه"};

// The thirteenth Persian entry is Esfand of a leap year. February never offers a leap day, and
// every Hijri month offers 29 days.
constexpr std::array<int, kMonths + 1> kPersianMonthLengths = {31, 31, 31, 31, 31, 31, 30,
                                                               30, 30, 30, 30, 29, 30};
constexpr std::array<int, kMonths> kGregorianMonthLengths = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kIslamicMonthLength = 29;
// Only this row can take the leap-year length kept at index 12 of the Persian table.
constexpr int kEsfandRow = 11;
// The wheels of numbers are this wide, or as wide as their widest number and this margin.
constexpr double kNumberWheelWidth = 60;
// Example: a widest year text that measures 50 points gives max(60, ceil(50 + 16)) = 66; a text of
// 40 points stays at 60.
constexpr double kNumberWheelMargin = 16;

// Tablets before system 9.2 get wider wheels with left-aligned rows.
bool isEarlyTablet() {
    // compareNumerically gives Ascending when systemVersion is below "9.2": for example "9.1"
    // gives true and "9.2" or "10.0" gives false. The check runs again on every width and row
    // query.
    const auto& device = platform::DeviceProfile::current();
    return device.userInterfaceIdiom == platform::UserInterfaceIdiom::Pad &&
           platform::compareNumerically(device.systemVersion, "9.2") == platform::ComparisonResult::Ascending;
}

// Days of month row `monthRow` in the calendar `type`; 0 for a row or type without a table.
int monthLength(std::int32_t type, int monthRow, std::int32_t year) {
    // Keeps the table lookups in range. The -1 a wheel reports when it has no selection gives 0
    // days and so an empty day list.
    if (monthRow < 0 || monthRow >= kMonths)
        return 0;
    switch (type) {
    case VXDatePickerView::kTypePersian:
        // Example: month row 11 in a Persian leap year gives 30 days; in any other year it gives
        // 29.
        if (monthRow == kEsfandRow && VXCalendar::isLeap_persian(year))
            return kPersianMonthLengths[kMonths];
        return kPersianMonthLengths[static_cast<std::size_t>(monthRow)];
    case VXDatePickerView::kTypeGregorian:
        return kGregorianMonthLengths[static_cast<std::size_t>(monthRow)];
    case VXDatePickerView::kTypeIslamic:
        return kIslamicMonthLength;
    default:
        return 0;
    }
}

// The row holding `value` on a wheel whose rows show first, first + 1, ...; -1 when none does.
int rowOf(std::int64_t value, std::int64_t first, int rows) {
    // Example: value 12 with first 1 and 12 rows gives row 11; value 0 with first 1 gives -1.
    const std::int64_t row = value - first;
    return row >= 0 && row < rows ? static_cast<int>(row) : -1;
}

} // namespace

// The font name stays empty and the size 0, so rowFont falls back to the platform font. Nothing is
// built here because shared_from_this, which initPicker needs, cannot be used inside a
// constructor.
VXDatePickerView::VXDatePickerView(platform::Rect frame, std::int32_t type, std::int32_t mode)
    : View(frame), type_(type), mode_(mode) {}

VXDatePickerView::VXDatePickerView(platform::Rect frame, FromStoryboard)
    : View(frame), type_(kTypePersian), mode_(kModeDate) {
    // The settings are read once; later changes to FontSize or Language do not reach an existing
    // picker.
    const auto& settings = BKUtility::sharedUtility();
    fontSize_ = settings.FontSize();
    fontName_ = settings.Language() == 1 ? "Helvetica" : "BHoma";
}

std::shared_ptr<VXDatePickerView> VXDatePickerView::initWithFrame(platform::Rect frame) {
    return View::make<VXDatePickerView>(frame);
}

std::shared_ptr<VXDatePickerView>
VXDatePickerView::initWithFrameAndPickerTypeAndPickerMode(platform::Rect frame, std::int32_t type,
                                                          std::int32_t mode) {
    return View::make<VXDatePickerView>(frame, type, mode);
}

std::shared_ptr<VXDatePickerView> VXDatePickerView::initWithCoder(platform::Rect frame) {
    return View::make<VXDatePickerView>(frame, FromStoryboard{});
}

// initPicker must run first, because initYearArray returns before turning the wheels when no
// picker exists, and selectDate reads the wheels it turned.
void VXDatePickerView::didMake() {
    initPicker();
    initYearArray();
    // Nobody listens yet; the report still reads the wheels into the choice.
    selectDate();
}

// --- Settings ---------------------------------------------------------------------------------------

void VXDatePickerView::setType(std::int32_t type) {
    // The comparison is made before storing, so setting the same type skips the rebuild but still
    // reports.
    const bool changed = type != type_;
    type_ = type;
    if (changed)
        initYearArray();
    selectDate();
}

void VXDatePickerView::setMode(std::int32_t mode) {
    const bool changed = mode != mode_;
    mode_ = mode;
    if (changed)
        initYearArray();
    selectDate();
}

// Rebuilding remeasures the year wheel and redraws the rows with the new font; no report follows.
void VXDatePickerView::setFontName(std::string name) {
    if (name == fontName_)
        return;
    fontName_ = std::move(name);
    initYearArray();
}

void VXDatePickerView::setFontSize(std::int64_t size) {
    if (size == fontSize_)
        return;
    fontSize_ = size;
    initYearArray();
}

// --- Steps ------------------------------------------------------------------------------------------

void VXDatePickerView::initPicker() {
    if (pickerView_)
        pickerView_->removeFromSuperview();
    const platform::Rect own = bounds();
    pickerView_ = View::make<platform::PickerView>(platform::Rect(0, 0, own.width(), own.height()));
    // The picker holds this view as both delegate and data source, which needs an owning
    // shared_ptr to already exist.
    const auto self = std::static_pointer_cast<VXDatePickerView>(shared_from_this());
    pickerView_->setPickerDelegate(self);
    pickerView_->setPickerDataSource(self);
    pickerView_->setShowsSelectionIndicator(true);
    addSubview(pickerView_);
    // The picker doubles the width measured above, and the view takes the picker's frame as its
    // own.
    if (isEarlyTablet()) {
        pickerView_->setFrame(platform::Rect(0, 0, own.width() * 2, own.height()));
        setFrame(pickerView_->frame());
    }
}

void VXDatePickerView::initYearArray() {
    // The date and time come from the main run loop's wall clock, split into Gregorian fields. The
    // hour and minute of the new choice are taken from here.
    const auto now = platform::gregorianComponents(platform::RunLoop::main().clock().wallNow());
    yearsArray_.clear();
    monthsArray_.clear();
    daysArray_.clear();

    // Stays empty for an unknown type, so all three lists stay empty and selectedDate_ is left as
    // it was.
    std::optional<VXDateRecord> today;
    switch (type_) {
    case kTypePersian:
        today = VXCalendar::GregorianToPersianWithYearAndMonthAndDay(now.year, now.month, now.day);
        for (const auto key : kPersianMonthKeys)
            monthsArray_.push_back(BKLocalizedString(key));
        break;
    case kTypeGregorian:
        today = VXDateRecord{now.year, now.month, now.day, 0, 0};
        monthsArray_.assign(kGregorianMonthNames.begin(), kGregorianMonthNames.end());
        break;
    case kTypeIslamic:
        today = VXCalendar::GregorianToIslamicWithYearAndMonthAndDay(now.year, now.month, now.day);
        monthsArray_.assign(kIslamicMonthNames.begin(), kIslamicMonthNames.end());
        break;
    default:
        break;
    }
    if (today) {
        // Example: a Persian today in year 1402 gives years 1302 to 1501, with 1402 at index 100.
        for (int offset = -kYearsBefore; offset <= kYearsAfter; ++offset)
            yearsArray_.push_back(today->year + offset);
        // The day list comes from today's month in today's year. Month is 1-based in the record
        // and 0-based as a row.
        fillDays(monthLength(type_, today->month - 1, today->year));
        // A day the list lacks (29 February, a Hijri 30th) is held as the month's last listed day,
        // so that the choice and the day wheel agree.
        const auto lastDay = static_cast<std::int32_t>(daysArray_.size());
        // Example: a Hijri today on day 30 against a 29-day list is held as day 29.
        selectedDate_ =
            VXDateRecord{today->year, today->month, std::min(today->day, lastDay), now.hour, now.minute};
    }

    if (!pickerView_)
        return;
    pickerView_->reloadAllComponents();
    if (showsDateWheels()) {
        // Row kYearsBefore rather than rowOf(selectedDate_.year), because the list was just built
        // around that year.
        pickerView_->selectRowInComponent(kYearsBefore, 0, true);
        pickerView_->selectRowInComponent(rowOf(selectedDate_.month, 1, kMonths), 1, true);
        pickerView_->selectRowInComponent(rowOf(selectedDate_.day, 1, static_cast<int>(daysArray_.size())), 2,
                                          true);
    } else {
        // The wheel shows hours 1 to 24: midnight stands on 24.
        const std::int32_t hour = selectedDate_.hour == 0 ? kHours : selectedDate_.hour;
        pickerView_->selectRowInComponent(rowOf(hour, 1, kHours), 0, true);
        // Minute rows start at 0, so the row equals the minute.
        pickerView_->selectRowInComponent(rowOf(selectedDate_.minutes, 0, kMinutes), 1, true);
    }
}

void VXDatePickerView::reloadDayesData(int monthRow) {
    // With no picker or no selected year, the year is 0. That only matters for the Persian leap
    // test on Esfand.
    std::int32_t year = 0;
    if (pickerView_)
        if (const auto* entry =
                platform::entryAtPickerRow(yearsArray_, pickerView_->selectedRowInComponent(0)))
            year = *entry;
    fillDays(monthLength(type_, monthRow, year));
}

void VXDatePickerView::fillDays(int count) {
    // A count of 0 or less leaves the list empty.
    daysArray_.clear();
    for (int day = 1; day <= count; ++day)
        daysArray_.push_back(day);
}

void VXDatePickerView::selectDate() {
    // A delegate called below may drop the last owner of this view; holding a reference here keeps
    // the view alive until both reports have run.
    const auto keepAlive = shared_from_this();
    // In time-only modes selectedDate_ is not touched; the time wheels only reach the platform
    // date.
    if (isKnownType() && showsDateWheels())
        readDateWheels();
    // The moment is worked out before either report, so both messages describe the same wheels
    // even if the first delegate call changes this view.
    const platform::Date moment = chosenMoment();
    // The weak pointer is locked once per message, so a delegate released during the first call
    // gets no second call.
    if (const auto listener = delegate_.lock())
        listener->datePickerViewDidSelectedDate(*this, selectedDate_);
    if (const auto listener = delegate_.lock())
        listener->datePickerViewDidSelectedNSDate(*this, moment);
}

void VXDatePickerView::readDateWheels() {
    if (!pickerView_)
        return;
    if (const auto* year = platform::entryAtPickerRow(yearsArray_, pickerView_->selectedRowInComponent(0)))
        selectedDate_.year = *year;
    // The month needs no list: row r is month r + 1, and a row of -1 is skipped.
    if (const int monthRow = pickerView_->selectedRowInComponent(1); monthRow >= 0)
        selectedDate_.month = monthRow + 1;
    if (const auto* day = platform::entryAtPickerRow(daysArray_, pickerView_->selectedRowInComponent(2)))
        selectedDate_.day = *day;
}

platform::Date VXDatePickerView::chosenMoment() const {
    // An unknown type has no date wheels or lists, so the current time is reported instead.
    if (!isKnownType())
        return platform::RunLoop::main().clock().wallNow();
    // The fields a mode leaves unset take their first value: the time wheels alone give that time
    // on 1 January of year 1. Always the Gregorian calendar, whatever the machine's.
    platform::DateComponents components{1, 1, 1, 0, 0, 0};
    if (showsDateWheels()) {
        VXDateRecord gregorian = selectedDate_;
        // A Gregorian choice is used as it stands; the other two calendars are converted first.
        if (type_ == kTypePersian)
            gregorian = VXCalendar::PersianToGregorianWithYearAndMonthAndDay(
                selectedDate_.year, selectedDate_.month, selectedDate_.day);
        else if (type_ == kTypeIslamic)
            gregorian = VXCalendar::IslamicToGregorianWithYearAndMonthAndDay(
                selectedDate_.year, selectedDate_.month, selectedDate_.day);
        components.year = gregorian.year;
        components.month = gregorian.month;
        components.day = gregorian.day;
    }
    if (mode_ != kModeDate && pickerView_) {
        // Hour 24 is midnight at the end of the day: the platform date rolls into the next day.
        components.hour = pickerView_->selectedRowInComponent(hourWheel()) + 1;
        // A missing selection (-1) becomes minute 0.
        components.minute = std::max(0, pickerView_->selectedRowInComponent(minuteWheel()));
    }
    return platform::dateFromGregorianComponents(components);
}

// --- Wheel view data source and delegate ----------------------------------------------------------------

int VXDatePickerView::numberOfComponentsInPickerView(platform::PickerView&) {
    // Date mode has year, month and day wheels; date-and-time adds hour and minute; any other mode
    // shows hour and minute alone.
    if (mode_ == kModeDate)
        return 3;
    if (mode_ == kModeDateAndTime)
        return 5;
    return 2;
}

int VXDatePickerView::pickerViewNumberOfRowsInComponent(platform::PickerView&, int component) {
    if (!showsDateWheels()) {
        if (component == 0)
            return kHours;
        return component == 1 ? kMinutes : 0;
    }
    switch (component) {
    case 0:
        // This is 200 rows once the lists are filled, and 0 for an unknown type.
        return static_cast<int>(yearsArray_.size());
    case 1:
        return kMonths;
    case 2:
        return static_cast<int>(daysArray_.size());
    case 3:
        return mode_ == kModeDateAndTime ? kHours : 0;
    case 4:
        return mode_ == kModeDateAndTime ? kMinutes : 0;
    default:
        return 0;
    }
}

std::optional<double> VXDatePickerView::pickerViewWidthForComponent(platform::PickerView&, int component) {
    switch (component) {
    case 0:
        // The years' wheel holds its four digits whole at the larger sizes.
        if (showsDateWheels() && !yearsArray_.empty()) {
            const auto& metrics = platform::TextMetrics::shared();
            // Only the first and last years, the two ends of the range, are measured, for example
            // 1302 and 1501.
            const double widest = std::max(
                metrics.measure(yearText(0), rowFont(), 0, 1).width,
                metrics.measure(yearText(static_cast<int>(yearsArray_.size()) - 1), rowFont(), 0, 1).width);
            return std::max(kNumberWheelWidth, std::ceil(widest + kNumberWheelMargin));
        }
        return kNumberWheelWidth;
    case 2:
        return kNumberWheelWidth;
    case 1:
        // The month-name wheel is wider, and wider again on early tablets, where the picker itself
        // is twice the view's width.
        return isEarlyTablet() ? 300.0 : 120.0;
    case 3:
    case 4:
        return 30.0;
    default:
        return 0.0;
    }
}

std::shared_ptr<platform::View> VXDatePickerView::pickerViewViewForRowForComponentReusingView(
    platform::PickerView& picker, int row, int component, std::shared_ptr<platform::View> view) {
    // A recycled row view is reused only when it is a Label; otherwise a new label is sized to the
    // wheel's row size.
    auto label = std::dynamic_pointer_cast<platform::Label>(view);
    if (!label) {
        const platform::Size size = picker.rowSizeForComponent(component);
        label = View::make<platform::Label>(platform::Rect(0, 0, size.width, size.height));
    }
    // Every property is set on each call, because a reused label still carries the settings of the
    // row it showed before.
    label->setBackgroundColor(platform::Color::clear());
    label->setTextAlignment(isEarlyTablet() ? platform::TextAlignment::Left
                                            : platform::TextAlignment::Center);
    label->setFont(rowFont());
    label->setText(rowText(row, component));
    return label;
}

std::optional<std::string> VXDatePickerView::pickerViewTitleForRowForComponent(platform::PickerView&, int row,
                                                                               int component) {
    // This path gives only text. Wheels 2 and above show row + 1 without looking at any list.
    if (component == 0)
        return yearText(row);
    if (component == 1)
        return monthText(row);
    return std::to_string(row + 1);
}

void VXDatePickerView::pickerViewDidSelectRowInComponent(platform::PickerView& picker, int, int component) {
    // Only year and month can change how many days a month has (the year matters for Persian
    // Esfand). The time wheels in date-and-time mode only report.
    if (showsDateWheels() && (component == 0 || component == 1)) {
        // The month row is read from the picker rather than taken from `row`, because a year
        // change needs the month wheel's current row too.
        reloadDayesData(picker.selectedRowInComponent(1));
        // The day wheel keeps its row when the new month has it, else stands on the last day.
        picker.reloadComponent(2);
    }
    selectDate();
}

// --- Row texts ----------------------------------------------------------------------------------------

std::string VXDatePickerView::rowText(int row, int component) const {
    // Time-only mode: the hour wheel shows 1 to 24 and the minute wheel shows 0 to 59 without
    // padding.
    if (!showsDateWheels()) {
        if (component == 0)
            return std::to_string(row + 1);
        return component == 1 ? std::to_string(row) : std::string();
    }
    switch (component) {
    case 0:
        return yearText(row);
    case 1:
        return monthText(row);
    case 2:
        return dayText(row);
    case 3:
        return std::to_string(row + 1);
    case 4:
        // Date-and-time minutes are padded to two digits: row 5 shows "05" and row 42 shows "42".
        return (row >= 0 && row < 10 ? "0" : "") + std::to_string(row);
    default:
        return {};
    }
}

platform::Font VXDatePickerView::rowFont() const {
    // A font is built only when both a name and a positive size are set; otherwise the default
    // Font{} is used.
    return !fontName_.empty() && fontSize_ > 0
               ? platform::Font::fontWithNameSize(fontName_, static_cast<double>(fontSize_))
               : platform::Font{};
}

std::string VXDatePickerView::yearText(int row) const {
    const auto* year = platform::entryAtPickerRow(yearsArray_, row);
    return year ? std::to_string(*year) : std::string();
}

std::string VXDatePickerView::monthText(int row) const {
    const auto* name = platform::entryAtPickerRow(monthsArray_, row);
    return name ? *name : std::string();
}

std::string VXDatePickerView::dayText(int row) const {
    const auto* day = platform::entryAtPickerRow(daysArray_, row);
    return day ? std::to_string(*day) : std::string();
}
