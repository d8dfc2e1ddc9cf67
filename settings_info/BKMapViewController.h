#pragma once

#include "platform/view/Layer.h"
#include "platform/view/MapView.h"
#include "platform/view/ViewController.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Control;
class Label;
} // namespace platform

class VXButton;
class VXTextField;

// The branch finder ("mapViewController", the other-services menu's tile 11): the customer types a
// branch code and taps the round Go button; the branch whose code column equals the text exactly (the
// first in the list) gets the only pin on the map, centred in a 0.1-degree region, and its address and
// telephone (one left-to-right run, also after a Persian address) show under the map. An empty code or one
// that matches no branch ends in an alert, with the pins removed and the last address kept. Every tap leaves
// one more (invisible) ripple ring in the button.
//
// A plain screen with its own help button and an empty-titled back item; the code field and the Go
// button stand at the top (the button on the right in English, on the left in Persian), the hint
// label under them, the map filling the middle and the address label under it, which grows upwards as
// the found branch's address and telephone need. The branch list is
// read once, when the view loads, and the map opens on the region of its branches. Main thread only.
class BKMapViewController : public platform::ViewController,
                            public platform::MapViewDelegate,
                            public platform::LayerAnimationDelegate {
public:
    static constexpr std::string_view kIdentifier = "mapViewController";

    BKMapViewController() = default;
    std::string className() const override { return "BKMapViewController"; }

    void viewDidLoad() override;

    // The search by the typed code.
    void btn_findBranch(platform::Control& sender);
    // Reads the shipped branch list into `lines` (none when it is missing or unreadable).
    void loadBranchFile();
    // A new ring over the button's first subview that grows by half and fades out in one second.
    void setAnimationForButton();
    void btnBack_tap();
    void btnHelp_tap();

    const std::vector<std::string>& lines() const { return lines_; }
    // The views of the screen; null before the view has loaded.
    const std::shared_ptr<platform::MapView>& mapView() const { return mapView_; }
    const std::shared_ptr<VXTextField>& branchCode() const { return branchCode_; }
    const std::shared_ptr<platform::Label>& mapLabel() const { return mapLabel_; }
    const std::shared_ptr<VXButton>& buttonGo() const { return buttonGo_; }
    const std::shared_ptr<platform::Label>& addressLabel() const { return addressLabel_; }

private:
    void buildNavigationItems();
    void buildViews();
    // The language font at the settings' size, centred, in the settings' text colour.
    static void styleLabel(platform::Label& label);
    // Makes the address label as tall as its text needs (never less than its first height), standing on
    // the same foot; the map above gives up the room.
    void fitAddressLabel();
    static void showAlert(std::string_view messageKey);

    std::vector<std::string> lines_;
    std::shared_ptr<platform::MapView> mapView_;
    std::shared_ptr<VXTextField> branchCode_;
    std::shared_ptr<platform::Label> mapLabel_;
    std::shared_ptr<VXButton> buttonGo_;
    std::shared_ptr<platform::Label> addressLabel_;
};
