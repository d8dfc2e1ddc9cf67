#include "settings_info/BKEditAutoCompleteViewController.h"

#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKIBAN.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKSavedEntries.h"
#include "core/BKSavedIBANForms.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"
#include "platform/media/Image.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "settings_info/BKSavedEntryTexts.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

using Self = BKEditAutoCompleteViewController;

constexpr const char* kEditAutoCompleteFieldCellIdentifier = "textFieldCell";
// The entry as stored: the same caption-and-field rows, never editable, so they do not share cells
// with the fields.
constexpr const char* kStoredCellIdentifier = "storedTextFieldCell";
constexpr std::size_t kStoredNumberRow = 2;

// The new name and the new number of one kind: the number's placeholder, longest text and, for a bank
// number, its type. An IBAN is typed as every IBAN row takes it: shown as printed, "IR" and groups of
// four, its value the 24 digits after "IR" however it was typed or pasted.
constexpr std::array<BKFormRow, 2> newValueRows(std::string_view namePlaceholder,
                                                std::string_view numberPlaceholder, std::size_t maximumLength,
                                                BKFormNumber number = BKFormNumber::None) {
    return {{
        {Self::kNewValuesSection, 0, "APPLICATION_UI_AUTOCOMP_NEW_NAME", namePlaceholder, Self::kNewNameTag,
         false, false, 0, '\0', BKFormNumber::None, true},
        {Self::kNewValuesSection, 1, "APPLICATION_UI_AUTOCOMP_NEW_NUMBER", numberPlaceholder,
         Self::kNewNumberTag, true, false, maximumLength, number == BKFormNumber::IBAN ? ' ' : '\0', number},
    }};
}

constexpr auto kCardRows = newValueRows("APPLICATION_UI_CARDNAME", "APPLICATION_UI_CARDNUMBER",
                                        BKCardNumber::kLength, BKFormNumber::Card);
constexpr auto kAccountRows = newValueRows("APPLICATION_UI_ACCOUNTNAME", "APPLICATION_UI_ACCOUNTNUMBER",
                                           BKAccountNumber::kLength, BKFormNumber::Account);
constexpr auto kIBANRows = newValueRows("APPLICATION_UI_SHEBANAME", "APPLICATION_UI_DESTINATIONSHEBA",
                                        BKIBAN::kDigitCount, BKFormNumber::IBAN);
constexpr auto kLoanRows = newValueRows("APPLICATION_UI_TASHILATNAME", "APPLICATION_UI_FACILITIESNUMBER", 13);
constexpr auto kBillRows = newValueRows("APPLICATION_UI_BILLNAME", "APPLICATION_UI_BILLID", 18);
// A kind the screens do not know: the captions as placeholders and no limit.
constexpr auto kOtherRows = newValueRows("", "", 0);

std::span<const BKFormRow> rowsOfType(std::int32_t type) {
    switch (type) {
    case NumberStorage::Card:
        return kCardRows;
    case NumberStorage::AccountNumber:
        return kAccountRows;
    case NumberStorage::IBAN:
        return kIBANRows;
    case NumberStorage::Loan:
        return kLoanRows;
    case NumberStorage::Bill:
        return kBillRows;
    default:
        return kOtherRows;
    }
}

std::string kindWord(std::int32_t type) {
    constexpr std::array<std::string_view, 5> keys = {"APPLICATION_UI_CARDTYPE", "APPLICATION_UI_ACCOUNTTYPE",
                                                      "APPLICATION_UI_SHEBATYPE",
                                                      "APPLICATION_UI_TASHILATTYPE", "APPLICATION_UI_BILL"};
    if (type < 0 || static_cast<std::size_t>(type) >= keys.size())
        return {};
    return BKLocalizedString(keys[static_cast<std::size_t>(type)]);
}

// A new card or IBAN that is typed: anything but its digits is wrong, and so named.
constexpr BKNumberCheckTexts kNewCardTexts = {"APPLICATION_UI_WRONGCARDNUMBER",
                                              "APPLICATION_UI_WRONGCARDNUMBER"};
constexpr BKNumberCheckTexts kNewIBANTexts = {"APPLICATION_UI_FACILITIESSHEBANUMBERLENGTH",
                                              "APPLICATION_UI_FACILITIESSHEBANUMBERLENGTH"};

// The new number's rule of the kind, for a number that is typed: its text when `number` breaks it, ""
// otherwise. A saved account number is only measured: its check digit is left to the form it is used
// in.
std::string numberFailure(std::int32_t type, std::string_view number) {
    const std::size_t length = platform::utf16Length(number);
    switch (type) {
    case NumberStorage::Card:
        return BKCardNumber::fromText(number).failure(kNewCardTexts);
    case NumberStorage::AccountNumber:
        return length != BKAccountNumber::kLength ? BKLocalizedString("APPLICATION_UI_ACCUNTMUSTBE") : "";
    case NumberStorage::Loan:
        return length != 13 ? BKLocalizedString("APPLICATION_UI_SIXFACILITIESNUMBER") : "";
    case NumberStorage::Bill:
        return length < 6 ? BKLocalizedString("APPLICATION_UI_WRONGBILLID") : "";
    case NumberStorage::IBAN:
        return BKIBAN::fromText(number).failure(BKIBANCheckDigits::LeftToServer, kNewIBANTexts);
    default:
        return {};
    }
}

} // namespace

BKEditAutoCompleteViewController::BKEditAutoCompleteViewController()
    : BKFormTableViewController(kCardRows, kOkSection, kEditAutoCompleteFieldCellIdentifier) {}

void BKEditAutoCompleteViewController::setNumberStoredType(std::int32_t type) {
    numberStoredType_ = type;
    form() = BKForm(rowsOfType(type), kOkSection, kEditAutoCompleteFieldCellIdentifier);
}

void BKEditAutoCompleteViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    BKRegisterTextFieldCells(*tableView(), kStoredCellIdentifier);
    const std::weak_ptr<BKEditAutoCompleteViewController> weakSelf =
        std::dynamic_pointer_cast<BKEditAutoCompleteViewController>(shared_from_this());
    setLeftItemInPlaceOfBack(platform::BarButtonItem::withImage(platform::Image::named("back.png"),
                                                                platform::BarButtonItemStyle::Plain,
                                                                [weakSelf](platform::BarButtonItem&) {
                                                                    if (auto screen = weakSelf.lock())
                                                                        screen->btnBack_tap();
                                                                }));
}

// --- Checks and update -----------------------------------------------------------------------------

std::string BKEditAutoCompleteViewController::newNumberInStoredForm() const {
    return numberStoredType_ == NumberStorage::IBAN ? BKStoredIBANForm(newValue()) : newValue();
}

std::string BKEditAutoCompleteViewController::failedChecks() const {
    if (newName().empty() && newValue().empty())
        return BKLocalizedString("APPLICATION_UI_AUTOCOMP_EDIT_NOTE");
    if (!newValue().empty()) {
        if (auto failure = numberFailure(numberStoredType_, newValue()); !failure.empty())
            return failure;
    }
    std::string failures;
    // Only a name she typed can repeat the saved one: an empty field keeps the saved name, also the
    // empty one a receipt saves when she gave none, so a new number alone is a change.
    if (!newName().empty() && numberStoredName_ && *numberStoredName_ == newName())
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_SAME_NAME"));
    if (newNumberInStoredForm() == numberStoredNumber_)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_SAME_NUMBER"));
    return failures;
}

bool BKEditAutoCompleteViewController::checkField() {
    return passesChecks(failedChecks());
}

void BKEditAutoCompleteViewController::sendForm() {
    if (!checkField())
        return;
    const std::optional<std::string> name =
        newName().empty() ? numberStoredName_ : std::optional<std::string>(newName());
    const std::string number = newValue().empty() ? numberStoredNumber_ : newNumberInStoredForm();
    using Update = BKSavedEntries::Update;
    switch (BKSavedEntries(BKUtility::sharedUtility().managedObjectContext())
                .updateUsedNumberWithTypeAndNameToNewNameAndNewNumber(
                    numberStoredNumber_, static_cast<std::int16_t>(numberStoredType_),
                    numberStoredName_.value_or(""),
                    name ? std::optional<std::string_view>(*name) : std::nullopt, number)) {
    case Update::Updated:
        platform::AlertView::create(
            BKLocalizedString("APPLICATION_UI_ATTENTION1"),
            BKLocalizedString("APPLICATION_UI_AUTOCOMP_EDIT_SUCCESSFULLY"),
            std::dynamic_pointer_cast<BKEditAutoCompleteViewController>(shared_from_this()),
            BKLocalizedString("APPLICATION_UI_OK"))
            ->show();
        return;
    case Update::NumberHeldByAnother:
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_SAME_NEW_NUMBER"),
                       "APPLICATION_UI_OK");
        return;
    case Update::NotSaved:
        // The entry stays as it was and the screen with what she typed, for another try.
        showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("ERR_NOT_SAVED"), "APPLICATION_UI_OK");
        return;
    case Update::NoSuchEntry:
        return; // the entry is gone meanwhile: nothing to change and nothing told
    }
}

void BKEditAutoCompleteViewController::alertViewClickedButtonAtIndex(platform::AlertView&, int) {
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// --- Table -----------------------------------------------------------------------------------------

std::string_view BKEditAutoCompleteViewController::sendRowTitleKey() const {
    return "APPLICATION_UI_OK";
}

int BKEditAutoCompleteViewController::ownRowCount(int section) const {
    return section == kStoredSection ? 3 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKEditAutoCompleteViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    auto reused = tableView.dequeueReusableCellWithIdentifier(kStoredCellIdentifier);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    if (!cell || indexPath.section != kStoredSection)
        return reused;
    static constexpr std::array<std::string_view, 3> captions = {
        "APPLICATION_UI_AUTOCOMP_TYPE", "APPLICATION_UI_AUTOCOMP_NAME", "APPLICATION_UI_AUTOCOMP_NUMBER"};
    // The number as the list showed it where she chose the entry.
    const std::array<std::string, 3> texts = {kindWord(numberStoredType_), numberStoredName_.value_or(""),
                                              BKSavedEntryListNumber(numberStoredType_, numberStoredNumber_)};
    const auto row = static_cast<std::size_t>(indexPath.row);
    BKFieldRow shown;
    shown.caption = BKLocalizedString(captions.at(row));
    shown.text = texts.at(row);
    // The stored number is shown and never typed: its row gives it the room to show whole.
    if (row == kStoredNumberRow)
        shown.longestText = shown.text;
    BKFillFieldRow(*cell, shown, nullptr);
    if (auto field = cell->textValue()) {
        field->setEnabled(false);
        field->setPlaceholder(std::string());      // nothing stands in for an absent value
        field->setAdjustsFontSizeToFitWidth(true); // a number shrinks rather than be cut
    }
    cell->setBackgroundColor(BKUtility::sharedUtility().BackgroundColor());
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKEditAutoCompleteViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    auto cell = BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    if (indexPath.section != kNewValuesSection)
        return cell;
    if (auto fieldCell = std::dynamic_pointer_cast<BKTextFieldCell>(cell)) {
        auto field = fieldCell->textValue();
        // The ASCII digit pad whatever the system version: unlike the form's numeric rows, this field
        // never falls back to the plain number pad on systems before 10.
        if (field && field->tag() == kNewNumberTag)
            field->setKeyboardType(platform::KeyboardType::ASCIICapableNumberPad);
    }
    return cell;
}

void BKEditAutoCompleteViewController::ownRowSelected(platform::TableView& tableView,
                                                      platform::IndexPath indexPath) {
    tableView.deselectRowAtIndexPath(indexPath, true);
}

std::optional<double>
BKEditAutoCompleteViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    return section == kNewValuesSection ? kNewValuesHeaderHeight : kOtherHeaderHeight;
}

std::shared_ptr<platform::View>
BKEditAutoCompleteViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    const double width = view()->bounds().width();
    if (section != kNewValuesSection)
        return platform::View::make<platform::View>(platform::Rect(0, 0, width, kOtherHeaderHeight));
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kNewValuesHeaderHeight));
    auto note =
        platform::View::make<platform::Label>(platform::Rect(10, 0, width - 20, kNewValuesHeaderHeight));
    note->setNumberOfLines(2);
    note->setTextAlignment(platform::TextAlignment::Center);
    note->setTextColor(BKThemeTextColor());
    note->setFont(BKLanguageFont());
    note->setAdjustsFontSizeToFitWidth(true);
    note->setMinimumScaleFactor(0.5);
    note->setText(BKLocalizedString("APPLICATION_UI_AUTOCOMP_EDIT_NOTE"));
    header->addSubview(note);
    return header;
}
