#include "ui/BKTileGrid.h"

#include "core/BKMenuItem.h"
#include "core/BKReadableColor.h"
#include "core/BKUtility.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/media/PixelBuffer.h"
#include "platform/media/SoundPlayer.h"
#include "platform/render/Snapshot.h"
#include "platform/runloop/RunLoop.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/GestureRecognizer.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/ScrollView.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/ViewController.h"
#include "ui/BKScreenFrame.h"
#include "ui/BKTheme.h"
#include "ui/UIImageImageEffects.h"
#include "ui/VXButton.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace {

using platform::Rect;

// The measures of one device class. A phone lower than kShortScreenHeight, when the owner applies
// the short-screen rule, takes the short tile height and row step.
struct TileGeometry {
    double firstColumnDivisor;
    double secondColumnOffset;
    double tileWidth;
    double tileHeight;
    double rowStep;
    // The last tile of an odd count stands alone, centred as if it were lonelyTileSpan wide.
    double lonelyTileSpan;
    double lonelyTileWidth;
    double lonelyTileHeight;
};

constexpr TileGeometry kPhoneGeometry{3, 80, 100, 120, 134, 100, 100, 120};
constexpr TileGeometry kTabletGeometry{6, 280, 200, 220, 220, 180, 200, 240};
constexpr double kShortScreenHeight = 450;
constexpr double kShortTileHeight = 105;
constexpr double kShortRowStep = 100;
constexpr double kTilesWidth = 180;
constexpr double kFirstRowY = 10;
constexpr double kContentBelowLastRow = 100;
constexpr double kEmptyContentHeight = 110;
constexpr const char* kBackgroundImageName = "backgroundrovanta.png";
// A tile's title keeps this gap from its own mark above and from the next row's below. Beside it, the
// title is at most as wide as the step from one column to the next less an em of its font, the least
// gutter that keeps the titles of neighbouring tiles from reading as one line; a longer title wraps, on
// up to three lines (a title of three or four words, such as "Cheques, loans and insurance", at the
// largest sizes), and a row whose titles need more height for their lines than the grid's measures
// give grows by as much. A title that three lines of its width cannot hold shrinks until it fits, down
// to the smallest size the settings offer: smaller, it would read tiny among its neighbours.
constexpr double kTitleGap = 6;
constexpr int kTitleLines = 3;

// The tablet's backdrop: the background picture framed 10 points in from the top left, drawn at one
// pixel a point, blurred, and shown over the whole of the screen's view. It lies in the screen's view
// behind the scroll view, which clips: inside it, the part of the view the scroll view leaves out (a
// bar's height at the bottom of a menu, the drop-down menu's while it is open) would show none of it.
std::shared_ptr<platform::ImageView> blurredBackground(const platform::View& screenView) {
    const platform::Size size = screenView.frame().size;
    auto picture = platform::View::make<platform::ImageView>(platform::Image::named(kBackgroundImageName));
    picture->setFrame(Rect(10, 10, size.width - 10, size.height - 10));
    auto background = platform::View::make<platform::ImageView>(screenView.bounds());
    if (auto drawn = platform::snapshotView(*picture, 1.0))
        background->setImage(BKTileGrid::blurredPicture(*drawn, BKTileGrid::kBackgroundBlurRadius));
    return background;
}

// The mean colour of the part `area` of a picture drawn over `size` points, taken as opaque; null where
// the picture has no pixels.
platform::ColorRef averageColor(const platform::Image& picture, const Rect& area, platform::Size size) {
    const auto& pixels = picture.pixels();
    if (!pixels || pixels->isEmpty() || size.width <= 0 || size.height <= 0)
        return nullptr;
    const double across = pixels->width / size.width;
    const double down = pixels->height / size.height;
    double red = 0, green = 0, blue = 0, alpha = 0;
    for (int y = static_cast<int>(area.minY() * down); y < static_cast<int>(area.maxY() * down); ++y) {
        for (int x = static_cast<int>(area.minX() * across); x < static_cast<int>(area.maxX() * across);
             ++x) {
            const std::uint32_t pixel = pixels->at(x, y);
            red += (pixel >> 16) & 0xff;
            green += (pixel >> 8) & 0xff;
            blue += pixel & 0xff;
            alpha += pixel >> 24;
        }
    }
    if (alpha <= 0)
        return nullptr;
    // Premultiplied components: their sums over the alphas' sum are the mean of the drawn colour.
    return platform::Color::rgba(red / alpha, green / alpha, blue / alpha, 1);
}

// The colour of a tile's title whose letters lie in `title` (across, in the backdrop's points) and pass
// over the whole height of `backdrop` as the tiles scroll: her text colour where it reads on every band of
// the title's height down that column, else black or white, whichever reads better on the band where it
// reads worst.
platform::ColorRef titleColorOverBackdrop(const platform::ImageView& backdrop, const Rect& title) {
    const platform::Size size = backdrop.bounds().size;
    const double band = std::max(1.0, title.height());
    std::vector<platform::ColorRef> behind;
    for (double top = 0; top < size.height; top += band) {
        const Rect area(title.minX(), top, title.width(), std::min(band, size.height - top));
        if (auto colour = averageColor(*backdrop.image(), area, size))
            behind.push_back(std::move(colour));
    }
    const auto herColour = BKUtility::sharedUtility().FontColor() ? BKUtility::sharedUtility().FontColor()
                                                                  : platform::Color::black();
    const auto worst = [&behind](const platform::ColorRef& text) {
        double least = kBKLeastTextContrast * 7; // above any contrast there is
        for (const auto& colour : behind)
            least = std::min(least, BKContrastRatio(*text, *colour));
        return least;
    };
    if (behind.empty() || worst(herColour) >= kBKLeastTextContrast)
        return herColour;
    const auto black = platform::Color::black();
    const auto white = platform::Color::white();
    return worst(black) >= worst(white) ? black : white;
}

// Lays the title of `tile`, in its font, under the tile's mark: on up to three lines that shrink to fit,
// no smaller than the smallest offered size, in the height the grid's measures give it or in the taller
// height its lines need at its own size. Returns how much taller than the grid's measures it is.
double layTileTitle(VXButton& tile, bool tablet, double columnStep, double rowStep) {
    auto& label = *tile.titleLable();
    label.setNumberOfLines(kTitleLines);
    label.setAdjustsFontSizeToFitWidth(true);
    const double fontSize = label.font().pointSize;
    label.setMinimumScaleFactor(BKSmallestOfferedScale(label.font()));
    const Rect l = label.frame();
    const double width = std::min(l.size.width + 40, columnStep - fontSize);
    const double x = l.origin.x + (l.size.width - width) / 2;
    // On a phone the title keeps kTitleGap from its own mark above and from the next row's below.
    const double top =
        tablet ? l.origin.y - 20 : std::max(l.origin.y, tile.imageView()->frame().maxY() + kTitleGap);
    const double room = tablet ? 2 * l.size.height + 20
                               : std::min(l.origin.y + l.size.height + 20, rowStep - kTitleGap) - top;
    const double height = std::max(
        room, platform::TextMetrics::shared().measure(tile.Title(), label.font(), width, kTitleLines).height);
    label.setFrame(Rect(x, top, width, height));
    return height - room;
}

} // namespace

std::shared_ptr<BKTileGrid> BKTileGrid::create(std::weak_ptr<platform::ViewController> owner,
                                               ScreenOpener opener, MenuCloser closeMenu,
                                               ShortScreenRule shortScreenRule) {
    return std::make_shared<BKTileGrid>(std::move(owner), std::move(opener), std::move(closeMenu),
                                        shortScreenRule);
}

BKTileGrid::BKTileGrid(std::weak_ptr<platform::ViewController> owner, ScreenOpener opener,
                       MenuCloser closeMenu, ShortScreenRule shortScreenRule)
    : owner_(std::move(owner)), opener_(std::move(opener)), closeMenu_(std::move(closeMenu)),
      shortScreenRule_(shortScreenRule) {}

void BKTileGrid::build(std::vector<std::shared_ptr<BKMenuItem>> items) {
    setIsPushed(false);
    const auto owner = owner_.lock();
    if (!owner)
        return;
    const auto& view = owner->view();

    if (scrollView_) {
        const auto previous = scrollView_->subviews();
        for (const auto& subview : previous) {
            if (dynamic_cast<VXButton*>(subview.get()))
                subview->removeFromSuperview();
        }
        scrollView_->removeFromSuperview();
    }
    if (background_) {
        background_->removeFromSuperview();
        background_.reset();
    }
    menuitems_ = std::move(items);

    const Rect viewFrame = view->frame();
    const double width = viewFrame.size.width;
    const double height = viewFrame.size.height;
    const bool tablet = platform::isTablet();
    const TileGeometry& geometry = tablet ? kTabletGeometry : kPhoneGeometry;
    const bool shortScreen =
        !tablet && shortScreenRule_ == ShortScreenRule::Apply && height < kShortScreenHeight;
    const double tileHeight = shortScreen ? kShortTileHeight : geometry.tileHeight;
    const double rowStep = shortScreen ? kShortRowStep : geometry.rowStep;

    scrollView_ = platform::View::make<platform::ScrollView>(
        Rect(viewFrame.origin.x, 0, width, height - heightLeftOut_));
    view->addSubview(scrollView_);
    if (tablet) {
        background_ = blurredBackground(*view);
        view->insertSubviewBelowSubview(background_, scrollView_.get());
    }

    const std::size_t count = menuitems_.size();
    const double x0 = (width - kTilesWidth) / geometry.firstColumnDivisor;
    const double columnStep = x0 + geometry.secondColumnOffset;
    // n/2 rounded up, as the count times a half in single precision plus a half, truncated.
    const auto rows = static_cast<std::size_t>(static_cast<float>(count) * 0.5f + 0.5f);
    if (rows == 0) {
        scrollView_->setContentSize({0, kEmptyContentHeight});
        return;
    }

    auto& utility = BKUtility::sharedUtility();
    const std::weak_ptr<BKTileGrid> weakGrid = weak_from_this();
    double y = kFirstRowY;
    for (std::size_t row = 0; row < rows; ++row) {
        // The most this row's titles need beyond the height the grid gives them.
        double rowGrowth = 0;
        double x = x0;
        for (std::size_t column = 0; column < 2; ++column) {
            const std::size_t index = 2 * row + column;
            if (index >= count)
                break;
            const auto& item = menuitems_[index];
            auto tile = platform::View::make<VXButton>(Rect(x, y, geometry.tileWidth, tileHeight));
            if (tablet) {
                tile->setShowAnimation(false);
                tile->imageView()->setFrame(Rect(x0 - 55, 30, 120, 120));
            }
            tile->imageView()->setImage(item ? item->image() : nullptr);
            tile->setTitle(item ? item->title() : std::string());

            const auto& label = tile->titleLable();
            label->setFont(BKLanguageFont());
            label->setTextColor(BKThemeTextColor());
            label->setBackgroundColor(platform::Color::clear());
            rowGrowth = std::max(rowGrowth, layTileTitle(*tile, tablet, columnStep, rowStep));
            tile->imageView()->setBackgroundColor(utility.MenuColor());

            tile->setTag(item ? item->tag() : 0);
            tile->addTarget(
                [weakGrid](platform::Control& sender) {
                    if (const auto grid = weakGrid.lock())
                        grid->btn_tap(sender);
                },
                platform::ControlEventTouchUpInside);
            scrollView_->addSubview(tile);

            if (index + 1 == count) {
                if (count % 2 == 1)
                    tile->setFrame(Rect((width - geometry.lonelyTileSpan) / 2, y, geometry.lonelyTileWidth,
                                        geometry.lonelyTileHeight));
                break;
            }
            x = 2 * x + geometry.secondColumnOffset;
        }
        y += rowStep + rowGrowth;
    }
    // On a tablet the titles stand on the backdrop's picture, which stays while they scroll over it: each
    // takes a colour that reads on every part of the picture its column passes.
    if (background_ && background_->image()) {
        for (const auto& subview : scrollView_->subviews()) {
            const auto tile = std::dynamic_pointer_cast<VXButton>(subview);
            if (!tile)
                continue;
            auto& label = *tile->titleLable();
            const Rect title = label.frame().offsetBy(tile->frame().minX(), tile->frame().minY());
            label.setTextColor(
                titleColorOverBackdrop(*background_, title.offsetBy(scrollView_->frame().minX(), 0)));
        }
    }
    scrollView_->setContentSize({0, y + kContentBelowLastRow});
}

void BKTileGrid::btn_tap(platform::Control& sender) {
    if (!BKUtility::sharedUtility().silent()) {
        // A missing sound gives a player that plays nothing.
        const auto path = platform::Bundle::main().pathForResource("tap", "mp3");
        player_ = platform::SoundSystem::shared().makePlayer(path.value_or(std::filesystem::path()));
        if (player_)
            player_->play();
    }
    if (isPushed_)
        return;
    isPushed_ = true;
    const std::int64_t tag = sender.tag();
    const std::weak_ptr<BKTileGrid> weakGrid = weak_from_this();
    platform::performAfterDelay(platform::seconds(kPushDelay), [weakGrid, tag] {
        if (const auto grid = weakGrid.lock())
            grid->pushView(tag);
    });
}

void BKTileGrid::pushView(std::int64_t tag) {
    const auto owner = owner_.lock();
    if (!owner)
        return;
    auto screen = opener_ ? opener_(tag) : nullptr;
    const auto navigation = owner->navigationController();
    if (!screen || !navigation) {
        // Nothing opens: the menu must not stay blocked until it is shown again. A tile that started
        // a command keeps the tiles until the command ends (it may have ended already, inside the
        // opener, when the network could not be reached).
        if (!heldByOpener_)
            isPushed_ = false;
        return;
    }
    navigation->pushViewController(std::move(screen), true);
}

void BKTileGrid::menuAnimated(bool opening) {
    const auto owner = owner_.lock();
    if (!owner || !scrollView_)
        return;
    const Rect from = scrollView_->frame();
    const auto frame = std::dynamic_pointer_cast<BKScreenFrame>(owner);
    const double menuHeight = frame ? frame->dropDownMenuHeight() : kBKDropDownMenuHeight;
    const Rect to = opening ? Rect(from.origin.x, menuHeight, from.size.width, from.size.height - menuHeight)
                            : Rect(from.origin.x, 0, from.size.width, from.size.height + menuHeight);
    const auto scrollView = scrollView_;
    platform::View::animateWithDuration(kBKMenuSlideDuration, 0, platform::AnimationOptionNone,
                                        [scrollView, to] { scrollView->setFrame(to); }, {});

    const auto& view = owner->view();
    if (opening) {
        auto cover = platform::View::make(to);
        cover->setTag(kCoverTag);
        const std::weak_ptr<BKTileGrid> weakGrid = weak_from_this();
        cover->addGestureRecognizer(
            platform::TapGestureRecognizer::create([weakGrid](platform::GestureRecognizer& tap) {
                if (const auto grid = weakGrid.lock())
                    grid->overalView_tap(tap);
            }));
        view->addSubview(cover);
        return;
    }
    const auto subviews = view->subviews();
    for (const auto& subview : subviews) {
        if (subview->tag() == kCoverTag) {
            subview->removeFromSuperview();
            break;
        }
    }
}

void BKTileGrid::overalView_tap(platform::GestureRecognizer& recognizer) {
    if (const auto cover = recognizer.view())
        cover->removeFromSuperview();
    if (closeMenu_)
        closeMenu_();
}

std::shared_ptr<platform::Image> BKTileGrid::blurredPicture(const platform::Image& picture, double radius) {
    const auto& pixels = picture.pixels();
    if (!pixels || pixels->isEmpty())
        return nullptr;
    platform::PixelBuffer buffer = *pixels;
    const int box = image_effects::boxKernelSize(radius, 1.0);
    for (int pass = 0; pass < 3; ++pass)
        image_effects::boxConvolve(buffer, box);
    return std::make_shared<platform::Image>(
        picture.name(), std::make_shared<const platform::PixelBuffer>(std::move(buffer)), picture.scale());
}
