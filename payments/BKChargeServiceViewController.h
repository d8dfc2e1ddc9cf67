#pragma once

#include "banking/BKChargeLastTreeServiceDelegate.h"
#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BKChargeLastTreeService;

// The charge services menu: the last charge codes bought (sent from the menu with "sci" and shown in an
// alert), the charge codes bought on a day, the direct top-up and the purchase of a charge code through
// the card-or-account chooser. Made in code by class name; full-size tiles on every phone, laid anew at
// every appearance. While "sci" is out the tiles stay held, and every end of it frees them (a list, a
// server message, a time-out, a failure, no network, an expired login). Made with make(); main thread
// only.
class BKChargeServiceViewController : public BKTileMenuViewController,
                                      public BKChargeLastTreeServiceDelegate {
public:
    static constexpr std::int64_t kLastChargesTag = 0;

    BKChargeServiceViewController()
        : BKTileMenuViewController(GridBuild::EveryAppearance, BKTileGrid::ShortScreenRule::Ignore) {}
    std::string className() const override { return "BKChargeServiceViewController"; }

    // The "sci" command last sent; the menu owns it.
    const std::shared_ptr<BKChargeLastTreeService>& chargeLastTreeService() const {
        return chargeLastTreeService_;
    }

    // Lets the back button stand beside the bar items.
    void viewDidLoad() override;

    // A new screen for a tile's tag that opens one (1 the charges of a day, 2 the top-up, 3 the chooser
    // leading to the purchase), or null for any other tag or a screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }

    // --- The last charges -------------------------------------------------------------------------
    // The list (or the server's message) in an alert.
    void chargeLastTreeServiceSeccessWithString(BKChargeLastTreeService& service,
                                                const std::string& text) override;
    // The frame's overlay goes; when "sci" has ended, the tiles are free again.
    void serviceWillReportOutcome(BKService& service) override;

protected:
    std::vector<BKTileSpec> tileSpecs() const override;
    // The last-charges tile holds the tiles and sends "sci"; it opens no screen.
    std::shared_ptr<platform::ViewController> screenForTile(std::int64_t tag) override;

private:
    void sendLastCharges();

    std::shared_ptr<BKChargeLastTreeService> chargeLastTreeService_;
};
