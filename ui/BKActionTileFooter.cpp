/*
 * Builds footer views of action tiles. Each public function makes a view of the given width and
 * kBKActionTileFooterHeight high, then adds one VXButton per tile through makeTile. makeTile
 * centres each tile on a point set by a share of the width and a height. The three-, two- and
 * one-tile footers differ only in where those centres fall.
 */
#include "ui/BKActionTileFooter.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/media/Image.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "ui/BKTheme.h"
#include "ui/VXButton.h"

namespace {

constexpr double kTitleWidening = 40;
constexpr double kTitleHeightening = 30;
constexpr double kTabletTitleRise = 20;
constexpr int kTitleLineCount = 2;
constexpr std::int64_t kTileTag = 1;
constexpr std::array<double, 3> kCentreShares = {0.2, 0.5, 0.8};
constexpr double kMiddleShare = 0.5;
constexpr std::array<double, 2> kPairCentreShares = {0.25, 0.75};
// The pair stands this much higher than the three tiles, which sit on the bottom edge.
constexpr double kPairCentreRise = 10;

// The frame puts the tile's centre at (centreX, centreY). With a centreY of 80, the footer's
// height, the tile spans y 20 to 140, so half of it lies below the footer's frame.
std::shared_ptr<VXButton> makeTile(const BKActionTile& tile, double centreX, double centreY, bool tablet) {
    auto& utility = BKUtility::sharedUtility();
    auto button = platform::View::make<VXButton>(platform::Rect(centreX - kBKActionTileWidth / 2,
                                                                centreY - kBKActionTileHeight / 2,
                                                                kBKActionTileWidth, kBKActionTileHeight));
    button->imageView()->setImage(platform::Image::named(tile.imageName));
    button->imageView()->setBackgroundColor(utility.MenuColor());
    button->setTitle(BKLocalizedString(tile.titleKey));
    const auto& title = button->titleLable();
    title->setFont(BKLanguageFont());
    title->setTextColor(BKThemeTextColor());
    title->setNumberOfLines(kTitleLineCount);
    platform::Rect frame = title->frame();
    // The rise and doubling come before the widening. A label at y 90 and 30 high becomes y 70 and
    // 60 high, then 90 high once the 30 is added.
    if (tablet && tile.tallTitleOnTablet) {
        frame.origin.y -= kTabletTitleRise;
        frame.size.height *= 2;
    }
    title->setFrame(platform::Rect(frame.origin.x - kTitleWidening / 2, frame.origin.y,
                                   frame.size.width + kTitleWidening, frame.size.height + kTitleHeightening));
    button->setTag(kTileTag);
    // A tile without an action gets no target. The lambda holds its own copy of the action,
    // captured by value.
    if (tile.action)
        button->addTarget([action = tile.action](platform::Control&) { action(); },
                          platform::ControlEventTouchUpInside);
    return button;
}

std::shared_ptr<platform::View> makeFooter(double width) {
    return platform::View::make<platform::View>(platform::Rect(0, 0, width, kBKActionTileFooterHeight));
}

} // namespace

std::shared_ptr<platform::View> BKMakeActionTileFooter(double width, std::array<BKActionTile, 3> tiles) {
    const bool tablet = platform::isTablet();
    auto footer = makeFooter(width);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        footer->addSubview(makeTile(tiles[i], width * kCentreShares[i], kBKActionTileFooterHeight, tablet));
    return footer;
}

std::shared_ptr<platform::View> BKMakeActionTilePairFooter(double width, std::array<BKActionTile, 2> tiles,
                                                           BKTilePairPlacement placement) {
    const bool tablet = platform::isTablet();
    const bool quarters = placement == BKTilePairPlacement::Quarters;
    // OuterFifths takes the first and last three-tile shares, 0.2 and 0.8, so its tiles line up
    // with a three-tile footer's outer tiles.
    const std::array<double, 2> shares =
        quarters ? kPairCentreShares : std::array<double, 2>{kCentreShares.front(), kCentreShares.back()};
    // Quarters lifts the centre from 80 to 70; on a footer 320 wide, its centres are at 80 and
    // 240.
    const double centreY = quarters ? kBKActionTileFooterHeight - kPairCentreRise : kBKActionTileFooterHeight;
    auto footer = makeFooter(width);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        footer->addSubview(makeTile(tiles[i], width * shares[i], centreY, tablet));
    return footer;
}

std::shared_ptr<platform::View> BKMakeSingleActionTileFooter(double width, BKActionTile tile) {
    auto footer = makeFooter(width);
    footer->addSubview(makeTile(tile, width * kMiddleShare, kBKActionTileFooterHeight, platform::isTablet()));
    return footer;
}
