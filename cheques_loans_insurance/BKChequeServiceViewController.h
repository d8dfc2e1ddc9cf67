#pragma once

#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The cheque services menu: four tiles, one per cheque form (the amount, the inquiry, the maturity date
// and the transmission). Tag 4 names the cheque-book statement, which no tile carries: only a direct
// pushView(4) opens it. Made in code by class name; full-size tiles on every phone, laid anew at every
// appearance. Made with make(); main thread only.
class BKChequeServiceViewController : public BKTileMenuViewController {
public:
    static constexpr std::int64_t kChequeBookStatementTag = 4;

    BKChequeServiceViewController()
        : BKTileMenuViewController(GridBuild::EveryAppearance, BKTileGrid::ShortScreenRule::Ignore) {}
    std::string className() const override { return "BKChequeServiceViewController"; }

    // Lets the back button stand beside the bar items.
    void viewDidLoad() override;

    // A new screen of the language's storyboard for tags 0 to 4, or null for any other tag.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }

protected:
    std::vector<BKTileSpec> tileSpecs() const override;
};
