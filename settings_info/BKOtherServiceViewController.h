#pragma once

#include "banking/BKChargeLastTreeServiceDelegate.h"
#include "settings_info/BKGetLastResponseServiceDelegate.h"
#include "ui/BKTileMenuViewController.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BKChargeLastTreeService;
class BKCheckVersionService;
class BKGetLastResponseService;

// The other-services menu behind the main menu's fourth tile: the last charge codes bought ("sci"), the
// version check ("vrs"), the server's last reply ("buz"), each sent from the menu and answered in an alert
// (a version answer holding "www" offers the frame's update panel instead), and the screens of the charge
// codes bought on a day, the exchange rates, the paid bills and the two branch maps. Made in code by class
// name; full-size tiles on every phone, laid anew at every appearance. While one of the three commands is
// out the tiles stay held, and every end of it frees them (an answer, a time-out, a failure, a firewall
// page, no network, an expired login). Made with make(); main thread only.
class BKOtherServiceViewController : public BKTileMenuViewController,
                                     public BKChargeLastTreeServiceDelegate,
                                     public BKGetLastResponseServiceDelegate {
public:
    static constexpr std::int64_t kLastChargesTag = 0;
    static constexpr std::int64_t kVersionTag = 2;
    static constexpr std::int64_t kLastReplyTag = 4;

    BKOtherServiceViewController()
        : BKTileMenuViewController(GridBuild::EveryAppearance, BKTileGrid::ShortScreenRule::Ignore) {}
    std::string className() const override { return "BKOtherServiceViewController"; }

    // The commands last sent from the tiles; the menu owns them.
    const std::shared_ptr<BKChargeLastTreeService>& chargeLastTreeService() const {
        return chargeLastTreeService_;
    }
    const std::shared_ptr<BKCheckVersionService>& menuCheckVersionService() const {
        return checkVersionService_;
    }
    const std::shared_ptr<BKGetLastResponseService>& getLastResponseService() const {
        return getLastResponseService_;
    }

    // Lets the back button stand beside the bar items.
    void viewDidLoad() override;

    // A new screen for a tile's tag that opens one (1, 3, 6, 10, 11), or null for any other tag or a
    // screen that is not registered.
    static std::shared_ptr<platform::ViewController> screenForTag(std::int64_t tag);
    std::shared_ptr<platform::ViewController> screenOfTile(std::int64_t tag) const override {
        return screenForTag(tag);
    }

    // The answers, each in an alert (the version's as the frame shows it).
    void chargeLastTreeServiceSeccessWithString(BKChargeLastTreeService& service,
                                                const std::string& text) override;
    void getLastResponseServiceSeccessWithString(BKGetLastResponseService& service,
                                                 const std::string& text) override;
    // The frame's overlay goes; when one of the menu's commands has ended, the tiles are free again.
    void serviceWillReportOutcome(BKService& service) override;

protected:
    std::vector<BKTileSpec> tileSpecs() const override;
    // The three command tiles hold the tiles and send their command; they open no screen.
    std::shared_ptr<platform::ViewController> screenForTile(std::int64_t tag) override;

private:
    // Holds the tiles and sends `command`; frees them again when it was not sent.
    void sendFromTile(BKService& command);
    bool isMenuCommand(const BKService& service) const;

    std::shared_ptr<BKChargeLastTreeService> chargeLastTreeService_;
    std::shared_ptr<BKCheckVersionService> checkVersionService_;
    std::shared_ptr<BKGetLastResponseService> getLastResponseService_;
};
