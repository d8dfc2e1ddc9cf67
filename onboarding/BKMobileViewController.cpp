/*
 * Shows a screen where the customer types a mobile number behind a country-code field and taps
 * Next, either to register for the first time or to change the number. A two-section table holds
 * the custom number row built by makeMobileCell, then the Next row. The field delegate methods
 * keep countryCode_ and mobileNumber_ in step with each accepted keystroke, so the fields' text is
 * never read back. Tapping Next checks the number and the network, then either stores the full
 * number and sends the register command, or sends "cm1". The services' callbacks push the
 * verification screen on success or show an alert.
 */
#include "onboarding/BKMobileViewController.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKSettings.h"
#include "core/BKStoreContext.h"
#include "core/BKStoreFailureKey.h"
#include "core/BKUtility.h"
#include "onboarding/BKCountryCode.h"
#include "onboarding/BKLoginFeedback.h"
#include "onboarding/BKMobileChangeStepOneService.h"
#include "onboarding/BKRegisterService.h"
#include "onboarding/BKVerifyViewController.h"
#include "platform/foundation/Error.h"
#include "platform/foundation/Text.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKDigitFields.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <string>

namespace {

// The number row is registered with its own factory in viewDidLoad; the Next row is dequeued
// through defaultStyleCell with the second identifier.
constexpr std::string_view kMobileCellIdentifier = "mobileTextCell";
constexpr std::string_view kMobileNextCellIdentifier = "Cell";

// The header band is 70 high, and its caption takes a 45-high band inside it through
// BKBandCaptionFrame.
constexpr double kMobileHeaderHeight = 70;
constexpr double kMobileHeaderLabelHeight = 45;
// The note under the number takes two lines in a large font; it ends well above the Next button.
constexpr double kFooterHeight = 60;
// The footer label starts 5 down, is 45 high and is inset 10 on each side: on a table 320 wide it
// spans 300.
constexpr double kFooterLabelTop = 5;
constexpr double kFooterLabelHeight = 45;
constexpr double kFooterLabelInset = 10;
// This is only a lower bound on the code field's width; a wider measured code wins in
// makeMobileCell.
constexpr double kCountryCodeFieldWidth = 50;
// The longest country code a customer may choose, with its plus: the code field holds it whole at the
// chosen size, and some room beside it.
constexpr std::string_view kWidestCountryCode = "+998";
constexpr double kCountryCodeRoom = 8;
// This is the field height on a phone; a tablet uses one and a half times it, 60.
constexpr double kFieldHeight = 40;
constexpr double kFieldGap = 4;
// A number that does not begin with "0" has exactly this many characters; one typed with its
// leading "0" has one more.
constexpr std::size_t kNationalNumberLength = 10;
// The words of a registration whose number the device could not keep, by the cause.
constexpr BKStoreFailureKeys kRegistrationNumberNotStoredKeys = {"REGISTRATION_NUMBER_NOT_STORED",
                                                                 "REGISTRATION_NUMBER_NOT_STORED_BUSY",
                                                                 "REGISTRATION_NUMBER_NOT_STORED_OTHER"};

// Builds a centred, multi-line caption in the theme's text colour and language font, showing the
// localised text of key. The font shrinks to fit the width rather than cutting the text.
std::shared_ptr<platform::Label> mobileCaption(platform::Rect frame, const std::string& key) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setNumberOfLines(0);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setFont(BKLanguageFont());
    label->setText(BKLocalizedString(key));
    return label;
}

// The number row: the caption on the reading side and, beside it, the country-code field in front of
// the number field (a number reads left to right in both languages). On a tablet the row is twice as
// high and each field one and a half times.
std::shared_ptr<BKTextFieldCell> makeMobileCell(double width) {
    // The cell supplies the caption and number field; the code field is added below.
    auto cell = BKMakeTextFieldCell(std::string(kMobileCellIdentifier), width);
    // The row places its three views itself, below.
    cell->setCaptionRowLayout(std::nullopt);
    auto number = cell->textValue();
    auto caption = cell->customTextLabel();
    // On a tablet, for example, the row is 2 * kBKFormRowHeight high and each field 60, so both
    // sit at top = (row height − 60) / 2.
    const double rowHeight = platform::isTablet() ? 2 * kBKFormRowHeight : kBKFormRowHeight;
    const double fieldHeight = platform::isTablet() ? 1.5 * kFieldHeight : kFieldHeight;
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    // The content takes the row's height now, before the fields are placed in it: resized later, it would
    // move the number field, which keeps its margins, away from the code field beside it.
    cell->contentView()->setFrame(cell->bounds());
    const auto captionFrame = caption->frame();
    // The caption keeps its x and width but spans the row's full height.
    caption->setFrame(platform::Rect(captionFrame.origin.x, 0, captionFrame.width(), rowHeight));
    // The number field's frame as the cell made it is the area both fields share: the code takes
    // its left part and the number the rest.
    const auto area = number->frame();
    const double top = (rowHeight - fieldHeight) / 2;
    // Narrower than its code, the field would push the code out of its line at the largest sizes.
    const double codeWidth = std::max(
        kCountryCodeFieldWidth,
        platform::TextMetrics::shared().measure(std::string(kWidestCountryCode), number->font(), 0, 1).width +
            kCountryCodeRoom);
    // Worked width: if "+998" measures 38, then 38 + 8 = 46 is under 50, so the field is 50 wide;
    // if it measures 45, the field is 53.
    auto countryCode =
        platform::View::make<platform::TextField>(platform::Rect(area.origin.x, top, codeWidth, fieldHeight));
    // The code field keeps its text when editing begins, so the plus and code stay while the
    // customer edits them.
    countryCode->setClearsOnBeginEditing(false);
    countryCode->setFont(number->font());
    countryCode->setTextAlignment(platform::TextAlignment::Left);
    // The number field begins after the code and the gap, and loses that much width. With an area
    // 200 wide and a code 50 wide, it starts 54 in and is 146 wide.
    const double numberX = area.origin.x + codeWidth + kFieldGap;
    number->setFrame(platform::Rect(numberX, top, area.width() - codeWidth - kFieldGap, fieldHeight));
    cell->contentView()->addSubview(countryCode);
    // Stored as the cell's second text value, the code field can be found again by fieldOfFirstRow
    // and tableViewCellForRowAtIndexPath.
    cell->setTextValue2(countryCode);
    return cell;
}

} // namespace

std::shared_ptr<platform::TextField> BKMobileViewController::numberField() const {
    return fieldOfFirstRow(false);
}

std::shared_ptr<platform::TextField> BKMobileViewController::countryCodeField() const {
    return fieldOfFirstRow(true);
}

// Both fields live in the cell at section 0, row 0; with no table, or no such cell of this type,
// the result is null.
std::shared_ptr<platform::TextField> BKMobileViewController::fieldOfFirstRow(bool countryCode) const {
    auto table = const_cast<BKMobileViewController*>(this)->tableView();
    auto cell =
        table ? std::dynamic_pointer_cast<BKTextFieldCell>(table->cellForRowAtIndexPath({0, 0})) : nullptr;
    if (!cell)
        return nullptr;
    return countryCode ? cell->textValue2() : cell->textValue();
}

void BKMobileViewController::viewDidLoad() {
    setIsHideMenu(true);
    BKTableViewController::viewDidLoad();
    // The code is kept without its plus; tableViewCellForRowAtIndexPath adds the plus for display,
    // and sendData puts the code in front of the number.
    countryCode_ = "98";
    auto table = tableView();
    table->setScrollEnabled(false);
    table->setSeparatorColor(platform::Color::clear());
    const double width = table->bounds().width();
    // The factory captures the table's width at load time, so every number row is built for that
    // width.
    table->registerCellFactory(std::string(kMobileCellIdentifier), [width] { return makeMobileCell(width); });
    closeKeyboardOnTableTap();
}

void BKMobileViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    // With no user code yet, the title reads as continuing the initial settings; otherwise the
    // title is left as it is.
    if (BKUtility::sharedUtility().Code().empty())
        setTitle(BKLocalizedString("BKInitialSettingsContinue_Title"));
}

void BKMobileViewController::viewDidAppear(bool animated) {
    BKTableViewController::viewDidAppear(animated);
    // Focus goes to the number field only once the view is on screen; if the row's cell cannot be
    // found, nothing is focused.
    if (auto field = numberField())
        field->becomeFirstResponder();
}

// --- Table ---------------------------------------------------------------------------------------

int BKMobileViewController::numberOfSectionsInTableView(platform::TableView&) {
    // Section 0 holds the number row and section 1 the Next row.
    return 2;
}

int BKMobileViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section == 0 || section == 1 ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKMobileViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                       platform::IndexPath indexPath) {
    // Every section other than 0 gets the Next row; its tap is handled in
    // tableViewDidSelectRowAtIndexPath.
    if (indexPath.section != 0) {
        auto cell = defaultStyleCell(tableView, kMobileNextCellIdentifier);
        BKStyleSendRow(*cell, BKLocalizedString("APPLICATION_UI_NEXTSTEP"));
        return cell;
    }
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(kMobileCellIdentifier)));
    // A dequeued cell that is not a BKTextFieldCell gives no cell.
    if (!cell)
        return nullptr;
    // Both fields get this same delegate and are told apart later by the tags set below.
    const auto self = std::dynamic_pointer_cast<platform::TextFieldDelegate>(sharedFrame());
    if (auto caption = cell->customTextLabel())
        caption->setText(BKLocalizedString("APPLICATION_UI_MOBILENUMBER"));
    if (auto number = cell->textValue()) {
        // The shared edit callback uses this tag to tell the number field from the code field.
        number->setTag(kNumberFieldTag);
        number->setPlaceholder(BKLocalizedString("APPLICATION_UI_MOBILENUMBER"));
        number->setTextAlignment(platform::TextAlignment::Left);
        number->setKeyboardType(BKNumericKeyboardType());
        BKReadDigitsAsASCII(*number);
        number->setDelegate(self);
    }
    if (auto code = cell->textValue2()) {
        code->setTag(kCountryCodeFieldTag);
        // The field shows the stored code with its plus; on each edit, BKCountryCodeOfFieldText
        // reads the code back from text of that form.
        code->setText("+" + countryCode_);
        code->setKeyboardType(platform::KeyboardType::ASCIICapableNumberPad);
        BKReadDigitsAsASCII(*code);
        code->setDelegate(self);
    }
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    // The row keeps its own light grey whatever her background: its fields take her text colour as it
    // reads on that grey.
    const auto rowColor = platform::Color::rgb255(239, 239, 244);
    cell->setBackgroundColor(rowColor);
    if (auto caption = cell->customTextLabel())
        caption->setTextColor(BKThemeTextColorOn(rowColor));
    // A field the cell lacks is skipped.
    for (const auto& field : {cell->textValue(), cell->textValue2()}) {
        if (!field)
            continue;
        field->setTextColor(BKThemeTextColorOn(rowColor));
        field->setPlaceholderColor(BKThemeTextColorOn(rowColor));
    }
    return cell;
}

std::optional<double>
BKMobileViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                         platform::IndexPath indexPath) {
    // This must match the height makeMobileCell built the row with; otherwise the fields, placed
    // for that height, would not sit centred in the row.
    if (indexPath.section == 0)
        return platform::isTablet() ? 2 * kBKFormRowHeight : kBKFormRowHeight;
    // Rows other than the number row take the table's default height.
    return std::nullopt;
}

std::optional<double> BKMobileViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                int section) {
    // Only the number section has a header band; the other section gets none.
    return section == 0 ? kMobileHeaderHeight : 0;
}

std::optional<double> BKMobileViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                int section) {
    // Only the number section has a footer, which holds the note about the verification code.
    return section == 0 ? kFooterHeight : 0;
}

std::shared_ptr<platform::View>
BKMobileViewController::tableViewViewForHeaderInSection(platform::TableView& tableView, int section) {
    if (section != 0)
        return nullptr;
    const double width = tableView.bounds().width();
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kMobileHeaderHeight));
    header->addSubview(mobileCaption(BKBandCaptionFrame(width, 0, kMobileHeaderLabelHeight),
                                     "APPLICATION_UI_ENTERNONEZEROMOBILENUMBER"));
    return header;
}

std::shared_ptr<platform::View>
BKMobileViewController::tableViewViewForFooterInSection(platform::TableView& tableView, int section) {
    if (section != 0)
        return nullptr;
    const double width = tableView.bounds().width();
    auto footer = platform::View::make<platform::View>(platform::Rect(0, 0, width, kFooterHeight));
    footer->addSubview(mobileCaption(
        platform::Rect(kFooterLabelInset, kFooterLabelTop, width - 2 * kFooterLabelInset, kFooterLabelHeight),
        "APPLICATION_UI_WILLSENDVERIFICATIONCODE"));
    return footer;
}

void BKMobileViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                              platform::IndexPath indexPath) {
    // Only the Next row acts; a tap on the number row does nothing here.
    if (indexPath.section != 1)
        return;
    // An empty result means the number passed; any other result is the localised reason shown in
    // the alert.
    const auto failure = failedNumberCheck();
    if (!failure.empty()) {
        showPlainAlert("APPLICATION_UI_ATTENTION1", failure, "APPLICATION_UI_OK");
        tableView.deselectRowAtIndexPath(indexPath, true);
        return;
    }
    // When the network is unreachable, only the row is deselected; this method shows no alert of
    // its own.
    if (!BKLoginNetworkIsReachable()) {
        tableView.deselectRowAtIndexPath(indexPath, true);
        return;
    }
    // The Next row stays selected while the request is sent; only a registration that fails before
    // sending deselects it, in sendData.
    sendData();
}

std::string BKMobileViewController::failedNumberCheck() const {
    // An empty number is one the customer typed and then deleted entirely; a number never set
    // (nullopt) falls through to the length check instead.
    if (mobileNumber_ && mobileNumber_->empty())
        return BKLocalizedString("APPLICATION_UI_ENTERNONEZEROMOBILENUMBER");
    // Nothing accepted yet fails the length check, as does a number that still begins with "0".
    const std::string number = mobileNumber_.value_or(std::string());
    // For example, "0123456789" has a leading zero, so 11 characters are expected and its 10 fail
    // the check; "1234567890" passes with 10.
    const bool leadingZero = !number.empty() && number.front() == '0';
    const std::size_t expected = leadingZero ? kNationalNumberLength + 1 : kNationalNumberLength;
    if (!mobileNumber_ || platform::utf16Length(number) != expected)
        return BKLocalizedString("APPLICATION_UI_ENTERTRUEMOBILENUMBER");
    // A number of the right length still goes through BKScreeningRefusal, and its text is the
    // result; an empty text lets the number through.
    return BKScreeningRefusal(number);
}

void BKMobileViewController::sendData() {
    // Editing ends before the request is made, so no field is still being edited when an alert or
    // the next screen appears.
    view()->endEditing(true);
    // The full number is the code without its plus followed by the national number: "98" and
    // "1234567890" give "981234567890".
    const std::string fullNumber = countryCode_ + mobileNumber_.value_or(std::string());
    // Every type other than registration is treated as a change of number.
    if (mobileType_ != kMobileTypeRegistration) {
        sendChange(fullNumber);
        return;
    }
    // Only a registration can fail before sending. Its alert has already been shown, and the Next
    // row is deselected so it can be tapped again.
    if (!sendRegistration(fullNumber)) {
        if (auto table = tableView())
            table->deselectRowAtIndexPath({1, 0}, true);
    }
}

bool BKMobileViewController::sendRegistration(const std::string& fullNumber) {
    // Stored before the server answers, and only in the file: every request of the first run carries it,
    // and the user code the bank gives at the end must find it there at every later launch.
    if (BKStoreContext::shared().storeNotOpened()) {
        // Nothing is sent when the store cannot be opened, because the number could not be kept
        // for later launches.
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("REGISTRATION_STORE_NOT_OPENED"),
                       "APPLICATION_UI_OK");
        return false;
    }
    platform::Error notStored;
    // A failed store is worded by its cause: BKStoreFailureKey picks one of the three
    // REGISTRATION_NUMBER_NOT_STORED keys from the error.
    if (!BKSettings::shared().storeMobileNumber(fullNumber, &notStored)) {
        showPlainAlert("APPLICATION_UI_ATTENTION1",
                       BKLocalizedString(BKStoreFailureKey(notStored, kRegistrationNumberNotStoredKeys)),
                       "APPLICATION_UI_OK");
        return false;
    }
    // Held in a member, the service stays alive after this method returns while its reply is
    // pending; a later tap replaces it.
    registerService_ = BKRegisterService::create(BKRegisterService::kRegisterTypeRegister);
    sendCommand(*registerService_);
    return true;
}

void BKMobileViewController::sendChange(const std::string& fullNumber) {
    changeService_ = BKMobileChangeStepOneService::create();
    // The change command carries the full number with its code. The number as typed, without the
    // code, goes to sendCommand as its extra argument.
    changeService_->setMobileNumber(fullNumber);
    sendCommand(*changeService_, {mobileNumber_.value_or(std::string())});
}

// --- Fields --------------------------------------------------------------------------------------

bool BKMobileViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // Focusing either field plays the tap sound, and editing is always allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}

bool BKMobileViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The edit is applied to a copy of the field's text, with location and length counted in
    // UTF-16 units.
    const std::string newText = platform::utf16ReplacingRange(field.text(), location, length, replacement);
    if (field.tag() == kCountryCodeFieldTag) {
        // An edit whose result does not read as a country code is refused, so the field never
        // shows text that countryCode_ does not hold.
        auto code = BKCountryCodeOfFieldText(newText);
        if (!code)
            return false;
        countryCode_ = std::move(*code);
        return true;
    }
    // A field with any other tag is accepted without checks.
    if (field.tag() != kNumberFieldTag)
        return true;
    const std::size_t characters = platform::utf16Length(newText);
    // Up to ten characters are taken as they are, including a partial or empty number.
    if (characters <= kNationalNumberLength) {
        mobileNumber_ = newText;
        return true;
    }
    // Eleven characters are allowed only with a leading "0", which mobileNumber_ drops while the
    // field still shows it: typing "01234567890" stores "1234567890".
    if (characters == kNationalNumberLength + 1 && newText.front() == '0') {
        mobileNumber_ = newText.substr(1);
        return true;
    }
    // Anything longer is refused, so the number field never holds more than eleven characters.
    return false;
}

void BKMobileViewController::countryPickerDidSelectCountryWithNameCode(VXCountryPicker&, const std::string&,
                                                                       const std::string& code) {
    // A country the picker has no calling code for leaves the code as it was.
    if (!code.empty() && BKIsAcceptableCountryCode(code))
        countryCode_ = code;
}

// --- Outcomes ------------------------------------------------------------------------------------

void BKMobileViewController::registerServiceRegisterMobile(BKRegisterService&, const std::string&) {
    // A registration's verification screen gets no number, and the register reply's text is not
    // used here.
    pushVerification(BKVerifyViewController::kMobileTypeRegistration, {});
}

void BKMobileViewController::registerServiceFailedPermanent(BKRegisterService&) {
    // A locked passcode during registration ends in this alert; the screen stays where it is.
    showPlainAlert("APPLICATION_UI_ATTENTION", BKLocalizedString("password.locked.forever.inRegister"),
                   "APPLICATION_UI_OK");
}

void BKMobileViewController::mobileChangeStepOneServiceSuccessWithString(
    BKMobileChangeStepOneService& service, const std::string&) {
    // The change's verification screen gets the same full number "cm1" sent, for the next step to
    // send again.
    pushVerification(BKVerifyViewController::kMobileTypeChange, service.MobileNumber());
}

void BKMobileViewController::mobileChangeStepOneServiceWithString(BKMobileChangeStepOneService&,
                                                                  const std::string& text) {
    // The reply's text goes through the string table before it is shown.
    showPlainAlert("APPLICATION_UI_ATTENTION", BKLocalizedString(text), "APPLICATION_UI_OK");
}

// Type and number are set only when the storyboard's "verifyController" is a
// BKVerifyViewController. The screen is pushed whenever it and a navigation controller both exist.
void BKMobileViewController::pushVerification(std::int32_t type, const std::string& fullNumber) {
    auto board = BKStoryboardOf(*this);
    auto screen = board ? board->instantiateViewControllerWithIdentifier("verifyController") : nullptr;
    if (auto verify = std::dynamic_pointer_cast<BKVerifyViewController>(screen)) {
        verify->setMobileType(type);
        verify->setMobileNumber(fullNumber);
    }
    auto navigation = navigationController();
    if (screen && navigation)
        navigation->pushViewController(std::move(screen), true);
}
