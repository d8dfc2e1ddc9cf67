#include "onboarding/BKInitialSettingsWelcomeViewController.h"

#include "core/BKLocalization.h"
#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "ui/BKFormTable.h"
#include "ui/BKMobilePageScreen.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTheme.h"

namespace {

constexpr std::string_view kRowIdentifier = "defaultCell";
constexpr double kHeaderHeight = 250;
constexpr double kLogoSize = 120;
constexpr double kLogoTop = 40;
constexpr double kWelcomeTop = 200;
constexpr double kInvitationTop = 220;
constexpr double kLabelHeight = 20;

std::shared_ptr<platform::Label> greyLabel(platform::Rect frame, std::string_view key, int lines) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setNumberOfLines(lines);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setTextColor(platform::Color::rgb255(135, 135, 140));
    label->setBackgroundColor(platform::Color::clear());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setFont(BKLanguageFont());
    label->setText(BKLocalizedString(key));
    return label;
}

} // namespace

void BKInitialSettingsWelcomeViewController::viewDidLoad() {
    setIsHideMenu(true);
    setIsHideHelp(true);
    BKTableViewController::viewDidLoad();
    navigationItem().setLeftItemsSupplementBackButton(false);
}

int BKInitialSettingsWelcomeViewController::tableViewNumberOfRowsInSection(platform::TableView&,
                                                                           int section) {
    return section == 0 ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell>
BKInitialSettingsWelcomeViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                       platform::IndexPath) {
    auto cell = defaultStyleCell(tableView, kRowIdentifier);
    BKStyleSendRow(*cell, BKLocalizedString("APPLICTION_UI_INITIAL_SETTINGS_BUTTON_TITLE"));
    return cell;
}

std::optional<double>
BKInitialSettingsWelcomeViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    return section == 0 ? kHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKInitialSettingsWelcomeViewController::tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                        int section) {
    if (section != 0)
        return nullptr;
    const double width = tableView.bounds().width();
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, kHeaderHeight));
    auto logo = platform::View::make<platform::ImageView>(
        platform::Rect((width - kLogoSize) / 2, kLogoTop, kLogoSize, kLogoSize));
    logo->setImage(platform::Image::named("rovanta.png"));
    header->addSubview(logo);
    header->addSubview(
        greyLabel(platform::Rect(0, kWelcomeTop, width, kLabelHeight), "APPLICTION_UI_WELCOME", 1));
    header->addSubview(greyLabel(platform::Rect(0, kInvitationTop, width, kLabelHeight),
                                 "APPLICTION_UI_DO_INITIAL_SETTINGS", 2));
    return header;
}

void BKInitialSettingsWelcomeViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                              platform::IndexPath indexPath) {
    if (indexPath.section != 0)
        return;
    auto mobile = BKInstantiateLanguageScreen("mobileViewController");
    if (!mobile)
        return;
    if (auto page = std::dynamic_pointer_cast<BKMobilePageScreen>(mobile))
        page->setMobileType(0);
    BKSetWindowRootTo(std::move(mobile));
}
