/*
 * Wires a tile menu to its grid. didMake creates the grid with weak links back to the menu, and
 * the load and appearance hooks rebuild the grid's tiles from the menu's table, as its build mode
 * says. Taps reach screenForTile through the grid's opener, and a tap on the cover reaches
 * toggleMenu through its closer.
 */
#include "ui/BKTileMenuViewController.h"

#include "core/BKLocalization.h"
#include "core/BKMenuItem.h"
#include "platform/foundation/Format.h"
#include "platform/media/Image.h"

void BKTileMenuViewController::didMake() {
    BKViewController::didMake();
    // The grid and both callbacks hold the menu only weakly because the menu holds the grid
    // strongly, so a strong capture here would keep the menu alive through its own grid.
    const std::weak_ptr<BKTileMenuViewController> weakSelf =
        std::static_pointer_cast<BKTileMenuViewController>(shared_from_this());
    tileGrid_ = BKTileGrid::create(
        weakSelf,
        [weakSelf](std::int64_t tag) -> std::shared_ptr<platform::ViewController> {
            const auto self = weakSelf.lock();
            // Once the menu is gone the opener returns null, which the grid treats like a tag that
            // opens no screen.
            return self ? self->screenForTile(tag) : nullptr;
        },
        [weakSelf] {
            if (const auto self = weakSelf.lock())
                self->toggleMenu();
        },
        shortScreenRule_);
}

void BKTileMenuViewController::viewDidLoad() {
    BKViewController::viewDidLoad();
    if (build_ == GridBuild::OnceAtLoad)
        initIcon();
}

void BKTileMenuViewController::viewWillAppear(bool animated) {
    BKViewController::viewWillAppear(animated);
    // Clears the pushed flag and any hold on return from an opened screen, so the tiles answer
    // taps again even in menus whose grid is not rebuilt.
    tileGrid_->setIsPushed(false);
    if (build_ == GridBuild::EveryAppearance)
        initIcon();
}

std::vector<std::shared_ptr<platform::ViewController>> BKTileMenuViewController::reachableScreens() const {
    std::vector<std::shared_ptr<platform::ViewController>> screens;
    for (const auto& tile : tileSpecs()) {
        if (auto screen = screenOfTile(tile.tag))
            screens.push_back(std::move(screen));
    }
    return screens;
}

void BKTileMenuViewController::initIcon() {
    std::vector<std::shared_ptr<BKMenuItem>> items;
    for (const auto& tile : tileSpecs()) {
        items.push_back(BKMenuItem::initWithTitleAndImageAndTag(
            BKLocalizedString(tile.titleKey),
            platform::Image::named(platform::formatTemplate(tile.imageNameFormat, {""})), tile.tag));
    }
    tileGrid_->build(std::move(items));
}
