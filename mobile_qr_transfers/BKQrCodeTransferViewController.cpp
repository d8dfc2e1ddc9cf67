/*
 * Runs the QR request form as a four-section table whose typed values live in the controller, not
 * in the cells. Cells are built through fieldRowAt, which maps a row to its field, and fields_
 * records which text field now shows each value, so typing is copied back through valueOf. The
 * picker sets srcType_ and the switch cell is held weakly in uiswitch_. Tapping the generate row
 * runs failedChecks, and only when every check passes does createQRForString draw requestText as a
 * new code panel.
 */
#include "mobile_qr_transfers/BKQrCodeTransferViewController.h"

#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "mobile_qr_transfers/BKChoiceRowCells.h"
#include "platform/foundation/Text.h"
#include "platform/media/QRCodeImage.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/PickerView.h"
#include "platform/view/Switch.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKCaptionRowLayout.h"
#include "ui/BKFormTable.h"
#include "ui/BKPickerCell.h"
#include "ui/BKSettingCell.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

constexpr std::string_view kSourceCell = "sourceCell";
constexpr std::string_view kTransferCell = "transferCell";
constexpr std::string_view kSendSMSCell = "sendSMSCell";
constexpr std::string_view kGenerateCell = "defaultCell";

// The picker row needs 100 points. Both heights are also handed to the cell registrations, while
// tableViewHeightForRowAtIndexPath gives every other row BKCaptionRowLeastHeight.
constexpr double kDestinationRowHeight = 100;
constexpr double kRowHeight = 44;

// The destination kinds as the picker names them, in every language.
constexpr std::array<std::string_view, 3> kSourceTypeTitles = {"خساب", "کارت", "شبا"};

constexpr std::string_view kDestinationCaptionKey = "درخواست انتقال وجه به";
constexpr std::string_view kMobileCaptionKey = "شماره موبایل";
constexpr std::string_view kGenerateTitleKey = "تولید بار کد دو بعدی";
constexpr std::string_view kHeaderKey = "کارت حساب و  یا شبا را برای انتقال وجه انتخاب کنید";
constexpr std::string_view kExplanationKey = "APPLICATION_UI_QRREQUEST_EXPLANATION";

// The panel's explanation: inset from its corner, up to ten lines.
constexpr double kExplanationInset = 10;
constexpr double kExplanationHeight = 90;
constexpr int kExplanationLines = 10;

// Returns true for the empty string, so empty optional values pass and failedChecks catches an
// empty number separately. For example "0912" passes, while "12a" or "1,2" fails.
bool isAsciiDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

// A caption-and-field row and the value it types into. The number and the payment identifier share
// tag 1, so a field's row is found by the field itself, never by its tag.
struct BKQrCodeTransferViewController::FieldRow {
    // Section and row locate the cell, field chooses the stored string through valueOf, and tag
    // and keyboard are passed on to the text field.
    int section;
    int row;
    Field field;
    std::string_view captionKey;
    std::string_view placeholderKey;
    std::int64_t tag;
    platform::KeyboardType keyboard;
};

namespace {
constexpr auto kDigitPad = platform::KeyboardType::ASCIICapableNumberPad;
} // namespace

const BKQrCodeTransferViewController::FieldRow*
BKQrCodeTransferViewController::fieldRowAt(platform::IndexPath indexPath) {
    // Four text rows. Any index path not listed here (the picker row, the switch row, the generate
    // row) yields null and is built from its section instead.
    static const FieldRow kFieldRows[] = {
        {kDestinationSection, 1, kNumberField, "یه شماره", "به شماره", 1, kDigitPad},
        {kPaymentSection, 0, kAmountField, "مبلغ", "مبلغ", 0, kDigitPad},
        {kPaymentSection, 1, kIdentityPaymentField, "شناسه پرداخت", "شناسه پرداخت", 1, kDigitPad},
        {kMobileSection, 1, kMobileField, kMobileCaptionKey, kMobileCaptionKey, 0,
         platform::KeyboardType::Default},
    };
    // A linear search over four entries. The array is static, so the returned pointer stays valid
    // for the program's life.
    for (const auto& row : kFieldRows)
        if (row.section == indexPath.section && row.row == indexPath.row)
            return &row;
    return nullptr;
}

// The default branch covers kMobileField and any other value, so every Field yields a reference to
// a live member.
std::string& BKQrCodeTransferViewController::valueOf(Field field) {
    switch (field) {
    case kNumberField:
        return number_;
    case kAmountField:
        return amount_;
    case kIdentityPaymentField:
        return identityPayment_;
    default:
        return mobileNo_;
    }
}

// --- Actions ----------------------------------------------------------------------------------------

std::string BKQrCodeTransferViewController::requestText() const {
    // An amount that is no number is left out: the checks refuse it before any code is drawn.
    const std::string amount = BKAmount::fromText(amount_).value_or(BKAmount()).digits();
    // Example: card kind 1, number "6037", amount digits "5000" and empty payment identifier and
    // configuration name give "1/6037/5000//". With the switch on, "/" and the mobile number
    // follow.
    std::string text = std::to_string(srcType_) + "/" + number_ + "/" + amount + "/" + identityPayment_ +
                       "/" + configurationName_;
    // Before the switch cell has been made, uiswitch() is empty and the mobile number is left out.
    // failedChecks follows the same rule, so it only checks a mobile number that will be sent.
    const auto onOff = uiswitch();
    if (onOff && onOff->isOn())
        text += "/" + mobileNo_;
    return text;
}

std::string BKQrCodeTransferViewController::failedChecks() const {
    // Each failure is appended rather than returned, so one alert lists them all.
    std::string failures;
    if (number_.empty())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_QRREQUEST_ENTERNUMBER"));
    const auto amount = BKAmount::fromText(amount_);
    // A parsed but empty amount gets the enter-amount text. An amount BKAmount cannot read at all
    // is nullopt here and gets the digits-only text below.
    if (amount && amount->empty())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_PLEASEENTERAMOUNT"));
    const auto onOff = uiswitch();
    const bool sendsMobile = onOff && onOff->isOn();
    // An empty number already failed above and passes isAsciiDigits here, so it gets one message,
    // not two.
    if (!isAsciiDigits(number_) || !amount || !isAsciiDigits(identityPayment_) ||
        (sendsMobile && !isAsciiDigits(mobileNo_)))
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_QRREQUEST_DIGITSONLY"));
    return failures;
}

bool BKQrCodeTransferViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKQrCodeTransferViewController::createQRForString(const std::string& text) {
    // Over the part of the table on screen, wherever it is scrolled to.
    const auto bounds = view()->bounds();
    auto panel = platform::View::make<platform::View>(bounds);
    panel->setBackgroundColor(platform::Color::white());

    auto code = platform::View::make<platform::ImageView>(platform::qrCodeImage(text, kCodeScale));
    // Example: bounds of 320 by 480 put the code's centre at (160, 290), that is horizontally
    // centred and 50 points below the middle, which keeps it clear of the explanation at the top.
    code->setCenter(platform::Point{bounds.width() / 2, bounds.height() / 2 + kCodeOffsetBelowCentre});

    // Inset 10 from the panel's corner and spanning the width less 10 on each side: 300 wide in a
    // 320-wide view, 90 high.
    auto explanation = platform::View::make<platform::Label>(platform::Rect(
        kExplanationInset, kExplanationInset, bounds.width() - 2 * kExplanationInset, kExplanationHeight));
    explanation->setNumberOfLines(kExplanationLines);
    explanation->setTextColor(platform::Color::rgb255(135, 135, 140));
    explanation->setBackgroundColor(platform::Color::clear());
    explanation->setTextAlignment(BKLanguageTextAlignment());
    explanation->setFont(BKLanguageFont());
    explanation->setText(BKLocalizedString(kExplanationKey));

    // The panel is added last, so it lies above the table and above every earlier panel.
    // codePanels_ keeps only weak pointers, so the list does not keep a panel alive.
    panel->addSubview(code);
    panel->addSubview(explanation);
    view()->addSubview(panel);
    codePanels_.push_back(panel);
}

void BKQrCodeTransferViewController::changeSwitch(platform::Switch&) {
    // Nothing to do yet: the request reads the switch when the code is made.
}

// --- Screen -----------------------------------------------------------------------------------------

void BKQrCodeTransferViewController::viewDidLoad() {
    // The base setup runs first. Then the picker, text field and switch cells are registered with
    // their heights, before the table asks for any cell.
    BKTableViewController::viewDidLoad();
    auto& table = *tableView();
    BKRegisterPickerRowCells(table, std::string(kSourceCell), kDestinationRowHeight);
    BKRegisterTextFieldCells(table, std::string(kTransferCell), kRowHeight);
    BKRegisterSwitchRowCells(table, std::string(kSendSMSCell), kRowHeight);
}

void BKQrCodeTransferViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

// --- Table ------------------------------------------------------------------------------------------

int BKQrCodeTransferViewController::numberOfSectionsInTableView(platform::TableView&) {
    // Matches the Section enum. Destination holds the picker then the number, payment holds the
    // amount then the identifier, mobile holds the switch then the number, and generate holds one
    // row.
    return 4;
}

int BKQrCodeTransferViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section == kGenerateSection ? 1 : 2;
}

std::shared_ptr<platform::TableViewCell>
BKQrCodeTransferViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) {
    // Text rows are matched first, so the section checks below only see row 0 of the destination
    // and mobile sections. The generate row falls through to the end.
    if (const FieldRow* row = fieldRowAt(indexPath))
        return fieldCell(tableView, *row);
    if (indexPath.section == kDestinationSection)
        return destinationCell(tableView);
    if (indexPath.section == kMobileSection)
        return switchCell(tableView);
    return generateCell(tableView);
}

std::shared_ptr<platform::TableViewCell>
BKQrCodeTransferViewController::fieldCell(platform::TableView& tableView, const FieldRow& row) {
    auto cell = defaultStyleCell(tableView, kTransferCell);
    auto fieldCell = std::dynamic_pointer_cast<BKTextFieldCell>(cell);
    // A cell that is not a BKTextFieldCell comes back unfilled and leaves fields_ unchanged, so
    // typing in it is never copied into a value.
    if (!fieldCell)
        return cell;
    BKFieldRow shown;
    shown.caption = BKLocalizedString(row.captionKey);
    shown.placeholder = BKLocalizedString(row.placeholderKey);
    // The text comes from the stored value, so a reused cell shows this row's value, not the one
    // it showed before.
    shown.text = valueOf(row.field);
    shown.tag = row.tag;
    shown.keyboard = row.keyboard;
    BKFillFieldRow(*fieldCell, shown,
                   std::dynamic_pointer_cast<platform::TextFieldDelegate>(shared_from_this()));
    const auto field = fieldCell->textValue();
    // The reused field no longer stands for the row it showed before.
    for (auto& held : fields_)
        if (held.lock() == field)
            held.reset();
    // Example: when the number row's field is reused for the mobile row, its kNumberField slot is
    // cleared first and kMobileField then takes it, so later typing reaches mobileNo_ alone.
    fields_[row.field] = field;
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKQrCodeTransferViewController::destinationCell(platform::TableView& tableView) {
    auto cell = defaultStyleCell(tableView, kSourceCell);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto pickerCell = std::dynamic_pointer_cast<BKPickerCell>(cell);
    if (!pickerCell)
        return cell;
    if (auto caption = pickerCell->customTextLabel()) {
        caption->setTag(0);
        caption->setText(BKLocalizedString(kDestinationCaptionKey));
    }
    if (auto picker = pickerCell->listPicker()) {
        auto self = shared_from_this();
        // The data source and delegate are this controller, reached through shared_from_this, so
        // the controller must be owned by a shared_ptr before any cell is built.
        picker->setDataSource(std::dynamic_pointer_cast<platform::PickerViewDataSource>(self));
        picker->setDelegate(std::dynamic_pointer_cast<platform::PickerViewDelegate>(self));
        // Selects the stored kind without animation, so a remade picker cell shows the saved
        // choice rather than the first row.
        picker->selectRowInComponent(static_cast<int>(srcType_), 0, false);
    }
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKQrCodeTransferViewController::switchCell(platform::TableView& tableView) {
    auto cell = defaultStyleCell(tableView, kSendSMSCell);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    auto settingCell = std::dynamic_pointer_cast<BKSettingCell>(cell);
    if (!settingCell)
        return cell;
    if (auto caption = settingCell->customLabel()) {
        caption->setTag(0);
        caption->setTextColor(BKThemeTextColor());
        caption->setText(BKLocalizedString(kMobileCaptionKey));
    }
    auto onOff = settingCell->switchOnOff();
    if (!onOff)
        return cell;
    // A cell made anew keeps what the customer chose.
    if (const auto earlier = uiswitch(); earlier && earlier != onOff)
        onOff->setOn(earlier->isOn());
    // Clears any targets a reused switch still carries, so one change calls changeSwitch once.
    onOff->removeAllTargets();
    // The closure holds the screen weakly, so the switch does not keep the screen alive, and a
    // change that arrives after the screen is gone does nothing.
    onOff->addTarget(
        [self = std::weak_ptr<BKQrCodeTransferViewController>(
             std::static_pointer_cast<BKQrCodeTransferViewController>(shared_from_this()))](
            platform::Control& sender) {
            if (auto screen = self.lock())
                screen->changeSwitch(static_cast<platform::Switch&>(sender));
        },
        platform::ControlEventValueChanged);
    // Held weakly. requestText and failedChecks read this switch's state when the code is made.
    uiswitch_ = onOff;
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKQrCodeTransferViewController::generateCell(platform::TableView& tableView) {
    auto cell = defaultStyleCell(tableView, kGenerateCell);
    BKStyleSendRow(*cell, BKLocalizedString(kGenerateTitleKey));
    return cell;
}

std::optional<double>
BKQrCodeTransferViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                 platform::IndexPath indexPath) {
    // Only the picker row is taller. Every other row, the generate row included, uses the
    // caption-row minimum.
    return indexPath.section == kDestinationSection && indexPath.row == 0 ? kDestinationRowHeight
                                                                          : BKCaptionRowLeastHeight();
}

std::optional<double> BKQrCodeTransferViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                        int section) {
    // The height and the header view are both derived from the view's width and the same text, so
    // the caption fits. Every other section gets a zero-height header.
    return section == kDestinationSection
               ? BKFormSectionHeaderHeight(view()->bounds().width(), BKLocalizedString(kHeaderKey))
               : 0;
}

std::shared_ptr<platform::View>
BKQrCodeTransferViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    // Null matches the zero height given to every other section.
    if (section != kDestinationSection)
        return nullptr;
    return BKFormSectionHeaderView(view()->bounds().width(), BKLocalizedString(kHeaderKey));
}

void BKQrCodeTransferViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                      platform::IndexPath indexPath) {
    if (indexPath.section != kGenerateSection || indexPath.row != 0)
        return;
    // The row is deselected at once, whether or not the checks pass.
    tableView.deselectRowAtIndexPath(indexPath, true);
    // On failure only the alert appears. On success a new panel lies over any earlier ones.
    if (checkFiled())
        createQRForString(requestText());
}

// --- Picker -----------------------------------------------------------------------------------------

int BKQrCodeTransferViewController::numberOfComponentsInPickerView(platform::PickerView&) {
    return 1;
}

int BKQrCodeTransferViewController::pickerViewNumberOfRowsInComponent(platform::PickerView&, int) {
    // One row per SourceType, in enum order, so a row index is the kind stored in srcType_.
    return static_cast<int>(kSourceTypeTitles.size());
}

std::optional<std::string>
BKQrCodeTransferViewController::pickerViewTitleForRowForComponent(platform::PickerView&, int row, int) {
    // An index outside the three kinds gets no title.
    if (row < 0 || row >= static_cast<int>(kSourceTypeTitles.size()))
        return std::nullopt;
    return std::string(kSourceTypeTitles[static_cast<std::size_t>(row)]);
}

void BKQrCodeTransferViewController::pickerViewDidSelectRowInComponent(platform::PickerView&, int row, int) {
    // Out-of-range rows are ignored, so srcType_ always stays one of the three kinds.
    if (row >= 0 && row < static_cast<int>(kSourceTypeTitles.size()))
        srcType_ = row;
}

// --- Fields -----------------------------------------------------------------------------------------

bool BKQrCodeTransferViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

bool BKQrCodeTransferViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The row is found by the field's identity among fields_. A field held in no slot changes only
    // on screen.
    for (int row = 0; row < kFieldCount; ++row) {
        if (fields_[row].lock().get() == &field) {
            // The stored value is rebuilt from the field's current text with the range replaced by
            // platform::utf16ReplacingRange, so it equals what the field shows once this returns
            // true.
            valueOf(static_cast<Field>(row)) =
                platform::utf16ReplacingRange(field.text(), location, length, replacement);
            break;
        }
    }
    return true;
}

// --- Account picker ---------------------------------------------------------------------------------

void BKQrCodeTransferViewController::accountManagementViewControllerDidSelectedAccount(
    BKAccountListScreen&, std::shared_ptr<::Account> account) {
    // A null account is ignored and any earlier choice is kept.
    if (!account)
        return;
    selectedAccount_ = std::move(account);
    // Row 0 of the destination section is the picker row. The name, with the account number in
    // parentheses, is written only when the table hands back a cell for that row.
    auto cell = tableView()->cellForRowAtIndexPath({kDestinationSection, 0});
    if (cell && cell->textLabel())
        cell->textLabel()->setText(BKLocalizedString(selectedAccount_->name()) + " (" +
                                   selectedAccount_->accountnumber() + ")");
}
