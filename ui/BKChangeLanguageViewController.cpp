#include "ui/BKChangeLanguageViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "ui/BKTheme.h"

#include <array>
#include <string_view>

namespace {

// The name of each language, by its `Language` value.
constexpr std::array<std::string_view, 2> kLanguageNameKeys = {"APPLICATION_UI_PERSIAN",
                                                               "APPLICATION_UI_ENGLISH"};

constexpr std::string_view kCellIdentifier = "Cell";

} // namespace

void BKChangeLanguageViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
}

void BKChangeLanguageViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

int BKChangeLanguageViewController::tableViewNumberOfRowsInSection(platform::TableView&, int section) {
    return section == 0 ? static_cast<int>(kLanguageNameKeys.size()) : 0;
}

std::shared_ptr<platform::TableViewCell>
BKChangeLanguageViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                               platform::IndexPath indexPath) {
    auto cell = defaultStyleCell(tableView, kCellIdentifier);
    dressCell(*cell, indexPath.row);
    if (indexPath.row == BKUtility::sharedUtility().Language())
        cell->setAccessoryType(platform::TableViewCellAccessoryType::Checkmark);
    return cell;
}

void BKChangeLanguageViewController::tableViewDidSelectRowAtIndexPath(platform::TableView& tableView,
                                                                      platform::IndexPath indexPath) {
    if (indexPath.section != 0 || indexPath.row < 0 ||
        indexPath.row >= static_cast<int>(kLanguageNameKeys.size()))
        return;
    BKUtility::sharedUtility().setLanguage(indexPath.row);
    for (int row = 0; row < static_cast<int>(kLanguageNameKeys.size()); ++row) {
        if (auto cell = tableView.cellForRowAtIndexPath({0, row}))
            dressCell(*cell, row);
    }
    if (auto chosen = tableView.cellForRowAtIndexPath(indexPath))
        chosen->setAccessoryType(platform::TableViewCellAccessoryType::Checkmark);
    // The bar draws its title in the font the bar theme took from the language when the screen
    // appeared; styled again now, the new title is drawn in the new language's font at once, and the
    // bars of the screens she opens next in it too.
    applyChangedLook();
    setTitle(BKLocalizedString("CHANGELANGUAGE_TITLE"));
}

void BKChangeLanguageViewController::dressCell(platform::TableViewCell& cell, int row) {
    auto& label = *cell.textLabel();
    label.setTextAlignment(BKLanguageTextAlignment());
    label.setFont(BKLanguageFont());
    label.setTextColor(BKThemeTextColor());
    label.setText(row >= 0 && row < static_cast<int>(kLanguageNameKeys.size())
                      ? BKLocalizedString(kLanguageNameKeys[static_cast<std::size_t>(row)])
                      : std::string());
    cell.setAccessoryType(platform::TableViewCellAccessoryType::None);
}
