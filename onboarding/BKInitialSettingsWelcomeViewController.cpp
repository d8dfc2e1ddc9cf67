/*
 * Builds the table-style welcome screen, which has one section with one row, and a header that
 * holds a centred logo above two localised captions. welcomeHeaderLayout alone places the captions
 * and sizes the header. The height callback and the header-view callback both call it with the
 * table's current width, so the space the table reserves matches the view it gets. Selecting the
 * row replaces the window's root with the screen made from "mobileViewController", set to mobile
 * type 0 when that screen is a BKMobilePageScreen.
 */
#include "onboarding/BKInitialSettingsWelcomeViewController.h"

#include "core/BKLocalization.h"
#include "platform/media/Image.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKFormTable.h"
#include "ui/BKMobilePageScreen.h"
#include "ui/BKRootFlip.h"
#include "ui/BKTheme.h"

#include <algorithm>

namespace {

constexpr std::string_view kRowIdentifier = "defaultCell";
// Floor on the header's height: when the captions are short, the header is still 250 high.
constexpr double kLeastHeaderHeight = 250;
constexpr double kLogoSize = 120;
constexpr double kLogoTop = 40;
// The greeting starts this far below the logo, whose picture ends in the bank's name.
constexpr double kLogoToGreeting = 40;
// Between the greeting and the invitation, and below the invitation.
constexpr double kWelcomeLineGap = 6;
constexpr double kWelcomeBottomGap = 12;
// The measurement and the labels both use this line cap, so each caption is measured with the same
// wrapping it is drawn with.
constexpr int kWelcomeLines = 2;
constexpr std::string_view kGreetingKey = "APPLICTION_UI_WELCOME";
constexpr std::string_view kInvitationKey = "APPLICTION_UI_DO_INITIAL_SETTINGS";

// Where the header's two texts stand in a table `width` wide: each as high as its text needs in the
// language font at the settings' size, on up to two lines, one below the other.
struct WelcomeHeaderLayout {
    platform::Rect greeting;
    platform::Rect invitation;
    double height;
};

// Both callbacks compute the same layout on their own, so the header view and its reported height
// cannot drift apart. The greeting's top is passed as 40 + 120 + 40 = 200, just under the logo.
WelcomeHeaderLayout welcomeHeaderLayout(double width) {
    // A band with zero top and zero height is built only to learn the caption width for this table
    // width; the texts are wrapped to that width when measured.
    const platform::Rect band = BKBandCaptionFrame(width, 0, 0);
    const auto textHeight = [&band](std::string_view key) {
        return platform::TextMetrics::shared()
            .measure(BKLocalizedString(key), BKLanguageFont(), band.width(), kWelcomeLines)
            .height;
    };
    WelcomeHeaderLayout layout;
    layout.greeting =
        BKBandCaptionFrame(width, kLogoTop + kLogoSize + kLogoToGreeting, textHeight(kGreetingKey));
    layout.invitation =
        BKBandCaptionFrame(width, layout.greeting.maxY() + kWelcomeLineGap, textHeight(kInvitationKey));
    // For example, if the invitation ends at 230, 230 + 12 = 242 is under the floor and the header
    // stays 250; if it ends at 260, the header is 272.
    layout.height = std::max(kLeastHeaderHeight, layout.invitation.maxY() + kWelcomeBottomGap);
    return layout;
}

// Uses the same font and line cap as welcomeHeaderLayout, so the text fits the frame measured for
// it; shrink-to-width is allowed if it still runs wide.
std::shared_ptr<platform::Label> welcomeCaption(platform::Rect frame, std::string_view key) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setNumberOfLines(kWelcomeLines);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setTextColor(BKThemeTextColor());
    label->setBackgroundColor(platform::Color::clear());
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setFont(BKLanguageFont());
    label->setText(BKLocalizedString(key));
    return label;
}

} // namespace

// The flags are set before the base viewDidLoad so they are already in place when the base setup
// runs.
void BKInitialSettingsWelcomeViewController::viewDidLoad() {
    setIsHideMenu(true);
    setIsHideHelp(true);
    BKTableViewController::viewDidLoad();
    navigationItem().setLeftItemsSupplementBackButton(false);
}

int BKInitialSettingsWelcomeViewController::tableViewNumberOfRowsInSection(platform::TableView&,
                                                                           int section) {
    // Only section 0 has a row; every other section reports none.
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
BKInitialSettingsWelcomeViewController::tableViewHeightForHeaderInSection(platform::TableView& tableView,
                                                                          int section) {
    // The layout is recomputed from the current width, so the height follows any change of width;
    // sections other than 0 get height 0.
    return section == 0 ? welcomeHeaderLayout(tableView.bounds().width()).height : 0;
}

std::shared_ptr<platform::View>
BKInitialSettingsWelcomeViewController::tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                        int section) {
    if (section != 0)
        return nullptr;
    const double width = tableView.bounds().width();
    const WelcomeHeaderLayout layout = welcomeHeaderLayout(width);
    // The header is exactly as high as the height reported for section 0.
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, layout.height));
    // Centred horizontally: in a table 320 wide the logo's x is (320 − 120) / 2 = 100.
    auto logo = platform::View::make<platform::ImageView>(
        platform::Rect((width - kLogoSize) / 2, kLogoTop, kLogoSize, kLogoSize));
    logo->setImage(platform::Image::named("rovanta.png"));
    header->addSubview(logo);
    header->addSubview(welcomeCaption(layout.greeting, kGreetingKey));
    header->addSubview(welcomeCaption(layout.invitation, kInvitationKey));
    return header;
}

void BKInitialSettingsWelcomeViewController::tableViewDidSelectRowAtIndexPath(platform::TableView&,
                                                                              platform::IndexPath indexPath) {
    // A selection outside section 0 does nothing.
    if (indexPath.section != 0)
        return;
    // If no screen can be made, the tap does nothing and the welcome screen stays.
    auto mobile = BKInstantiateLanguageScreen("mobileViewController");
    if (!mobile)
        return;
    // Only a BKMobilePageScreen gets type 0; a screen of another class still becomes the root,
    // without it.
    if (auto page = std::dynamic_pointer_cast<BKMobilePageScreen>(mobile))
        page->setMobileType(0);
    BKSetWindowRootTo(std::move(mobile));
}
