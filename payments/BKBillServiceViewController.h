#pragma once

#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The bill services menu: the bill payment through the card-or-account chooser, the saved bills (the
// list of saved entries limited to bills) and the report of the bills paid. Made in code by class
// name; full-size tiles on every phone, laid anew at every appearance. It sends nothing. Made with
// make(); main thread only.
class BKBillServiceViewController : public BKTileMenuViewController {
public:
    BKBillServiceViewController()
        : BKTileMenuViewController(GridBuild::EveryAppearance, BKTileGrid::ShortScreenRule::Ignore) {}
    std::string className() const override { return "BKBillServiceViewController"; }

    // Lets the back button stand beside the bar items.
    void viewDidLoad() override;

    // A new screen for a tile's tag, with what its tile sets on it (0 the chooser leading to the bill
    // payment, 1 the saved bills, 2 the paid bills), or null for any other tag or a screen that is not
    // registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }

protected:
    std::vector<BKTileSpec> tileSpecs() const override;
};
