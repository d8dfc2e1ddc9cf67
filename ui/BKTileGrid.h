#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class BKMenuItem;

namespace platform {
class Control;
class GestureRecognizer;
class Image;
class ImageView;
class ScrollView;
class SoundPlayer;
class ViewController;
} // namespace platform

// The two-column grid of tiles that every tile menu shows, and what the tiles do when tapped.
//
// A tile-menu screen owns one grid (the only strong reference to it) and feeds it at every build
// with its ordered list of items; the grid holds the screen weakly and lays a new scroll view with
// a VXButton per item (and, on a tablet, a blurred background behind it) into the screen's view. A tile tap
// plays the tap sound and, unless a tap has already done so since the last build, opens the tapped tile's
// screen 1.0 s later by a timer on the main run loop; that timer holds the grid weakly, so a screen that goes
// before it fires is neither kept alive nor called. A tile that starts a command instead of opening a screen
// holds the tiles (holdTiles) until the command's end frees them. The screen forwards the drop-down menu's
// hook (menuAnimated) to the grid, which slides the tiles below the menu and covers them until it closes.
// Main thread only.
class BKTileGrid : public std::enable_shared_from_this<BKTileGrid> {
public:
    // Whether a phone view lower than 450 points gets shorter tiles and rows. Only the main menu
    // asks for it; the service menus keep the full size on every phone.
    enum class ShortScreenRule { Ignore, Apply };
    // Makes a new screen for a tile's tag, or null when the tag leads nowhere.
    using ScreenOpener = std::function<std::shared_ptr<platform::ViewController>(std::int64_t tag)>;
    // Asked, after a tap on the cover over the tiles, to close the drop-down menu.
    using MenuCloser = std::function<void()>;

    // The tag of the view that covers the tiles while the drop-down menu is open.
    static constexpr std::int64_t kCoverTag = 100;
    // The time between the first tile tap and the opening of its screen, in seconds.
    static constexpr double kPushDelay = 1.0;
    // The radius, in pixels, of the Gaussian blur of the tablet background.
    static constexpr double kBackgroundBlurRadius = 15;

    // `owner` is the screen whose view the grid fills and on whose navigation controller the
    // opened screens are pushed; the opener and the closer must not keep the owner alive.
    static std::shared_ptr<BKTileGrid> create(std::weak_ptr<platform::ViewController> owner,
                                              ScreenOpener opener, MenuCloser closeMenu,
                                              ShortScreenRule shortScreenRule);

    // How many points of the view's height, at the bottom, the scroll view leaves out (0 unless set):
    // the account settings menu keeps its tiles above the height of a bar.
    void setHeightLeftOut(double points) { heightLeftOut_ = points; }

    // Replaces the grid in the owner's view by a new one of `items`, in their order, styled with
    // the settings of this moment, and lets taps open a screen again. Nothing when the owner has
    // gone.
    void build(std::vector<std::shared_ptr<BKMenuItem>> items);

    // A tile's touch-up-inside: the tap sound unless the settings say silent, then, the first time
    // since the last build, the tile's screen after kPushDelay.
    void btn_tap(platform::Control& sender);
    // Opens the screen of `tag` on the owner's navigation controller, animated. When there is no
    // such screen (or no navigation controller) nothing is pushed and taps open screens again, unless
    // the opener held the tiles.
    void pushView(std::int64_t tag);
    // For a tile that starts something which ends later (a command) instead of opening a screen: its
    // opener calls this before starting it, and the tiles stay held after pushView until that end
    // frees them (setIsPushed(false)) or the next build.
    void holdTiles() {
        isPushed_ = true;
        heldByOpener_ = true;
    }

    // The drop-down menu starts opening (true) or closing (false): the scroll view slides down by
    // the menu's height, and back, in the menu's slide time; while open a cover with the scroll
    // view's new frame lies over the tiles and closes the menu when tapped.
    void menuAnimated(bool opening);
    // The cover's tap: the cover goes and the menu closer is called.
    void overalView_tap(platform::GestureRecognizer& recognizer);

    // The scroll view of the current build (null before the first), holding the tiles; it clips them to
    // its bounds, as every scroll view does.
    const std::shared_ptr<platform::ScrollView>& scrollView() const { return scrollView_; }
    // On a tablet, the blurred background of the current build, which fills the owner's view just behind
    // the scroll view and stays where it is while the tiles scroll or slide below the drop-down menu;
    // null on a phone.
    const std::shared_ptr<platform::ImageView>& background() const { return background_; }
    const std::vector<std::shared_ptr<BKMenuItem>>& menuitems() const { return menuitems_; }
    // True from the first tile tap until the next build (or until a push finds no screen and the
    // tiles are not held, or until what held them frees them).
    bool isPushed() const { return isPushed_; }
    void setIsPushed(bool pushed) {
        isPushed_ = pushed;
        heldByOpener_ = false;
    }
    // The player of the last tap sound; it lives until the next tap replaces it.
    const std::shared_ptr<platform::SoundPlayer>& player() const { return player_; }

    // A copy of `picture` (which must hold pixels) blurred like a Gaussian of `radius` pixels by
    // three box passes, edges extended; same size and scale. Null when the picture holds no pixels.
    static std::shared_ptr<platform::Image> blurredPicture(const platform::Image& picture, double radius);

    BKTileGrid(std::weak_ptr<platform::ViewController> owner, ScreenOpener opener, MenuCloser closeMenu,
               ShortScreenRule shortScreenRule);

private:
    std::weak_ptr<platform::ViewController> owner_;
    ScreenOpener opener_;
    MenuCloser closeMenu_;
    ShortScreenRule shortScreenRule_;
    double heightLeftOut_ = 0;
    std::shared_ptr<platform::ScrollView> scrollView_;
    std::shared_ptr<platform::ImageView> background_;
    std::vector<std::shared_ptr<BKMenuItem>> menuitems_;
    bool isPushed_ = false;
    bool heldByOpener_ = false;
    std::shared_ptr<platform::SoundPlayer> player_;
};
