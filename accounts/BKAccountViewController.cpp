#include "accounts/BKAccountViewController.h"

#include "accounts/BKAccountManagementViewController.h"
#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "onboarding/BKChangePasscodeViewController.h"
#include "platform/foundation/Format.h"
#include "platform/media/Image.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Storyboard.h"
#include "ui/BKTheme.h"
#include "ui/BKTileGrid.h"

#include <string_view>

namespace {

struct AccountSettingsTile {
    std::int64_t tag;
    std::string_view titleKey;
    // Takes one argument, an empty text on every device.
    std::string_view imageNameFormat;
    // The storyboard identifier of the screen the tile opens.
    std::string_view identifier;
};

// In grid order, two a row.
constexpr AccountSettingsTile kTiles[] = {
    {2, "MESSAGECOMMAND_GAP_TITLE", "getpasscode%@.png", "accountPasswordWithCardViewController"},
    {1, "MESSAGECOMMAND_PIN_TITLE", "passcodewhite%@.png", "changePasscodeViewController"},
    {4, "MESSAGECOMMAND_REP_TITLE", "transfer%@.png", "transferAccountsToMobileViewController"},
    {6, "APPLICATION_UI_SHEBA", "calculator%@.png", "calculateBinViewController"},
    {0, "MESSAGECOMMAND_LIST_TITLE", "accountlist%@.png", "accountmanagementViewController"},
    {5, "MESSAGECOMMAND_TMP_TITLE", "newsim%@.png", "transferToMobilePermissionViewController"},
};

} // namespace

void BKAccountViewController::didMake() {
    BKViewController::didMake();
    const std::weak_ptr<BKAccountViewController> weakSelf =
        std::static_pointer_cast<BKAccountViewController>(shared_from_this());
    tileGrid_ = BKTileGrid::create(
        weakSelf, &BKAccountViewController::screenForTag,
        [weakSelf] {
            if (const auto self = weakSelf.lock())
                self->toggleMenu();
        },
        BKTileGrid::ShortScreenRule::Ignore);
}

const std::shared_ptr<platform::ScrollView>& BKAccountViewController::scrollView() const {
    return tileGrid_->scrollView();
}

const std::vector<std::shared_ptr<BKMenuItem>>& BKAccountViewController::menuitems() const {
    return tileGrid_->menuitems();
}

bool BKAccountViewController::isPushed() const {
    return tileGrid_->isPushed();
}

const std::shared_ptr<platform::SoundPlayer>& BKAccountViewController::player() const {
    return tileGrid_->player();
}

void BKAccountViewController::viewDidLoad() {
    BKViewController::viewDidLoad();
    navigationItem().setLeftItemsSupplementBackButton(true);
    std::vector<std::shared_ptr<BKMenuItem>> items;
    items.reserve(std::size(kTiles));
    for (const auto& tile : kTiles) {
        items.push_back(BKMenuItem::initWithTitleAndImageAndTag(
            BKLocalizedString(tile.titleKey),
            platform::Image::named(platform::formatTemplate(tile.imageNameFormat, {""})), tile.tag));
    }
    tileGrid_->build(std::move(items));
}

void BKAccountViewController::viewWillAppear(bool animated) {
    BKViewController::viewWillAppear(animated);
    tileGrid_->setIsPushed(false);
}

void BKAccountViewController::btn_tap(platform::Control& sender) {
    tileGrid_->btn_tap(sender);
}

void BKAccountViewController::pushView(std::int64_t tag) {
    tileGrid_->pushView(tag);
}

void BKAccountViewController::menuAnimated(bool opening) {
    tileGrid_->menuAnimated(opening);
}

void BKAccountViewController::overalView_tap(platform::GestureRecognizer& recognizer) {
    tileGrid_->overalView_tap(recognizer);
}

std::shared_ptr<platform::ViewController> BKAccountViewController::screenForTag(std::int64_t tag) {
    for (const auto& tile : kTiles) {
        if (tile.tag != tag)
            continue;
        const auto storyboard = platform::Storyboard::named(BKLanguageStoryboardName());
        auto screen = storyboard
                          ? storyboard->instantiateViewControllerWithIdentifier(std::string(tile.identifier))
                          : nullptr;
        if (auto list = std::dynamic_pointer_cast<BKAccountManagementViewController>(screen))
            list->setAccountManagementType(BKAccountManagementViewController::kManagementType);
        else if (auto change = std::dynamic_pointer_cast<BKChangePasscodeViewController>(screen))
            change->setPassCodeType(BKChangePasscodeViewController::kTypeAccountPasswordOfChosenAccount);
        return screen;
    }
    return nullptr;
}
