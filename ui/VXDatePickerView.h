#pragma once

#include "platform/view/Font.h"
#include "platform/view/PickerView.h"
#include "platform/view/PickerViewDataSource.h"
#include "platform/view/PickerViewDelegate.h"
#include "platform/view/View.h"
#include "ui/VXDatePickerViewDelegate.h"
#include "ui/VXDateRecord.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// Spinning wheels on which the user picks a date in the Persian, Gregorian or Hijri calendar, a
// time of day, or both. The view owns one platform picker, is its data source and delegate, and
// keeps the current choice as a VXDateRecord in its own calendar. After every change it reports
// the record and the same moment as a platform date to its delegate (held weakly).
//
// The wheels offer the hundred years before the current one and the ninety-nine after it, the
// twelve month names and the days of the chosen month. Every rebuild (new type, mode, font name or
// font size) sets the choice back to today and turns the wheels to it. Main thread only.
class VXDatePickerView : public platform::View,
                         public platform::PickerViewDataSource,
                         public platform::PickerViewDelegate {
public:
    // Calendars (`type`).
    static constexpr std::int32_t kTypePersian = 0;
    static constexpr std::int32_t kTypeGregorian = 1;
    static constexpr std::int32_t kTypeIslamic = 2;
    // Wheels (`mode`); any value other than date or date-and-time shows the time wheels alone.
    static constexpr std::int32_t kModeDate = 0;
    static constexpr std::int32_t kModeTime = 1;
    static constexpr std::int32_t kModeDateAndTime = 2;

    // Picks the storyboard's presentation: the settings' font size and the language font.
    struct FromStoryboard {};

    // Made through View::make (or the makers below), which builds the wheels and the lists.
    explicit VXDatePickerView(platform::Rect frame, std::int32_t type = kTypePersian,
                              std::int32_t mode = kModeDate);
    VXDatePickerView(platform::Rect frame, FromStoryboard);
    std::string className() const override { return "VXDatePickerView"; }

    // Persian date wheels; the rows use the platform's default font until a font name and a
    // positive font size are given.
    static std::shared_ptr<VXDatePickerView> initWithFrame(platform::Rect frame);
    static std::shared_ptr<VXDatePickerView>
    initWithFrameAndPickerTypeAndPickerMode(platform::Rect frame, std::int32_t type, std::int32_t mode);
    // As a holder cell's storyboard makes it: Persian date wheels in "Helvetica" when `Language` is
    // 1 and "BHoma" otherwise, at the `FontSize` setting.
    static std::shared_ptr<VXDatePickerView> initWithCoder(platform::Rect frame);

    // Both setters store the value and rebuild when it changed; both report, changed or not.
    std::int32_t type() const { return type_; }
    void setType(std::int32_t type);
    std::int32_t mode() const { return mode_; }
    void setMode(std::int32_t mode);

    // The choice in the calendar of `type`. Its hour and minutes are those of the last rebuild;
    // the time wheels feed only the platform date. Setting it neither turns the wheels nor reports.
    const VXDateRecord& selectedDate() const { return selectedDate_; }
    const VXDateRecord& getDate() const { return selectedDate_; }
    void setSelectedDate(const VXDateRecord& date) { selectedDate_ = date; }

    std::shared_ptr<VXDatePickerViewDelegate> delegate() const { return delegate_.lock(); }
    void setDelegate(const std::shared_ptr<VXDatePickerViewDelegate>& delegate) { delegate_ = delegate; }

    // A changed name or size rebuilds (the choice goes back to today) without a report. Empty: no
    // name given.
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name);
    std::int64_t fontSize() const { return fontSize_; }
    void setFontSize(std::int64_t size);

    // The wheels themselves, owned by this view.
    const std::shared_ptr<platform::PickerView>& pickerView() const { return pickerView_; }

    // --- Steps, also run by construction and the setters ---------------------------------------
    // Makes the wheel view over the whole view (replacing an earlier one) and links it to this view.
    void initPicker();
    // Fills the year, month and day lists for today in the picker's calendar, makes today the
    // choice and turns the wheels to it. An unknown type leaves the lists empty and the choice as
    // it was.
    void initYearArray();
    // Fills the day list with the days of month row `monthRow` (0 to 11) in the year on the year
    // wheel; any other row gives no days.
    void reloadDayesData(int monthRow);
    // Reads the wheels into the choice and tells the delegate.
    void selectDate();

    // --- The wheel view's data source and delegate ---------------------------------------------
    int numberOfComponentsInPickerView(platform::PickerView& picker) override;
    int pickerViewNumberOfRowsInComponent(platform::PickerView& picker, int component) override;
    std::optional<double> pickerViewWidthForComponent(platform::PickerView& picker, int component) override;
    std::shared_ptr<platform::View>
    pickerViewViewForRowForComponentReusingView(platform::PickerView& picker, int row, int component,
                                                std::shared_ptr<platform::View> view) override;
    std::optional<std::string> pickerViewTitleForRowForComponent(platform::PickerView& picker, int row,
                                                                 int component) override;
    void pickerViewDidSelectRowInComponent(platform::PickerView& picker, int row, int component) override;

protected:
    void didMake() override;

private:
    bool isKnownType() const {
        return type_ == kTypePersian || type_ == kTypeGregorian || type_ == kTypeIslamic;
    }
    bool showsDateWheels() const { return mode_ == kModeDate || mode_ == kModeDateAndTime; }
    int hourWheel() const { return mode_ == kModeDateAndTime ? 3 : 0; }
    int minuteWheel() const { return mode_ == kModeDateAndTime ? 4 : 1; }
    // The texts of the rows; "" for a row that has no entry.
    std::string rowText(int row, int component) const;
    std::string yearText(int row) const;
    // The font of the rows' texts: the one set, else the platform's.
    platform::Font rowFont() const;
    std::string monthText(int row) const;
    std::string dayText(int row) const;
    void fillDays(int count);
    // Reads the date wheels into the choice; a wheel without a selected entry changes nothing.
    void readDateWheels();
    // The choice and the time wheels as a platform date, or the current moment for an unknown type.
    platform::Date chosenMoment() const;

    std::int32_t type_;
    std::int32_t mode_;
    VXDateRecord selectedDate_;
    std::weak_ptr<VXDatePickerViewDelegate> delegate_;
    std::string fontName_;
    std::int64_t fontSize_ = 0;

    std::shared_ptr<platform::PickerView> pickerView_;
    std::vector<std::int32_t> yearsArray_;
    std::vector<std::string> monthsArray_;
    std::vector<std::int32_t> daysArray_;
};
