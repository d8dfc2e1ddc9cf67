#pragma once

#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The card services menu: eight tiles, four of them opening the one card form in one of its modes
// (balance, statement, lost card, the card's accounts), the others the card-to-card transfer, the bill
// payment and the charge purchase by card, and the direct top-up. The main menu makes it in code by
// class name and pushes it; the grid is laid anew at every appearance, so a language or theme chosen
// elsewhere shows on return. It sends nothing. Made with make(); main thread only.
class BKCardServicesViewController : public BKTileMenuViewController {
public:
    BKCardServicesViewController()
        : BKTileMenuViewController(GridBuild::EveryAppearance, BKTileGrid::ShortScreenRule::Ignore) {}
    std::string className() const override { return "BKCardServicesViewController"; }

    // Lets the back button stand beside the bar items.
    void viewDidLoad() override;

    // A new screen for a tile's tag, with what its tile sets on it; null for a tag without a tile or a
    // screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }

protected:
    std::vector<BKTileSpec> tileSpecs() const override;
};
