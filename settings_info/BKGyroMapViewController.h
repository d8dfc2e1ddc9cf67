#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/media/SoundPlayer.h"
#include "platform/services/LocationManager.h"
#include "platform/view/MapView.h"
#include "platform/view/ViewController.h"
#include "settings_info/BKNearbyBranches.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Label;
class Slider;
} // namespace platform

// The nearby-branches map ("gyroMapViewController", the other-services menu's tile): the branches of
// the shipped list within a radius of the device, on a map that follows the device and turns with its
// compass. A slider sets the radius (from 250 m up to 100 km, in bands), a translucent disc marks it,
// and a tapped branch shows its address and telephone under the map. Every location update and every
// release of the slider searches again; a search that finds nothing says so in an alert. Nothing is
// searched, drawn or said before the first location arrives.
//
// Tracking runs from the view's loading until the screen goes; in the background it stops unless the
// defaults' "TrackLocationInBackgroundPrefsKey" says otherwise. With "PlaySoundOnLocationUpdatePrefsKey"
// every update plays "Hero.aiff" (ducking other audio, never restarting a sound that plays).
// Main thread only.
class BKGyroMapViewController : public platform::ViewController,
                                public platform::MapViewDelegate,
                                public platform::LocationManagerDelegate,
                                public platform::SoundPlayerDelegate {
public:
    static constexpr std::string_view kIdentifier = "gyroMapViewController";
    static constexpr const char* kAccuracyKey = "LocationTrackingAccuracyPrefsKey";
    static constexpr const char* kTrackInBackgroundKey = "TrackLocationInBackgroundPrefsKey";
    static constexpr const char* kPlaySoundKey = "PlaySoundOnLocationUpdatePrefsKey";
    static constexpr double kDistanceFilter = 100;
    static constexpr double kInitialRadius = 3000;
    static constexpr float kInitialSliderValue = 0.3F;
    // The two circles drawn for the radius: an empty one under the visible disc.
    static constexpr const char* kBackgroundCircleTitle = "background";
    static constexpr const char* kLineCircleTitle = "line";

    BKGyroMapViewController() = default;
    ~BKGyroMapViewController() override;
    std::string className() const override { return "BKGyroMapViewController"; }

    // --- State ---------------------------------------------------------------------------------------
    const std::vector<std::string>& lines() const { return lines_; }
    const BKBranchAnnotations& annotations() const { return annotations_; }
    const std::optional<platform::Location>& newLocation() const { return newLocation_; }
    double radius() const { return radius_; }
    platform::LocationManager* locationManager() const { return locationManager_.get(); }
    const std::shared_ptr<platform::SoundPlayer>& audioPlayer() const { return audioPlayer_; }

    const std::shared_ptr<platform::MapView>& rotatingMap() const { return rotatingMap_; }
    const std::shared_ptr<platform::Slider>& faseleTaShobe() const { return faseleTaShobe_; }
    const std::shared_ptr<platform::Label>& metr() const { return metr_; }
    const std::shared_ptr<platform::Label>& faseleBeMetr() const { return faseleBeMetr_; }
    const std::shared_ptr<platform::Label>& endOfSlider() const { return endOfSlider_; }
    const std::shared_ptr<platform::Label>& infoLabel() const { return infoLabel_; }
    const std::shared_ptr<platform::Label>& infoLabel2() const { return infoLabel2_; }

    // --- Life cycle ----------------------------------------------------------------------------------
    // The views, with the map's delegate and the slider's action connected.
    void loadView() override;
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

    // --- Branches ------------------------------------------------------------------------------------
    void loadBranchFile();
    // Builds the branches from the lines; with no line at all, says that there is no branch list.
    void loadAnnotations();
    // Pins the branches within the radius of the last location and shows three radii around it; says
    // so when there is none. Waits for the first location.
    void showNearByBranches();
    // Replaces the overlays with the radius's two circles.
    void addCircleWithRadiusAddCircleWithCoordinate(double radius, platform::Coordinate coordinate);
    // The slider was let go: the radius of its band, its text, a new search and circle.
    void changeFaseleTaShobe(platform::Slider& sender);

    // --- Tracking ------------------------------------------------------------------------------------
    void initilizeLocationTracking();
    // Stops tracking on entering the background and restarts it (when allowed) on returning, unless
    // tracking is to go on in the background.
    void switchToBackgroundMode(bool background);
    // The desired accuracy follows the defaults.
    void settingsDidChange(const platform::Notification& notification);
    void handleUIApplicationDidEnterBackgroundNotification(const platform::Notification& notification);
    void handleUIApplicationWillEnterForegroundNotification(const platform::Notification& notification);

    void locationManagerDidUpdateLocations(platform::LocationManager& manager,
                                           const std::vector<platform::Location>& locations) override;
    void locationManagerDidChangeAuthorizationStatus(platform::LocationManager& manager,
                                                     platform::AuthorizationStatus status) override;
    void locationManagerDidUpdateHeading(platform::LocationManager& manager,
                                         const platform::Heading& heading) override;
    void locationManagerDidFailWithError(platform::LocationManager& manager,
                                         const platform::Error& error) override;

    // --- Map -----------------------------------------------------------------------------------------
    std::shared_ptr<platform::OverlayRenderer>
    mapViewViewForOverlay(platform::MapView& mapView,
                          const std::shared_ptr<platform::MapOverlay>& overlay) override;
    // A tapped branch shows its address and telephone (the first branch at that point); no callout.
    void mapViewDidSelectAnnotationView(platform::MapView& mapView, platform::AnnotationView& view) override;

    // --- Sound ---------------------------------------------------------------------------------------
    void initilizeAudioPlayer();
    void setSessionActiveWithMixing(bool mix);
    void playSound();
    void soundPlayerDidFinishPlaying(platform::SoundPlayer& player, bool successfully) override;

    // --- Bar -----------------------------------------------------------------------------------------
    void btnBack_tap();
    void btnHelp_tap();

private:
    std::shared_ptr<BKGyroMapViewController> self();
    void buildBarItems();
    void startTracking();
    // The search and the circle, once a location is known.
    void searchAroundNewLocation();
    static void showNoBranchAlert(std::string_view messageKey);

    std::vector<std::string> lines_;
    BKBranchAnnotations annotations_;
    std::optional<platform::Location> newLocation_;
    double radius_ = kInitialRadius;

    std::shared_ptr<platform::MapView> rotatingMap_;
    std::shared_ptr<platform::Slider> faseleTaShobe_;
    std::shared_ptr<platform::Label> metr_;
    std::shared_ptr<platform::Label> faseleBeMetr_;
    std::shared_ptr<platform::Label> endOfSlider_;
    std::shared_ptr<platform::Label> infoLabel_;
    std::shared_ptr<platform::Label> infoLabel2_;

    std::unique_ptr<platform::LocationManager> locationManager_;
    std::shared_ptr<platform::SoundPlayer> audioPlayer_;
    std::vector<platform::NotificationCenter::Token> observers_;
};
