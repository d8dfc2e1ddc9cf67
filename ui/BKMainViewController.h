#pragma once

#include "accounts/BKUpdateAccountInfoServiceDelegate.h"
#include "ui/BKViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BKMenuItem;
class BKTileGrid;
class BKUpdateAccountInfoService;

namespace platform {
class Control;
class GestureRecognizer;
class ScrollView;
class SoundPlayer;
} // namespace platform

// The home screen after login: seven tiles in two columns, each opening one group of services, in
// the common screen frame. It owns its tile grid and rebuilds it every time it appears, so a
// language, font size or colour chosen elsewhere shows when the user comes back. When it loads it
// refreshes the account list in the background ("lif", no overlay); it answers none of that
// command's messages, so only the frame's outcome handling (time-out, expired login, connection
// failure) ever shows anything of it. Made in code with make(); main thread only.
class BKMainViewController : public BKViewController, public BKUpdateAccountInfoServiceDelegate {
public:
    BKMainViewController() = default;
    std::string className() const override { return "BKMainViewController"; }

    // YES leaves the account list alone when the view loads (the first-run flow has just fetched
    // it). Read once, in viewDidLoad; NO by default.
    bool doNotUpdateAccInBackground() const { return doNotUpdateAccInBackground_; }
    void setDoNotUpdateAccInBackground(bool suppress) { doNotUpdateAccInBackground_ = suppress; }
    // The background refresh sent when the view loaded, kept while the screen lives; null when
    // suppressed.
    const std::shared_ptr<BKUpdateAccountInfoService>& updateAccountInfoService() const {
        return updateAccountInfoService_;
    }

    // The grid and its state (see BKTileGrid).
    const std::shared_ptr<BKTileGrid>& tileGrid() const { return tileGrid_; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const;
    const std::vector<std::shared_ptr<BKMenuItem>>& menuitems() const;
    bool isPushed() const;
    const std::shared_ptr<platform::SoundPlayer>& player() const;

    void viewDidLoad() override;
    // Clears isPushed and builds a fresh grid.
    void viewWillAppear(bool animated) override;
    // Builds the tile table in the current language and lays a new grid of it.
    void initIcon();
    // A tile's touch-up-inside: the tap sound, then the tile's screen 1.0 s after the first tap.
    void btn_tap(platform::Control& sender);
    // Opens the screen of `tag` on the menu's navigation controller; a tag without a screen opens
    // nothing and leaves the tiles usable.
    void pushView(std::int64_t tag);
    // The drop-down menu opens or closes: the tiles slide below it and are covered while it is open.
    void menuAnimated(bool opening) override;
    // The cover's tap: the cover goes and the drop-down menu closes.
    void overalView_tap(platform::GestureRecognizer& recognizer);

    // A new screen for a tile's tag: 0 account services, 1 card services, 2 cheque services,
    // 3 other services, 4 inbox, 5 account management, 6 settings, 8 charge, 9 bills; null for any
    // other tag or a screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);

protected:
    void didMake() override;

private:
    bool doNotUpdateAccInBackground_ = false;
    std::shared_ptr<BKUpdateAccountInfoService> updateAccountInfoService_;
    std::shared_ptr<BKTileGrid> tileGrid_;
};
