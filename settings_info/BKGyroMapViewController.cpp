/*
 * Runs the branch map that turns with the device. loadView lays out the map above a bottom panel
 * of radius slider, slider labels and the tapped branch's address and telephone. viewDidLoad reads
 * the branch file into annotations and starts location tracking. Each location fix and each slider
 * release reruns the search around newLocation_: nearby branches are pinned, the region is fitted
 * and two radius circles are drawn. Heading updates rotate the whole map view. Background
 * notifications stop updates unless the settings ask for background tracking. An optional sound
 * plays on each fix.
 */
#include "settings_info/BKGyroMapViewController.h"

#include "core/BKLocalization.h"
#include "core/UIDeviceOSVersion.h"
#include "platform/foundation/Bundle.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/TextDirection.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/AudioSession.h"
#include "platform/media/Image.h"
#include "platform/view/AlertView.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Slider.h"
#include "platform/view/TextMetrics.h"
#include "settings_info/BKBranchList.h"
#include "ui/BKHelpAndBackItems.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <numbers>

namespace {

using GyroMapScreen = BKGyroMapViewController;

// The panel under the map: the slider with its three labels, then the tapped branch's address (two
// lines) and telephone (one). Its height is for a small font; a larger one makes the address and
// telephone rows, and so the panel, taller by what their lines need.
constexpr double kPanelHeight = 140;
constexpr double kSideInset = 16;
constexpr double kSliderHeight = 30;
constexpr double kSliderLabelHeight = 18;
constexpr double kSliderLabelFontSize = 13;
constexpr double kAddressHeight = 44;
constexpr int kAddressLines = 2;
constexpr double kTelephoneHeight = 22;

// Runs `action` on the screen while it is alive: controls, bars and notifications never keep it.
template <class Action> auto whileAlive(const std::weak_ptr<GyroMapScreen>& weakSelf, Action action) {
    return [weakSelf, action](auto&&... arguments) {
        if (auto screen = weakSelf.lock())
            action(*screen, arguments...);
    };
}

// The height of one line of the language's font at the settings' size.
double languageLineHeight() {
    // The line height comes from measuring a single "0" in the language font.
    return platform::TextMetrics::shared().measure("0", BKLanguageFont(), 0, 1).height;
}

std::shared_ptr<platform::Label> makeLabel(platform::Rect frame, std::uint32_t autoresizing) {
    auto label = platform::View::make<platform::Label>(frame);
    label->setAutoresizingMask(autoresizing);
    return label;
}

bool trackInBackground() {
    // This is read on each call, so a change in the settings takes effect at the next background
    // or foreground switch.
    return platform::UserDefaults::standard().boolForKey(GyroMapScreen::kTrackInBackgroundKey);
}

} // namespace

BKGyroMapViewController::~BKGyroMapViewController() {
    // Observers are dropped first, so no notification reaches a screen being torn down. The
    // manager and player are then told to stop calling it.
    observers_.clear();
    if (locationManager_)
        locationManager_->setDelegate(nullptr);
    if (audioPlayer_)
        audioPlayer_->setDelegate(nullptr);
}

std::shared_ptr<BKGyroMapViewController> BKGyroMapViewController::self() {
    return std::static_pointer_cast<BKGyroMapViewController>(shared_from_this());
}

// --- Life cycle ------------------------------------------------------------------------------------

void BKGyroMapViewController::loadView() {
    platform::ViewController::loadView();
    const auto& root = view();
    const double width = root->bounds().width();
    const double height = root->bounds().height();
    const double lineHeight = languageLineHeight();
    // Example: with a 25-point line, the address needs max(44, 50) = 50 and the telephone max(22,
    // 25) = 25. The panel's top then moves up by 6 + 3 = 9 beyond the base 140.
    const double addressHeight = std::max(kAddressHeight, kAddressLines * lineHeight);
    const double telephoneHeight = std::max(kTelephoneHeight, lineHeight);
    const double panelTop =
        height - kPanelHeight - (addressHeight - kAddressHeight) - (telephoneHeight - kTelephoneHeight);
    constexpr std::uint32_t kPanelMask =
        platform::AutoresizingFlexibleTopMargin | platform::AutoresizingFlexibleWidth;

    rotatingMap_ = platform::View::make<platform::MapView>(platform::Rect(0, 0, width, panelTop));
    rotatingMap_->setAutoresizingMask(platform::AutoresizingFlexibleWidth |
                                      platform::AutoresizingFlexibleHeight);
    rotatingMap_->setDelegate(self());
    root->addSubview(rotatingMap_);

    // The slider, labels and address rows stack downward from panelTop. The flexible top margin
    // keeps the panel pinned to the bottom when the view resizes.
    const double sliderTop = panelTop + 8;
    faseleTaShobe_ = platform::View::make<platform::Slider>(
        platform::Rect(kSideInset, sliderTop, width - 2 * kSideInset, kSliderHeight));
    faseleTaShobe_->setAutoresizingMask(kPanelMask);
    faseleTaShobe_->addTarget(whileAlive(self(),
                                         [](GyroMapScreen& screen, platform::Control& sender) {
                                             screen.changeFaseleTaShobe(
                                                 static_cast<platform::Slider&>(sender));
                                         }),
                              platform::ControlEventValueChanged);
    root->addSubview(faseleTaShobe_);

    // The radius and its unit at the slider's start, the slider's top value at its end; the slider
    // grows from left to right in both languages.
    const double labelTop = sliderTop + kSliderHeight + 2;
    // The inner width is split into quarters: the radius text gets the first half, the unit the
    // third quarter, and the top value the last quarter, right-aligned.
    const double quarter = (width - 2 * kSideInset) / 4;
    metr_ = makeLabel(platform::Rect(kSideInset, labelTop, 2 * quarter, kSliderLabelHeight), kPanelMask);
    faseleBeMetr_ =
        makeLabel(platform::Rect(kSideInset + 2 * quarter, labelTop, quarter, kSliderLabelHeight),
                  platform::AutoresizingFlexibleTopMargin | platform::AutoresizingFlexibleLeftMargin);
    endOfSlider_ =
        makeLabel(platform::Rect(width - kSideInset - quarter, labelTop, quarter, kSliderLabelHeight),
                  platform::AutoresizingFlexibleTopMargin | platform::AutoresizingFlexibleLeftMargin);
    endOfSlider_->setTextAlignment(platform::TextAlignment::Right);
    for (const auto& label : {metr_, faseleBeMetr_, endOfSlider_}) {
        label->setFont(platform::Font::systemFontOfSize(kSliderLabelFontSize));
        root->addSubview(label);
    }

    const double addressTop = labelTop + kSliderLabelHeight + 4;
    infoLabel_ =
        makeLabel(platform::Rect(kSideInset, addressTop, width - 2 * kSideInset, addressHeight), kPanelMask);
    infoLabel_->setNumberOfLines(kAddressLines);
    infoLabel2_ = makeLabel(
        platform::Rect(kSideInset, addressTop + addressHeight, width - 2 * kSideInset, telephoneHeight),
        kPanelMask);
    for (const auto& label : {infoLabel_, infoLabel2_}) {
        label->setFont(BKLanguageFont());
        // An address or telephone too long for its row shrinks to fit it.
        label->setAdjustsFontSizeToFitWidth(true);
        label->setTextAlignment(BKLanguageTextAlignment());
        root->addSubview(label);
    }
}

void BKGyroMapViewController::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    loadBranchFile();
    loadAnnotations();

    // Not continuous: the value-changed target fires only when the drag ends, so one search runs
    // per release rather than one per step.
    faseleTaShobe_->setContinuous(false);
    radius_ = kInitialRadius;
    // The radius text is set directly here; BKRadiusText rewrites it only after the slider first
    // changes.
    metr_->setText("3000");
    faseleBeMetr_->setText(BKLocalizedString("APPLICATION_UI_BRANCH_RADIUS_UNIT"));
    endOfSlider_->setText(BKLocalizedString("APPLICATION_UI_BRANCH_RADIUS_MOST"));
    faseleTaShobe_->setValue(kInitialSliderValue);

    rotatingMap_->setRotateEnabled(true);
    buildBarItems();
    // The title key is the class name with "_Title" appended, then looked up in the string tables.
    setTitle(BKLocalizedString(platform::formatTemplate("%@_Title", {className()})));

    // Tracking starts before the settings observer is added. The map follows the user with
    // heading, and from "9.0" on its own compass is hidden while the whole view turns.
    initilizeLocationTracking();
    observers_.push_back(platform::NotificationCenter::defaultCenter().addObserver(
        platform::UserDefaultsDidChangeNotification, nullptr,
        whileAlive(self(), [](GyroMapScreen& screen, const platform::Notification& note) {
            screen.settingsDidChange(note);
        })));
    rotatingMap_->setUserTrackingMode(platform::UserTrackingMode::FollowWithHeading, false);
    if (iOSVersionIsAtLeast("9.0"))
        rotatingMap_->setShowsCompass(false);
}

void BKGyroMapViewController::viewDidAppear(bool) {}

void BKGyroMapViewController::buildBarItems() {
    // Both bar actions capture the screen weakly, so the bar items never keep it alive.
    const std::weak_ptr<GyroMapScreen> weakSelf = self();
    BKInstallHelpAndBackItems(
        *this,
        [weakSelf] {
            if (auto screen = weakSelf.lock())
                screen->btnHelp_tap();
        },
        [weakSelf] {
            if (auto screen = weakSelf.lock())
                screen->btnBack_tap();
        });
}

void BKGyroMapViewController::btnBack_tap() {
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
}

void BKGyroMapViewController::btnHelp_tap() {
    // The help text is looked up under the class name.
    BKPresentHelp(*this, BKLocalizedString(className()));
}

// --- Branches --------------------------------------------------------------------------------------

void BKGyroMapViewController::loadBranchFile() {
    lines_ = BKReadBranchLines();
}

void BKGyroMapViewController::loadAnnotations() {
    // Both the map and the list are cleared, so a reload starts empty. With no lines, the alert
    // shows and annotations_ stays empty, so later searches pin nothing.
    rotatingMap_->removeAllAnnotations();
    annotations_.clear();
    if (lines_.empty()) {
        showNoBranchAlert("APPLICATION_UI_NOBRANCH");
        return;
    }
    view()->endEditing(true);
    annotations_ = BKBranchAnnotationsFromLines(lines_);
}

void BKGyroMapViewController::showNearByBranches() {
    // Before the first fix there is nowhere to search around (and no reason to say nothing is near).
    if (!newLocation_)
        return;
    // The previous branch's details are cleared, since its pin may not survive the new search.
    infoLabel_->setText("");
    infoLabel2_->setText("");
    rotatingMap_->removeAllAnnotations();
    // The whole set is searched each time, and its result replaces what the map shows. The region
    // spans 3 × radius_ each way; for example, a radius of 3000 gives 9000.
    const auto nearby = BKBranchesWithinRadius(annotations_, *newLocation_, radius_);
    for (const auto& branch : nearby)
        rotatingMap_->addAnnotation(branch);
    const auto region = platform::regionWithDistance(newLocation_->coordinate, 3 * radius_, 3 * radius_);
    rotatingMap_->setRegion(rotatingMap_->regionThatFits(region), true);
    if (nearby.empty())
        showNoBranchAlert("APPLICATION_UI_BRANCH_RADIUS");
}

void BKGyroMapViewController::addCircleWithRadiusAddCircleWithCoordinate(double radius,
                                                                         platform::Coordinate coordinate) {
    // Two circles share the same centre and radius and differ only by title. mapViewViewForOverlay
    // leaves the background one with the renderer's defaults and styles the line one.
    rotatingMap_->removeAllOverlays();
    for (const char* title : {kBackgroundCircleTitle, kLineCircleTitle}) {
        auto circle = platform::CircleOverlay::make(coordinate, radius);
        circle->setTitle(std::string(title));
        rotatingMap_->addOverlay(circle);
    }
}

void BKGyroMapViewController::searchAroundNewLocation() {
    if (!newLocation_)
        return;
    showNearByBranches();
    addCircleWithRadiusAddCircleWithCoordinate(radius_, newLocation_->coordinate);
}

void BKGyroMapViewController::changeFaseleTaShobe(platform::Slider& sender) {
    // Overlays are removed even before the first fix, so moving the slider then leaves no old
    // circle behind.
    rotatingMap_->removeAllOverlays();
    radius_ = BKRadiusForSliderValue(static_cast<float>(sender.value()));
    metr_->setText(BKRadiusText(radius_));
    searchAroundNewLocation();
}

void BKGyroMapViewController::showNoBranchAlert(std::string_view messageKey) {
    platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"), BKLocalizedString(messageKey),
                                nullptr, BKLocalizedString("APPLICATION_UI_OK"))
        ->show();
}

// --- Tracking --------------------------------------------------------------------------------------

void BKGyroMapViewController::initilizeLocationTracking() {
    // Accuracy is set to best first, then replaced by the value stored under kAccuracyKey;
    // settingsDidChange keeps it in step later.
    locationManager_ = std::make_unique<platform::LocationManager>();
    locationManager_->setDistanceFilter(kDistanceFilter);
    locationManager_->setDesiredAccuracy(platform::kLocationAccuracyBest);
    locationManager_->setDelegate(self());
    locationManager_->requestWhenInUseAuthorization();
    locationManager_->setDesiredAccuracy(platform::UserDefaults::standard().doubleForKey(kAccuracyKey));
    // When already authorised, tracking starts at once; otherwise the authorization callback
    // starts it. Either way, searchAroundNewLocation does nothing until a fix arrives.
    if (platform::isAuthorized(locationManager_->authorizationStatus())) {
        startTracking();
        searchAroundNewLocation();
    }
    auto& center = platform::NotificationCenter::defaultCenter();
    observers_.push_back(
        center.addObserver(platform::ApplicationDidEnterBackgroundNotification, nullptr,
                           whileAlive(self(), [](GyroMapScreen& screen, const platform::Notification& note) {
                               screen.handleUIApplicationDidEnterBackgroundNotification(note);
                           })));
    observers_.push_back(
        center.addObserver(platform::ApplicationWillEnterForegroundNotification, nullptr,
                           whileAlive(self(), [](GyroMapScreen& screen, const platform::Notification& note) {
                               screen.handleUIApplicationWillEnterForegroundNotification(note);
                           })));
}

void BKGyroMapViewController::startTracking() {
    locationManager_->startUpdatingLocation();
    locationManager_->startUpdatingHeading();
    rotatingMap_->setShowsUserLocation(true);
}

void BKGyroMapViewController::switchToBackgroundMode(bool background) {
    // With background tracking on, neither entering the background nor returning changes the
    // updates.
    if (trackInBackground())
        return;
    if (background) {
        locationManager_->stopUpdatingLocation();
        locationManager_->stopUpdatingHeading();
        return;
    }
    // On return, tracking restarts only if authorised. Location updates are stopped first, then
    // startTracking starts them together with heading.
    if (!platform::isAuthorized(locationManager_->authorizationStatus()))
        return;
    locationManager_->stopUpdatingLocation();
    startTracking();
}

void BKGyroMapViewController::settingsDidChange(const platform::Notification&) {
    locationManager_->setDesiredAccuracy(platform::UserDefaults::standard().doubleForKey(kAccuracyKey));
}

void BKGyroMapViewController::handleUIApplicationDidEnterBackgroundNotification(
    const platform::Notification&) {
    switchToBackgroundMode(true);
}

void BKGyroMapViewController::handleUIApplicationWillEnterForegroundNotification(
    const platform::Notification&) {
    switchToBackgroundMode(false);
}

void BKGyroMapViewController::locationManagerDidUpdateLocations(
    platform::LocationManager&, const std::vector<platform::Location>& locations) {
    if (locations.empty())
        return;
    // With the sound setting on, every fix plays the sound. The session is then set to mix, with
    // ducking when other audio plays.
    if (platform::UserDefaults::standard().boolForKey(kPlaySoundKey)) {
        // Made before the session is set up for this sound, so that making it does not undo the ducking.
        if (!audioPlayer_)
            initilizeAudioPlayer();
        setSessionActiveWithMixing(true);
        playSound();
    }
    // Only the first location of the batch is kept.
    newLocation_ = locations.front();
    searchAroundNewLocation();
}

void BKGyroMapViewController::locationManagerDidChangeAuthorizationStatus(platform::LocationManager&,
                                                                          platform::AuthorizationStatus) {
    // Whatever the answer: a refusal only makes the manager report a failure, which is ignored.
    startTracking();
    searchAroundNewLocation();
}

void BKGyroMapViewController::locationManagerDidUpdateHeading(platform::LocationManager&,
                                                              const platform::Heading& heading) {
    // The whole map turns against the device, so that its north keeps to magnetic north.
    rotatingMap_->setTransform(
        platform::AffineTransform::rotation(heading.magneticHeading * std::numbers::pi / -180));
}

// Failures are ignored, and the map keeps its last search.
void BKGyroMapViewController::locationManagerDidFailWithError(platform::LocationManager&,
                                                              const platform::Error&) {}

// --- Map -------------------------------------------------------------------------------------------

std::shared_ptr<platform::OverlayRenderer>
BKGyroMapViewController::mapViewViewForOverlay(platform::MapView&,
                                               const std::shared_ptr<platform::MapOverlay>& overlay) {
    // Only circles are drawn; any other overlay gets no renderer.
    auto circle = std::dynamic_pointer_cast<platform::CircleOverlay>(overlay);
    if (!circle)
        return nullptr;
    auto renderer = std::make_shared<platform::CircleRenderer>(circle);
    if (circle->title() == kBackgroundCircleTitle)
        return renderer;
    // The line circle gets a yellow stroke (red 1, green 1, blue 0), a blue fill, a width of 2 and
    // a quarter opacity for the whole.
    renderer->setStrokeColor(platform::Color::rgba(1, 1, 0));
    renderer->setFillColor(platform::Color::blueColor());
    renderer->setAlpha(0.25);
    renderer->setLineWidth(2);
    return renderer;
}

void BKGyroMapViewController::mapViewDidSelectAnnotationView(platform::MapView& mapView,
                                                             platform::AnnotationView& view) {
    const auto annotation = view.annotation();
    // The pin is deselected at once, so the same pin can be tapped again. The branch is found by
    // coordinate, and the first match wins when two share a spot.
    mapView.deselectAnnotation(annotation, true);
    const auto branch = BKFirstBranchAt(annotations_, annotation->coordinate());
    if (!branch)
        return;
    infoLabel_->setText(branch->address().value_or(""));
    // The telephone is wrapped as a left-to-right run, so its digits keep their order inside
    // right-to-left text.
    infoLabel2_->setText(platform::formatTemplate(BKLocalizedString("APPLICATION_UI_TEL"),
                                                  {platform::leftToRightRun(branch->tel().value_or(""))}));
    // The address is set in dark grey (white 1/3) and the telephone in black.
    infoLabel_->setTextColor(platform::Color::withWhite(1.0 / 3, 1));
    infoLabel2_->setTextColor(platform::Color::black());
}

// --- Sound -----------------------------------------------------------------------------------------

void BKGyroMapViewController::initilizeAudioPlayer() {
    // The session is set without ducking before the player is made;
    // locationManagerDidUpdateLocations relies on this order.
    setSessionActiveWithMixing(false);
    // Without the sound file the player plays nothing: the map works on without its sound.
    const auto path = platform::Bundle::main().pathForResource("Hero", "aiff");
    // A missing file gives an empty path here rather than stopping the screen.
    audioPlayer_ = platform::SoundSystem::shared().makePlayer(path.value_or(std::filesystem::path()));
    audioPlayer_->setDelegate(self());
}

void BKGyroMapViewController::setSessionActiveWithMixing(bool mix) {
    auto& session = platform::AudioSession::shared();
    platform::AudioSessionOptions options;
    // Mixing is always on. When others play and mix is true, the category is set a second time
    // with ducking added.
    options.mixWithOthers = true;
    session.setCategory(platform::AudioSessionCategory::Playback, options);
    if (session.isOtherAudioPlaying() && mix) {
        options.duckOthers = true;
        session.setCategory(platform::AudioSessionCategory::Playback, options);
    }
    session.setActive(true);
}

void BKGyroMapViewController::playSound() {
    if (!audioPlayer_)
        initilizeAudioPlayer();
    // A sound already playing is not restarted, so fixes that arrive quickly do not overlap
    // sounds.
    if (audioPlayer_->isPlaying())
        return;
    audioPlayer_->prepareToPlay();
    audioPlayer_->play();
}

void BKGyroMapViewController::soundPlayerDidFinishPlaying(platform::SoundPlayer&, bool) {
    // The session is deactivated when each sound ends, so other audio that was ducked returns to
    // its volume.
    platform::AudioSession::shared().setActive(false);
}
