/*
 * Runs the theme settings table. When the view loads, the row texts of the colour items and the
 * size items are looked up in the current language, and the point sizes offered for the device are
 * copied. Each appearance reloads the table. A row of section 0 pushes a colour chooser set to
 * that row's index. A row of section 1 shows its text at its own size, with a checkmark on the row
 * whose size equals the stored one. Choosing a size moves the checkmark, stores the size and
 * restyles the bars.
 */
#include "ui/BKChangeThemeViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKColorSelectionViewController.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

// The colour items in the order of their rows, which is the order of `ColorSelection`.
constexpr std::array<std::string_view, 4> kThemeItemKeys = {
    "APPLICATION_UI_TOPCOLOR", "APPLICATION_UI_BACKGROUNDCOLOR", "APPLICATION_UI_FONTCOLOR",
    "APPLICATION_UI_MENUCOLOR"};
constexpr std::array<std::string_view, 4> kFontItemKeys = {"APPLICATION_UI_LITTLE", "APPLICATION_UI_NORMAL",
                                                           "APPLICATION_UI_BIG", "APPLICATION_UI_HUGE"};

// One reuse identifier serves both sections, so a dequeued cell may still carry another row's font
// or accessory; the cell builder resets them each time.
constexpr std::string_view kChangeThemeCellIdentifier = "Cell";

// Guards every index taken from the table: false for a negative row and for a row at or past the
// end, such as row 4 of four items.
bool isRowOf(const std::vector<std::string>& items, int row) {
    return row >= 0 && row < static_cast<int>(items.size());
}

} // namespace

void BKChangeThemeViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();

    // Cleared before filling, so that a second load does not append a second set of four texts.
    themeitem_.clear();
    for (const auto key : kThemeItemKeys)
        themeitem_.push_back(BKLocalizedString(key));
    fontitem_.clear();
    for (const auto key : kFontItemKeys)
        fontitem_.push_back(BKLocalizedString(key));
    // The offered sizes need not match the four size texts in count; the size section shows only
    // as many rows as both lists hold.
    const auto sizes = BKOfferedFontSizes();
    fontsize_.assign(sizes.begin(), sizes.end());
}

void BKChangeThemeViewController::viewWillAppear(bool animated) {
    BKTableViewController::viewWillAppear(animated);
    // Redressing every row here brings back a text colour chosen on the pushed colour screen, and
    // the checkmark of the stored size.
    if (auto table = tableView())
        table->reloadData();
}

void BKChangeThemeViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

int BKChangeThemeViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 2;
}

int BKChangeThemeViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    switch (section) {
    case kColorSection:
        return static_cast<int>(themeitem_.size());
    case kFontSizeSection:
        // The shorter list bounds the rows. With four texts and three sizes, three rows show, so
        // no row indexes past fontsize_.
        return static_cast<int>(std::min(fontitem_.size(), fontsize_.size()));
    default:
        return 0;
    }
}

std::shared_ptr<platform::TableViewCell>
BKChangeThemeViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                            platform::IndexPath indexPath) {
    // Alignment, colour and accessory are reset on every pass, because a reused cell may still
    // hold a checkmark or disclosure indicator from another row.
    auto cell = defaultStyleCell(tableView, kChangeThemeCellIdentifier);
    auto& utility = BKUtility::sharedUtility();
    auto& label = *cell->textLabel();
    label.setTextAlignment(BKLanguageTextAlignment());
    label.setTextColor(BKThemeTextColor());
    cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    // Converted once for indexing. A negative row would wrap to a huge value, which is why each
    // branch tests isRowOf on the signed row first.
    const auto row = static_cast<std::size_t>(indexPath.row);
    if (indexPath.section == kColorSection && isRowOf(themeitem_, indexPath.row)) {
        label.setFont(BKLanguageFont());
        label.setText(themeitem_[row]);
        cell->setAccessoryType(platform::TableViewCellAccessoryType::DisclosureIndicator);
    } else if (indexPath.section == kFontSizeSection && isRowOf(fontitem_, indexPath.row) &&
               row < fontsize_.size()) {
        label.setFont(platform::Font::fontWithNameSize(std::string(BKLanguageFontName()),
                                                       static_cast<double>(fontsize_[row])));
        label.setText(fontitem_[row]);
        // Compared with the stored size, so only a row whose offered size equals it is marked; if
        // no offered size matches, no row carries the checkmark.
        if (utility.FontSize() == fontsize_[row])
            cell->setAccessoryType(platform::TableViewCellAccessoryType::Checkmark);
    } else {
        // A row outside both lists gets an empty text and keeps the None accessory set above.
        label.setText({});
    }
    return cell;
}

void BKChangeThemeViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                   platform::IndexPath indexPath) {
    if (indexPath.section == kColorSection && isRowOf(themeitem_, indexPath.row)) {
        // A new colour screen is made per tap. Its item is the row index, because kThemeItemKeys
        // follows the ColorSelection order.
        auto colors =
            platform::ViewController::make<BKColorSelectionViewController>(platform::TableViewStyle::Grouped);
        colors->setColorSelection(indexPath.row);
        // With no navigation controller the new screen is dropped and the tap has no effect.
        if (auto navigation = navigationController())
            navigation->pushViewController(std::move(colors), true);
        return;
    }
    // The bound is the same min of the two lists that sets the row count, so the index used below
    // is inside fontsize_.
    if (indexPath.section != kFontSizeSection || indexPath.row < 0 ||
        indexPath.row >= tableViewNumberOfRowsInSection(tableView, kFontSizeSection))
        return;
    // The marks are moved on the cells rather than by reloading. A row with no cell is skipped and
    // gets its mark from the stored size when it is next dressed.
    for (int row = 0; row < tableViewNumberOfRowsInSection(tableView, kFontSizeSection); ++row) {
        if (auto cell = tableView.cellForRowAtIndexPath({kFontSizeSection, row}))
            cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    }
    if (auto chosen = tableView.cellForRowAtIndexPath(indexPath))
        chosen->setAccessoryType(platform::TableViewCellAccessoryType::Checkmark);
    // Safe to index here because the guard above kept the row below both list sizes.
    BKUtility::sharedUtility().setFontSize(fontsize_[static_cast<std::size_t>(indexPath.row)]);
    // The bar was styled at the size of the moment the screen appeared; styled again now, its title
    // is drawn at the new size at once, and the bars of the screens she opens next at it too.
    applyChangedLook();
}
