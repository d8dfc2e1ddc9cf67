#include "ui/BKSearchTableViewController.h"

#include "core/BKAccountRules.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKSavedEntries.h"
#include "core/BKSavedIBANForms.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "core/model/Account.h"
#include "core/model/NumberStorage.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"
#include "platform/foundation/UnicodeText.h"
#include "platform/runloop/MainThread.h"
#include "platform/store/FetchRequest.h"
#include "platform/store/ManagedObjectContext.h"
#include "platform/view/AlertView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKDigitFields.h"
#include "ui/BKTableNote.h"
#include "ui/BKTheme.h"

#include <unicode/uchar.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kSearchBarHeight = 44;
constexpr std::string_view kAllEntries = "*";
// A row's text keeps the cell's margin off each end.
constexpr double kSavedEntryRowInset = 15;

// The bar's title: what kind of saved entries the list holds.
std::string_view savedEntryListTitleKey(std::int32_t type) {
    switch (type) {
    case BKSearchTableViewController::kTypeCard:
        return "APPLICATION_UI_SAVEDENTRY_CARDS";
    case BKSearchTableViewController::kTypeAccount:
        return "APPLICATION_UI_SAVEDENTRY_ACCOUNTS";
    case BKSearchTableViewController::kTypeIBAN:
        return "APPLICATION_UI_SAVEDENTRY_IBANS";
    case BKSearchTableViewController::kTypeLoan:
        return "APPLICATION_UI_SAVEDENTRY_LOANS";
    default:
        return "APPLICATION_UI_SAVEDENTRY_BILLS";
    }
}

// The text without any whitespace character (blanks, tabs, line ends, no-break spaces...).
std::string removingWhitespace(std::string_view text) {
    icu::UnicodeString units = platform::unicodeFromUtf8(text);
    icu::UnicodeString kept;
    for (int32_t i = 0; i < units.length();) {
        const UChar32 c = units.char32At(i);
        if (!u_isUWhiteSpace(c))
            kept.append(c);
        i += U16_LENGTH(c);
    }
    return platform::utf8FromUnicode(kept);
}

std::vector<std::shared_ptr<platform::ManagedObject>> fetch(platform::ManagedObjectContext& context,
                                                            platform::FetchRequest request) {
    platform::Error error;
    return context.executeFetchRequest(request, &error); // a failed fetch is an empty list
}

} // namespace

// --- Typing rules -----------------------------------------------------------------------------------

std::size_t BKSearchTableViewController::longestSearchText(std::int32_t type) {
    switch (type) {
    case kTypeCard:
        return 19; // sixteen digits and three "-"
    case kTypeAccount:
    case kTypeLoan:
        return 13;
    case kTypeBill:
        return 18;
    default:
        return 32; // "IR", an IBAN's 24 digits and six blanks
    }
}

std::string BKSearchTableViewController::regroupedSearchText(std::int32_t type, std::string_view text) {
    switch (type) {
    case kTypeCard:
        return groupDigitsByFour(platform::removingAll(text, "-"), '-');
    case kTypeIBAN:
        return BKIBAN::groupedText(text);
    case kTypeAccount:
    case kTypeLoan:
    case kTypeBill:
        return std::string(text);
    default:
        return {};
    }
}

// --- Screen -----------------------------------------------------------------------------------------

void BKSearchTableViewController::loadView() {
    platform::TableViewController::loadView();
    auto table = tableView();
    auto bar = platform::View::make<platform::SearchBar>(
        platform::Rect(0, 0, table->bounds().width(), kSearchBarHeight));
    bar->setAutoresizingMask(platform::AutoresizingFlexibleWidth);
    bar->setDelegate(std::static_pointer_cast<BKSearchTableViewController>(shared_from_this()));
    table->addSubview(bar);
    searchBar_ = bar;
}

void BKSearchTableViewController::viewDidLoad() {
    platform::TableViewController::viewDidLoad();
    const std::weak_ptr<BKSearchTableViewController> weakSelf =
        std::static_pointer_cast<BKSearchTableViewController>(shared_from_this());
    navigationItem().setRightBarButtonItem(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_OK"), platform::BarButtonItemStyle::Plain,
        [weakSelf](platform::BarButtonItem&) {
            if (auto self = weakSelf.lock())
                self->btnOK_tap();
        }));
    navigationItem().setLeftBarButtonItem(platform::BarButtonItem::withTitle(
        BKLocalizedString("APPLICATION_UI_CANCEL"), platform::BarButtonItemStyle::Plain,
        [weakSelf](platform::BarButtonItem&) {
            if (auto self = weakSelf.lock())
                self->btnCancel_tap();
        }));

    setTitle(BKLocalizedString(savedEntryListTitleKey(autocompleteType_)));
    // Most rows take one line: the table asks a row's height only as it comes into view, not every
    // entry's at each key.
    tableView()->setEstimatedRowHeight(tableView()->rowHeight());

    list_.clear();
    if (auto bar = searchBar()) {
        bar->setText(textField_ ? textField_->text() : std::string());
        bar->setPlaceholder(BKLocalizedString("APPLICATION_UI_SAVEDENTRY_SEARCH"));
        bar->setKeyboardType(platform::KeyboardType::ASCIICapableNumberPad);
        // Every kind the list holds is a number: Persian digits pasted for it are its digits.
        BKReadDigitsAsASCII(*bar);
    }
    searchString(kAllEntries);
}

void BKSearchTableViewController::viewDidAppear(bool animated) {
    platform::TableViewController::viewDidAppear(animated);
    if (hasAppeared_)
        return;
    hasAppeared_ = true;
    if (auto bar = searchBar())
        bar->becomeFirstResponder();
}

// --- Searching --------------------------------------------------------------------------------------

void BKSearchTableViewController::searchString(std::string_view text) {
    platform::assertMainThread("BKSearchTableViewController");
    // Held through the fetch: the entries listed again are the same objects, not made anew.
    const auto listed = std::move(list_);
    list_.clear();
    if (const auto& context = BKUtility::sharedUtility().managedObjectContext()) {
        using platform::Predicate;
        const auto ofType = Predicate::equals("type", std::int64_t{autocompleteType_});
        std::optional<Predicate> predicate = ofType;
        if (text != kAllEntries) {
            const auto options = platform::StringCompareOptions::CaseInsensitive |
                                 platform::StringCompareOptions::DiacriticInsensitive;
            // The number is tested before the name: the bar takes digits, so most rows that match do so
            // by their number and their name is never read. Cards are saved without the "-" that the
            // search text shows, IBANs without its "IR" and grouped from their first digit.
            const auto byNumber = [&] {
                if (autocompleteType_ == kTypeCard)
                    return Predicate::beginsWith(
                        "number", platform::removingAll(platform::removingAll(text, "-"), " "), options);
                if (autocompleteType_ != kTypeIBAN)
                    return Predicate::beginsWith("number", std::string(text), options);
                // Also two forms an earlier version saved, which an entry keeps when another name holds
                // today's: as printed, or its digits alone.
                const std::string digits = BKIBAN::fromText(platform::removingAll(text, " ")).digits();
                return Predicate::beginsWith("number", BKStoredIBANForm(digits), options) ||
                       Predicate::beginsWith("number", BKIBAN::groupedText(digits), options) ||
                       Predicate::beginsWith("number", digits, options);
            }();
            const auto matching = byNumber || Predicate::beginsWith("name", std::string(text), options);
            predicate = ofType && matching;
        }
        list_ = fetch(*context, {NumberStorage::kEntityName, predicate, {}, 0});
        // Read whole as the list opens: an IBAN an earlier version saved in another form takes today's,
        // in which the typed digits find it.
        if (text == kAllEntries && autocompleteType_ == kTypeIBAN)
            BKSavedEntries(context).settleSavedIBANs(list_);
        if (showRegisteredOrNo_ == kShowRegisteredAccounts) {
            auto accounts = fetch(*context, {Account::kEntityName, std::nullopt, {}, 0});
            list_.insert(list_.end(), accounts.begin(), accounts.end());
        }
    }
    if (auto table = tableView())
        table->reloadData();
}

bool BKSearchTableViewController::searchBarShouldChangeTextInRangeReplacementText(
    platform::SearchBar& searchBar, std::size_t location, std::size_t length, const std::string& text) {
    const std::string after = platform::utf16ReplacingRange(searchBar.text(), location, length, text);
    // Measured also as it will be shown, so that a paste cannot bring in more digits than typing can.
    const std::size_t longest = longestSearchText(autocompleteType_);
    return platform::utf16Length(after) <= longest &&
           platform::utf16Length(regroupedSearchText(autocompleteType_, after)) <= longest;
}

void BKSearchTableViewController::searchBarTextDidChange(platform::SearchBar& searchBar,
                                                         const std::string& searchText) {
    const std::string regrouped = regroupedSearchText(autocompleteType_, searchText);
    searchBar.setText(regrouped);
    searchString(regrouped);
}

// --- Table ------------------------------------------------------------------------------------------

int BKSearchTableViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 1;
}

int BKSearchTableViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section == 0 ? static_cast<int>(list_.size()) : 0;
}

std::optional<double> BKSearchTableViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                     int section) {
    return section == 0 ? kSearchBarHeight : 0;
}

std::optional<double> BKSearchTableViewController::tableViewHeightForFooterInSection(platform::TableView&,
                                                                                     int section) {
    return section == 0 && list_.empty() ? kBKTableNoteHeight : 0;
}

std::shared_ptr<platform::View>
BKSearchTableViewController::tableViewViewForFooterInSection(platform::TableView& tableView, int section) {
    if (section != 0 || !list_.empty())
        return nullptr;
    return BKMakeTableNote(tableView.bounds().width(), BKLocalizedString("APPLICATION_UI_SAVEDENTRY_NONE"));
}

std::optional<std::pair<std::string, std::string>>
BKSearchTableViewController::rowNameAndNumber(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= list_.size())
        return std::nullopt;
    const auto& object = list_[static_cast<std::size_t>(row)];
    if (const auto account = std::dynamic_pointer_cast<Account>(object))
        return std::pair{std::string(), account->accountnumber()};
    if (const auto entry = std::dynamic_pointer_cast<NumberStorage>(object)) {
        const std::string name = entry->hasName() ? entry->name() : std::string();
        if (entry->type() == kTypeIBAN) {
            // As an IBAN is printed everywhere, whatever grouping it was saved with; beside a name it is
            // one run read from the left, which a Persian name would otherwise break up.
            const std::string iban = BKIBAN::groupedText(entry->number());
            return std::pair{name, name.empty() ? iban : platform::leftToRightRun(iban)};
        }
        return std::pair{name, name.empty() ? entry->number() : removingWhitespace(entry->number())};
    }
    return std::nullopt;
}

const BKSearchTableViewController::RowLayout* BKSearchTableViewController::namedRowLayout(int row,
                                                                                          double tableWidth) {
    if (row < 0 || static_cast<std::size_t>(row) >= list_.size())
        return nullptr;
    const auto entry = std::dynamic_pointer_cast<NumberStorage>(list_[static_cast<std::size_t>(row)]);
    if (!entry || !entry->hasName())
        return nullptr;
    std::string name = entry->name();
    if (name.empty())
        return nullptr;
    const BKMeasureSetting setting = BKMeasureSetting::inForce(tableWidth);
    if (setting != lastRowSetting_) {
        lastRowSetting_ = setting;
        lastRowLayouts_ = &rowLayouts_[setting];
    }
    // The entry's texts as stored say what the row shows, so a row measured before is found without
    // writing them out again.
    std::string key = std::move(name);
    key += '\0';
    key += entry->number();
    key += '\0';
    key += std::to_string(entry->type());
    auto [layout, isNew] = lastRowLayouts_->try_emplace(std::move(key));
    if (isNew) {
        const auto [shownName, shownNumber] = *rowNameAndNumber(row);
        layout->second = measuredRowLayout(shownName, shownNumber, tableWidth);
    }
    return &layout->second;
}

BKSearchTableViewController::RowLayout
BKSearchTableViewController::measuredRowLayout(const std::string& name, const std::string& number,
                                               double tableWidth) {
    // The name and the number share a line where the two fit it at the smallest size offered; else the
    // number takes a line of its own below the name, whole.
    const std::string oneLine = name + "  " + number;
    const auto& metrics = platform::TextMetrics::shared();
    const platform::Font font = BKLanguageFont();
    platform::Font smallest = font;
    smallest.pointSize *= BKSmallestOfferedScale(smallest);
    const double room = tableWidth - 2 * kSavedEntryRowInset;
    if (metrics.measure(oneLine, smallest, 0, 1).width <= room)
        return {oneLine, std::nullopt};
    // The number is read on one line: where it is wider than the row at the settings' size, both lines
    // are shown only as much smaller as it needs (never below the smallest size offered, which holds the
    // longest number), since a label would rather break the number at its blanks than shrink. The row
    // grows to hold the name's lines, wrapped whole, and the number's line.
    platform::Font shown = font;
    const double numberWidth = metrics.measure(number, font, 0, 1).width;
    if (numberWidth > room)
        shown.pointSize =
            std::max(smallest.pointSize, std::floor(font.pointSize * room / numberWidth * 10) / 10);
    const double lines =
        metrics.measure(name, shown, room, 0).height + metrics.measure(number, shown, 0, 1).height;
    return {name + "\n" + number, std::ceil(lines + 2 * kBKCaptionRowInset), shown.pointSize};
}

std::optional<std::string> BKSearchTableViewController::rowValue(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= list_.size())
        return std::nullopt;
    const auto& object = list_[static_cast<std::size_t>(row)];
    if (const auto account = std::dynamic_pointer_cast<Account>(object))
        return account->accountnumber();
    if (const auto entry = std::dynamic_pointer_cast<NumberStorage>(object))
        return entry->number(); // as saved: an IBAN keeps its blanks
    return std::nullopt;
}

std::shared_ptr<platform::TableViewCell>
BKSearchTableViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                            platform::IndexPath indexPath) {
    auto cell = tableView.dequeueReusableCellWithIdentifier(std::string(kCellIdentifier));
    if (!cell)
        cell = platform::View::make<platform::TableViewCell>(platform::TableViewCellStyle::Default,
                                                             std::string(kCellIdentifier));
    const auto& label = cell->textLabel();
    std::string text;
    platform::Font font = BKLanguageFont();
    if (indexPath.section == 0) {
        if (const auto* layout = namedRowLayout(indexPath.row, tableView.bounds().width())) {
            text = layout->text;
            if (layout->pointSize > 0)
                font.pointSize = layout->pointSize;
        } else if (const auto nameAndNumber = rowNameAndNumber(indexPath.row)) {
            text = nameAndNumber->second;
        }
    }
    label->setText(text);
    label->setFont(font);
    label->setTextAlignment(BKLanguageTextAlignment());
    // A name and an IBAN as printed may be longer than the row at a large font: the number is read
    // whole, smaller but no smaller than the smallest size offered, on a line of its own where that is
    // not enough, rather than cut.
    label->setNumberOfLines(text.find('\n') == std::string::npos ? 1 : 0);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(BKSmallestOfferedScale(label->font()));
    return cell;
}

std::optional<double>
BKSearchTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                              platform::IndexPath indexPath) {
    const auto* layout =
        indexPath.section == 0 ? namedRowLayout(indexPath.row, tableView.bounds().width()) : nullptr;
    if (!layout || !layout->twoLinesHeight)
        return std::nullopt;
    return std::max(tableView.rowHeight(), *layout->twoLinesHeight);
}

void BKSearchTableViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                   platform::IndexPath indexPath) {
    if (indexPath.section != 0)
        return;
    if (const auto value = rowValue(indexPath.row))
        finishWithValue(*value);
}

void BKSearchTableViewController::scrollViewWillBeginDragging(platform::ScrollView&) {
    if (isViewLoaded())
        view()->endEditing(true);
}

// --- Bar buttons ------------------------------------------------------------------------------------

void BKSearchTableViewController::btnOK_tap() {
    const auto bar = searchBar();
    const std::string shown = bar ? bar->text() : std::string();
    if (const std::string refusal = BKScreeningRefusal(platform::removingAll(shown, " ")); !refusal.empty()) {
        platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"), refusal, nullptr,
                                    BKLocalizedString("APPLICATION_UI_OK"))
            ->show();
        return;
    }
    // A typed IBAN goes as a picked one does, in the form it is saved in: the "IR" the bar shows is the
    // list's own.
    finishWithValue(autocompleteType_ == kTypeIBAN
                        ? BKStoredIBANForm(BKIBAN::fromText(platform::removingAll(shown, " ")).digits())
                        : shown);
}

void BKSearchTableViewController::btnCancel_tap() {
    dismissList();
}

void BKSearchTableViewController::finishWithValue(const std::string& saved) {
    // The delegate may drop its last reference to the list.
    auto keep = shared_from_this();
    // An entry saved with Persian digits goes into the field as the digit fields read them.
    const std::string value = platform::withAsciiDigits(saved);
    if (textField_)
        textField_->setText(value);
    if (auto d = delegate())
        d->searchTableViewControllerWithString(*this, value);
    dismissList();
}

void BKSearchTableViewController::dismissList() {
    if (auto navigation = navigationController())
        navigation->dismissViewControllerAnimated(true);
    else
        dismissViewControllerAnimated(true);
}
