#pragma once

#include "ui/BKViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BKMenuItem;
class BKTileGrid;

namespace platform {
class Control;
class GestureRecognizer;
class ScrollView;
class SoundPlayer;
} // namespace platform

// The account settings menu: six tiles, each opening one screen of the language's storyboard (the
// account password with a card, the account password change, the accounts registered for transfers to
// a mobile number, the IBAN calculator, the account management list and the permission for transfers
// to a mobile number). The main menu makes it in code and pushes it. It owns its tile grid, which it
// fills once when the view loads (not at every appearance, unlike the main menu); a tile whose screen
// cannot be made opens nothing and leaves the tiles usable. Made with make(); main thread only.
class BKAccountViewController : public BKViewController {
public:
    BKAccountViewController() = default;
    std::string className() const override { return "BKAccountViewController"; }

    // The grid and its state (see BKTileGrid).
    const std::shared_ptr<BKTileGrid>& tileGrid() const { return tileGrid_; }
    const std::shared_ptr<platform::ScrollView>& scrollView() const;
    const std::vector<std::shared_ptr<BKMenuItem>>& menuitems() const;
    bool isPushed() const;
    const std::shared_ptr<platform::SoundPlayer>& player() const;

    // Builds the six tiles in the current language.
    void viewDidLoad() override;
    // Lets a tile tap open a screen again.
    void viewWillAppear(bool animated) override;
    // A tile's touch-up-inside: the tap sound, then the tile's screen 1.0 s after the first tap.
    void btn_tap(platform::Control& sender);
    void pushView(std::int64_t tag);
    // The drop-down menu opens or closes: the tiles slide below it and are covered while it is open.
    void menuAnimated(bool opening) override;
    void overalView_tap(platform::GestureRecognizer& recognizer);

    // A new screen for a tile's tag, with the property its tile sets: 0 the account management list
    // (management mode), 1 the account password change (the account picked there), 2 the account
    // password with a card, 4 the accounts for transfers to a mobile number, 5 the permission for those
    // transfers, 6 the IBAN calculator. Null for any other tag or a screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);

protected:
    void didMake() override;

private:
    std::shared_ptr<BKTileGrid> tileGrid_;
};
