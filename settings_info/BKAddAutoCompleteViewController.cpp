/*
 * Runs the screen that adds one saved entry. The table has one section per kind, or a single bill
 * section in bills mode. Each section starts with an add row, and the open kind's section grows by
 * a number row and a name row. Typing is routed through the field's tag back to a kind, and the
 * new text is held in numbers_ or names_ at that kind's clamped index. The IBAN's number passes
 * through ibanNumber_, which groups what is shown and hands back digits. Done runs failedCheck on
 * the open kind, alerts the first failure, stores the entry through BKUtility and pops the screen.
 */
#include "settings_info/BKAddAutoCompleteViewController.h"

#include "core/BKAccountNumber.h"
#include "core/BKCardNumber.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKSavedIBANForms.h"
#include "core/BKTapSound.h"
#include "core/BKUtility.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"
#include "platform/media/Image.h"
#include "platform/view/Button.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "settings_info/BKSavedEntryTexts.h"
#include "ui/BKCaptionRowLayout.h"
#include "ui/BKFormTable.h"
#include "ui/BKOtherServiceCell.h"
#include "ui/BKTextFieldCell.h"

#include <algorithm>

namespace {

// Reuse identifiers: the add row and the plain number or name field each have their own cell kind.
constexpr const char* kAddCellIdentifier = "addCell";
constexpr const char* kFieldCellIdentifier = "addTextfieldCell";
// The IBAN's number row: a grouped IBAN is wider than other numbers and takes the IBAN row's cell.
constexpr const char* kIBANFieldCellIdentifier = "addShebaTextfieldCell";
// Row height, side margin and icon side handed to layOutIconAndCaption for the add row's cell.
constexpr double kAddRowHeight = 44;
constexpr double kMargin = 15;
constexpr double kIconSide = 24;
// A saved IBAN's faults, as the IBAN row names them.
constexpr BKNumberCheckTexts kSavedIBANTexts = {"APPLICATION_UI_PLEASEENTERDESTINATIONSHEBA",
                                                "APPLICATION_UI_FACILITIESSHEBANUMBERLENGTH"};

// The keys of a kind's rows: the row that opens it, its number and its name.
struct KindKeys {
    std::string_view add;
    std::string_view number;
    std::string_view name;
};

// Any type that is not one of the four cases, the bill among them, gets the bill's keys.
KindKeys keysOf(std::int64_t type) {
    switch (type) {
    case NumberStorage::Card:
        return {"APPLICATION_UI_ADDCARD", "APPLICATION_UI_CARDNUMBER", "APPLICATION_UI_CARDNAME"};
    case NumberStorage::AccountNumber:
        return {"APPLICATION_UI_ADDACCOUNT", "APPLICATION_UI_ACCOUNTNUMBER", "APPLICATION_UI_ACCOUNTNAME"};
    case NumberStorage::IBAN:
        return {"APPLICATION_UI_ADDSHEBA", "APPLICATION_UI_DESTINATIONSHEBA", "APPLICATION_UI_SHEBANAME"};
    case NumberStorage::Loan:
        return {"APPLICATION_UI_ADDTASHILAT", "APPLICATION_UI_FACILITIESNUMBER",
                "APPLICATION_UI_TASHILATNAME"};
    default:
        return {"APPLICATION_UI_ADDBILL", "APPLICATION_UI_BILLID", "APPLICATION_UI_BILLNAME"};
    }
}

// The row that opens a kind: its words beside the round plus, on the reading side.
std::shared_ptr<BKOtherServiceCell> makeAddCell(double width) {
    auto cell =
        platform::View::make<BKOtherServiceCell>(platform::TableViewCellStyle::Default, kAddCellIdentifier);
    cell->layOutIconAndCaption(width, kAddRowHeight, kMargin, kIconSide);
    return cell;
}

std::size_t index(std::int64_t type) {
    // Any type is clamped into 0..4, so the five-slot numbers_ and names_ arrays stay in range;
    // for example -1 maps to 0 and 7 maps to 4.
    return static_cast<std::size_t>(std::clamp<std::int64_t>(type, 0, 4));
}

// The IBAN's number as the forms' IBAN rows take it: 24 digits after "IR", shown as printed.
constexpr std::array<BKFormRow, 1> kAddedIBANRows = {{
    {.section = NumberStorage::IBAN,
     .row = BKAddAutoCompleteViewController::kNumberRow,
     .captionKey = "APPLICATION_UI_DESTINATIONSHEBA",
     .tag = BKAddAutoCompleteViewController::numberTagOf(NumberStorage::IBAN),
     .numeric = true,
     .maximumLength = BKIBAN::kDigitCount,
     .digitGroupSeparator = ' ',
     .number = BKFormNumber::IBAN},
}};

} // namespace

BKForm BKAddAutoCompleteViewController::makeIBANNumberForm() {
    // One IBAN row, no send row, and its cells taken from the IBAN field identifier.
    return BKForm(kAddedIBANRows, BKForm::kNoSendRow, kIBANFieldCellIdentifier);
}

// --- State -----------------------------------------------------------------------------------------

const std::string& BKAddAutoCompleteViewController::numberValue(std::int64_t type) const {
    return numbers_[index(type)];
}

const std::string& BKAddAutoCompleteViewController::nameValue(std::int64_t type) const {
    return names_[index(type)];
}

std::int64_t BKAddAutoCompleteViewController::typeOfSection(int section) const {
    // In bills mode every section is the bill. Otherwise the section is clamped into 0..3, so
    // section 5 is read as 3.
    return useForSavedBills_ ? std::int64_t{NumberStorage::Bill} : std::clamp<std::int64_t>(section, 0, 3);
}

std::optional<std::int64_t> BKAddAutoCompleteViewController::typeOfTag(int tag) const {
    if (useForSavedBills_)
        return tag == 1 || tag == 2 ? std::optional<std::int64_t>(NumberStorage::Bill) : std::nullopt;
    if (tag < 1 || tag > 8)
        return std::nullopt;
    // Tags come in pairs per kind: tag 5 gives (5-1)/2 = 2 and so does tag 6, and numberTagOf(2)
    // == 5, so the odd tag is the number and the even one is the name.
    return (tag - 1) / 2;
}

// --- Life cycle and actions ------------------------------------------------------------------------

void BKAddAutoCompleteViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    // All held state is cleared on each load, so a reloaded view starts with no kind open and
    // nothing typed.
    numbers_ = {};
    names_ = {};
    ibanNumber_.clear();
    openType_.reset();
    auto table = tableView();
    // A caption of one line keeps the chosen size in its row.
    table->setRowHeight(BKCaptionRowLeastHeight());
    const double width = table->bounds().width();
    // The width is captured once here, so every add cell is laid out at the table width the view
    // had when it loaded.
    table->registerCellFactory(kAddCellIdentifier, [width] { return makeAddCell(width); });
    BKRegisterTextFieldCells(*table, kFieldCellIdentifier);
    // The IBAN identifier gets the same text-field cell kinds; it only keeps the IBAN's number row
    // apart from the others.
    BKRegisterTextFieldCells(*table, kIBANFieldCellIdentifier);
    closeKeyboardOnTableTap();

    const std::weak_ptr<BKAddAutoCompleteViewController> weakSelf =
        std::dynamic_pointer_cast<BKAddAutoCompleteViewController>(shared_from_this());
    // Each action is a plain call on the screen, not a member pointer: the help action belongs to a
    // base that does not start the object, and a member pointer converted down to this class would be
    // called on the adjusted base address.
    const auto whileAlive = [weakSelf](auto action) {
        // The returned callable ignores whatever arguments the control passes, and does nothing
        // once the screen is gone, since it holds it weakly.
        return [weakSelf, action](auto&&...) {
            if (auto screen = weakSelf.lock())
                action(*screen);
        };
    };
    auto help = platform::Button::buttonWithType(platform::ButtonType::Custom);
    help->setFrame(platform::Rect(0, 0, 26, 40));
    help->setImageForState(platform::Image::named("help.png"), platform::ControlStateNormal);
    help->addTarget(whileAlive([](BKAddAutoCompleteViewController& screen) { screen.btnHelp_tap(); }),
                    platform::ControlEventTouchUpInside);
    navigationItem().setRightBarButtonItems(
        {platform::BarButtonItem::withTitle(
             BKLocalizedString("APPLICATION_UI_DONE"), platform::BarButtonItemStyle::Plain,
             whileAlive([](BKAddAutoCompleteViewController& screen) { screen.btnDone_tap(); })),
         platform::BarButtonItem::withCustomView(help)});
    // The back slot gets a custom item, so leaving goes through btnBack_tap rather than the
    // default back action.
    setLeftItemInPlaceOfBack(platform::BarButtonItem::withImage(
        platform::Image::named("back.png"), platform::BarButtonItemStyle::Plain,
        whileAlive([](BKAddAutoCompleteViewController& screen) { screen.btnBack_tap(); })));
}

void BKAddAutoCompleteViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    navigationItem().setTitle(BKLocalizedString(useForSavedBills_ ? "DEFINE_NEW_SAVED_BILL_TITLE"
                                                                  : "BKAddAutoCompleteViewController_Title"));
}

void BKAddAutoCompleteViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

std::string BKAddAutoCompleteViewController::helpKey() const {
    // Bills mode has its own help key; the general mode uses the base class's.
    return useForSavedBills_ ? "BKAddAutoCompleteViewControllerForBills" : BKTableViewController::helpKey();
}

std::string BKAddAutoCompleteViewController::failedCheck(std::int64_t type) {
    // The number is taken by non-const reference because the card case edits the held value
    // itself.
    std::string& number = numbers_[index(type)];
    const std::string& name = names_[index(type)];
    // Measured in UTF-16 units before the card's dashes are removed; the card case does not use
    // this length.
    const std::size_t length = platform::utf16Length(number);
    const auto failed = [](std::string_view key) { return BKLocalizedString(key); };
    switch (type) {
    case NumberStorage::Card:
        // A "-" typed among the digits is no digit: the value keeps the number without it.
        std::erase(number, '-');
        if (auto failure = BKCardNumber::fromText(number).failure(); !failure.empty())
            return failure;
        break;
    case NumberStorage::AccountNumber:
        // A saved account number is only measured: its check digit is left to the form it is used in.
        if (number.empty())
            return failed("APPLICATION_UI_PLEASEENTERACCOUNTNUMBER");
        if (length != BKAccountNumber::kLength)
            return failed("APPLICATION_UI_ACCUNTMUSTBE");
        break;
    case NumberStorage::IBAN:
        // The IBAN's check digits are left to the server; kSavedIBANTexts supplies the wording for
        // the faults.
        if (auto failure = BKIBAN::fromText(number).failure(BKIBANCheckDigits::LeftToServer, kSavedIBANTexts);
            !failure.empty())
            return failure;
        break;
    case NumberStorage::Loan:
        if (number.empty())
            return failed("APPLICATION_UI_PLEASEENTERTASHILATNUMBER");
        // A loan number must be exactly 13 units long.
        if (length != 13)
            return failed("APPLICATION_UI_SIXFACILITIESNUMBER");
        break;
    default:
        if (number.empty())
            return failed("APPLICATION_UI_PLEASEENTERBILLID");
        // Bill IDs of 6 to 18 units pass, inclusive: 5 fails and 18 passes.
        if (length < 6 || length > 18)
            return failed("APPLICATION_UI_WRONGBILLID");
        break;
    }
    // The name is checked only after the number passes, so a number fault is always reported
    // first.
    return name.empty() ? failed("APPLICATION_UI_NAME") : "";
}

bool BKAddAutoCompleteViewController::checkFiled() {
    if (!openType_)
        return true;
    const std::string failure = failedCheck(*openType_);
    if (failure.empty())
        return true;
    // Only the first failing check is shown; the open kind and everything typed stay as they are.
    showPlainAlert("APPLICATION_UI_ATTENTION1", failure, "APPLICATION_UI_OK");
    return false;
}

void BKAddAutoCompleteViewController::btnDone_tap() {
    if (!checkFiled())
        return;
    // With no kind open nothing is stored and the screen only closes.
    if (openType_) {
        const std::int64_t type = *openType_;
        const std::string& number = numbers_[index(type)];
        // An entry the file could not take was told, and she keeps what she typed to try again.
        if (BKUtility::sharedUtility().saveUsedNumberWithTypeAndName(
                type == NumberStorage::IBAN ? BKStoredIBANForm(number) : number,
                static_cast<std::int16_t>(type), names_[index(type)]) == BKSavedEntries::Named::NotSaved)
            return;
    }
    // The screen is popped only when it sits in a navigation controller.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

// --- Table -----------------------------------------------------------------------------------------

int BKAddAutoCompleteViewController::numberOfSectionsInTableView(platform::TableView&) {
    return useForSavedBills_ ? 1 : 4;
}

int BKAddAutoCompleteViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    // The open kind's section shows the add, number and name rows; every other section shows the
    // add row alone.
    return openType_ == typeOfSection(section) ? 3 : 1;
}

std::shared_ptr<platform::TableViewCell>
BKAddAutoCompleteViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                platform::IndexPath indexPath) {
    const std::int64_t type = typeOfSection(indexPath.section);
    const KindKeys keys = keysOf(type);
    if (indexPath.row == kAddRow) {
        auto reused = tableView.dequeueReusableCellWithIdentifier(kAddCellIdentifier);
        // A dequeued cell that is not a BKOtherServiceCell is returned as it came, unfilled.
        if (auto cell = std::dynamic_pointer_cast<BKOtherServiceCell>(reused)) {
            if (auto label = cell->customLabel())
                label->setText(BKLocalizedString(keys.add));
            if (auto icon = cell->iconImageView())
                icon->setImage(platform::Image::named("roundplus.png"));
        }
        return reused;
    }
    const bool number = indexPath.row == kNumberRow;
    auto reused = tableView.dequeueReusableCellWithIdentifier(
        number && type == NumberStorage::IBAN ? kIBANFieldCellIdentifier : kFieldCellIdentifier);
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(reused);
    // A dequeued cell that is not a BKTextFieldCell is returned unfilled.
    if (!cell)
        return reused;
    BKFieldRow row;
    row.caption = BKLocalizedString(number ? keys.number : keys.name);
    // Drawn empty every time, whatever is held for it.
    row.text = "";
    // The tag is how edits to this field find their way back to the kind in typeOfTag.
    row.tag = number ? numberTagOf(type) : nameTagOf(type);
    row.keyboard = number ? BKNumericKeyboardType() : platform::KeyboardType::Default;
    // A name is kept as typed; the number reads its digits as ASCII ones.
    row.freeText = !number;
    // The number's field holds the kind's longest number whole.
    if (number)
        row.longestText = type == NumberStorage::IBAN ? BKForm::longestShownText(kAddedIBANRows.front())
                                                      : BKWidestDigits(BKSavedEntryMaximumLength(type));
    // The screen becomes the field's delegate, so every edit comes back through
    // textFieldShouldChangeCharactersInRangeReplacementString.
    BKFillFieldRow(*cell, row, std::dynamic_pointer_cast<platform::TextFieldDelegate>(shared_from_this()));
    return cell;
}

std::optional<double> BKAddAutoCompleteViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                         int) {
    return 0;
}

void BKAddAutoCompleteViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                       platform::IndexPath indexPath) {
    // Tapping any row of the section that is already open changes nothing; opening another kind
    // reloads the table, which redraws every field empty while the held values stay.
    tableView.deselectRowAtIndexPath(indexPath, true);
    const std::int64_t type = typeOfSection(indexPath.section);
    if (openType_ == type)
        return;
    openType_ = type;
    tableView.reloadData();
}

// --- Fields ----------------------------------------------------------------------------------------

bool BKAddAutoCompleteViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKTapSound::shared().playSound();
    return true;
}

bool BKAddAutoCompleteViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    const int tag = static_cast<int>(field.tag());
    const auto type = typeOfTag(tag);
    // A tag that maps to no kind is let through without being held.
    if (!type)
        return true;
    if (*type == NumberStorage::IBAN && tag == numberTagOf(*type)) {
        // The IBAN form decides whether the edit is taken, and the held value is read back from it
        // as digits.
        const bool taken = ibanNumber_.shouldChangeCharacters(field, location, length, replacement);
        numbers_[index(*type)] = ibanNumber_.value(tag);
        return taken;
    }
    // The new text is built in UTF-16 positions, as the field reports the range.
    std::string text = platform::utf16ReplacingRange(field.text(), location, length, replacement);
    if (tag == numberTagOf(*type)) {
        // An edit that would pass the kind's maximum length is refused, and the held number stays
        // as it was.
        if (platform::utf16Length(text) > BKSavedEntryMaximumLength(*type))
            return false;
        numbers_[index(*type)] = std::move(text);
    } else {
        // A name has no length limit.
        names_[index(*type)] = std::move(text);
    }
    return true;
}
