#pragma once

#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The account settings menu: six tiles, each opening one screen of the language's storyboard (the
// account password with a card, the account password change, the accounts registered for transfers to
// a mobile number, the IBAN calculator, the account management list and the permission for transfers
// to a mobile number). The main menu makes it in code and pushes it. It fills its tile grid once when
// the view loads (not at every appearance, unlike the main menu); a tile whose screen
// cannot be made opens nothing and leaves the tiles usable. Made with make(); main thread only.
class BKAccountViewController : public BKTileMenuViewController {
public:
    BKAccountViewController()
        : BKTileMenuViewController(GridBuild::OnceAtLoad, BKTileGrid::ShortScreenRule::Ignore) {}
    std::string className() const override { return "BKAccountViewController"; }

    // The height of the bars above the view. The tiles are built when the view loads, while it is
    // still as high as the screen; leaving this height out makes them end where the laid-out view ends.
    static constexpr double kBarHeight = 64;

    // Lets the back button stand beside the bar items; the tiles are built here, once.
    void viewDidLoad() override;

    // A new screen for a tile's tag, with the property its tile sets: 0 the account management list
    // (management mode), 1 the account password change (the account picked there), 2 the account
    // password with a card, 4 the accounts for transfers to a mobile number, 5 the permission for those
    // transfers, 6 the IBAN calculator. Null for any other tag or a screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }

protected:
    std::vector<BKTileSpec> tileSpecs() const override;
};
