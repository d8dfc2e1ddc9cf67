/*
 * Lets one colour item be chosen, either as its organisation colour or from a fixed eleven-colour
 * palette. Colours are built as new objects from 0-to-255 triples each time a row is dressed or
 * chosen, so the checkmark comes from comparing components with the item's stored colour, not from
 * object identity. colorForRow maps an index path to a colour, currentColor reads the item's
 * stored colour and storeColor writes it. All three switch on colorSelection_, so the item must be
 * set before the table is drawn or tapped.
 */
#include "ui/BKColorSelectionViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKTheme.h"

#include <array>
#include <string_view>

namespace {

// Components on the 0 to 255 scale, passed unchanged to rgb255.
struct RGB {
    double red, green, blue;
};

// The custom colours, the same for every item, in row order (components 0 to 255).
constexpr std::array<RGB, 11> kPalette = {{
    {255, 0, 0},
    {128, 128, 255},
    {255, 128, 192},
    {0, 128, 255},
    {192, 192, 192},
    {0, 0, 0},
    {255, 128, 0},
    {202, 215, 40},
    {150, 214, 127},
    {214, 91, 102},
    {211, 176, 91},
}};

// The bank's colour of each item, by `ColorSelection`; the same values the first launch stores.
constexpr std::array<RGB, 4> kOrganizationColors = {{
    {12, 0, 240},
    {239, 239, 244},
    {68, 68, 68},
    {12, 0, 240},
}};

// Header titles by section index: the organisation title first, the palette title second.
constexpr std::array<std::string_view, 2> kSectionTitleKeys = {"APPLICATION_UI_ORGANIZATIONCOLOR",
                                                               "APPLICATION_UI_CUSTOMCOLOR"};

constexpr double kHeaderHeight = 50;
constexpr double kHeaderLabelInset = 10;
constexpr std::string_view kColorSelectionCellIdentifier = "Cell";

// Each call builds a new colour object, even for the same triple.
platform::ColorRef makeColor(const RGB& rgb) {
    return platform::Color::rgb255(rgb.red, rgb.green, rgb.blue);
}

// Colours are objects; two of them are the same colour when their components are equal, whichever
// object each is.
bool isSameColor(const platform::ColorRef& a, const platform::ColorRef& b) {
    // A null on either side never matches, so no row is checked when the item names nothing or a
    // row has no colour.
    return a && b && a->hasSameComponents(*b);
}

} // namespace

platform::ColorRef BKColorSelectionViewController::organizationColor(std::int32_t selection) {
    // The check runs on the signed value, so 4 or -1 returns null instead of indexing
    // kOrganizationColors.
    if (selection < 0 || selection >= static_cast<std::int32_t>(kOrganizationColors.size()))
        return nullptr;
    return makeColor(kOrganizationColors[static_cast<std::size_t>(selection)]);
}

int BKColorSelectionViewController::paletteCount() {
    return static_cast<int>(kPalette.size());
}

platform::ColorRef BKColorSelectionViewController::paletteColor(int row) {
    // Same bound as the palette section's row count, so -1 or 11 gives null.
    if (row < 0 || row >= paletteCount())
        return nullptr;
    return makeColor(kPalette[static_cast<std::size_t>(row)]);
}

void BKColorSelectionViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
}

void BKColorSelectionViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

int BKColorSelectionViewController::numberOfSectionsInTableView(platform::TableView&) {
    return 2;
}

int BKColorSelectionViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    switch (section) {
    case kOrganizationSection:
        // Only the colour of the item being edited is offered here, not the other three items'
        // organisation colours.
        return 1;
    case kPaletteSection:
        return paletteCount();
    default:
        return 0;
    }
}

std::shared_ptr<platform::TableViewCell>
BKColorSelectionViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) {
    auto cell = defaultStyleCell(tableView, kColorSelectionCellIdentifier);
    // No selection highlight, so the row keeps its own colour as its background while tapped.
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const auto color = colorForRow(indexPath);
    cell->setBackgroundColor(color);
    // Marked when the row's new colour object has the same components as the stored one, such as
    // palette row 5 (0, 0, 0) against a stored black.
    cell->setAccessoryType(isSameColor(color, currentColor())
                               ? platform::TableViewCellAccessoryType::Checkmark
                               : platform::TableViewCellAccessoryType::None);
    return cell;
}

std::optional<double> BKColorSelectionViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                        int) {
    // Every section gets a 50-point header, the same height the header view below is built with.
    return kHeaderHeight;
}

std::shared_ptr<platform::View>
BKColorSelectionViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    // Only the two titled sections get a header view; any other section number gets none.
    if (section < 0 || section >= static_cast<int>(kSectionTitleKeys.size()))
        return nullptr;
    // Sized from the screen's width at the time of the call. For a width of 320, the label is 300
    // wide and starts at x 10.
    const double width = view()->bounds().width();
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kHeaderHeight));
    auto label = platform::View::make<platform::Label>(
        platform::Rect(kHeaderLabelInset, 0, width - 2 * kHeaderLabelInset, kHeaderHeight));
    // Zero lines lets a long title wrap inside the 50-point header.
    label->setNumberOfLines(0);
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setText(BKLocalizedString(kSectionTitleKeys[static_cast<std::size_t>(section)]));
    label->setTextAlignment(BKLanguageTextAlignment());
    label->setFont(BKLanguageFont());
    header->addSubview(label);
    return header;
}

void BKColorSelectionViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                      platform::IndexPath indexPath) {
    // Only the organisation row and palette rows inside the palette's range are acted on; any
    // other tap returns at once.
    const bool organizationRow = indexPath.section == kOrganizationSection && indexPath.row == 0;
    const bool paletteRow =
        indexPath.section == kPaletteSection && indexPath.row >= 0 && indexPath.row < paletteCount();
    if (!organizationRow && !paletteRow)
        return;
    const auto unmark = [&tableView](platform::IndexPath path) {
        if (auto cell = tableView.cellForRowAtIndexPath(path))
            cell->setAccessoryType(platform::TableViewCellAccessoryType::None);
    };
    // The organisation row is unmarked only for a palette choice; when it is chosen itself, it is
    // marked again just below.
    if (paletteRow)
        unmark({kOrganizationSection, 0});
    // Every palette row is cleared before the chosen cell is marked, so at most one visible row
    // carries the checkmark.
    for (int row = 0; row < paletteCount(); ++row)
        unmark({kPaletteSection, row});
    if (auto chosen = tableView.cellForRowAtIndexPath(indexPath))
        chosen->setAccessoryType(platform::TableViewCellAccessoryType::Checkmark);

    // colorForRow builds a fresh object, so the stored colour equals the row's colour only by
    // components; this is what the cell check compares.
    storeColor(colorForRow(indexPath));
    // The bars' global look too, which the platform's own sheets (the message composer) take.
    applyChangedLook();
}

platform::ColorRef BKColorSelectionViewController::colorForRow(platform::IndexPath indexPath) const {
    // The organisation row's colour depends on colorSelection_, so an item outside 0 to 3 gives
    // null here.
    if (indexPath.section == kOrganizationSection && indexPath.row == 0)
        return organizationColor(colorSelection_);
    if (indexPath.section == kPaletteSection)
        return paletteColor(indexPath.row);
    return nullptr;
}

platform::ColorRef BKColorSelectionViewController::currentColor() const {
    const auto& utility = BKUtility::sharedUtility();
    // Maps each item to its getter in the settings, in the same order storeColor uses for the
    // setters.
    switch (colorSelection_) {
    case kTopColor:
        return utility.NavigationBarBarTintColor();
    case kBackgroundColor:
        return utility.BackgroundColor();
    case kFontColor:
        return utility.FontColor();
    case kMenuColor:
        return utility.MenuColor();
    default:
        return nullptr;
    }
}

void BKColorSelectionViewController::storeColor(platform::ColorRef color) const {
    auto& utility = BKUtility::sharedUtility();
    // Moves the colour into the setter of the item named by colorSelection_, mirroring
    // currentColor's cases one for one.
    switch (colorSelection_) {
    case kTopColor:
        utility.setNavigationBarBarTintColor(std::move(color));
        break;
    case kBackgroundColor:
        utility.setBackgroundColor(std::move(color));
        break;
    case kFontColor:
        utility.setFontColor(std::move(color));
        break;
    case kMenuColor:
        utility.setMenuColor(std::move(color));
        break;
    default:
        break; // names no item: nothing is stored
    }
}
