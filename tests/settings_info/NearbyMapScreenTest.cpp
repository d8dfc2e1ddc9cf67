// The nearby-branches map on a device that the test moves and turns: nothing before the first fix, the
// branches within the radius after it, the slider's bands, a tapped branch's texts, the map turned by
// the compass, tracking in the background and the update sound.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/UserDefaults.h"
#include "platform/media/AudioSession.h"
#include "platform/media/Image.h"
#include "platform/services/Geodesy.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/Slider.h"
#include "platform/view/Window.h"
#include "settings_info/BKGyroMapViewController.h"
#include "testing/AiffFile.h"
#include "testing/ResourcesWithFiles.h"
#include "testing/ViewTreeDump.h"
#include "ui/BKTheme.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>
#include <vector>

namespace nearby_map_screen_test {
namespace {

using platform::AuthorizationStatus;
using platform::Coordinate;
using Screen = BKGyroMapViewController;

constexpr Coordinate kHere{35.70, 51.40};

// Builds a line in the 14-column TAB layout of the branch list. The address goes in the fifth
// column, latitude and longitude in the seventh and eighth, the telephone in the ninth and the ATM
// in the last. std::to_string writes the coordinates with six decimals, e.g. 35.700000.
std::string branchLine(const std::string& address, Coordinate place, const std::string& tel) {
    return "1\tName\t\t\t" + address + "\t\t" + std::to_string(place.latitude) + "\t" +
           std::to_string(place.longitude) + "\t" + tel + "\t\t1\t\t\tATM";
}

Coordinate east(double metres) {
    // Bearing 90 along the geodesic, so the result lies due east of kHere at exactly the given
    // distance.
    return platform::geodesicDestination(kHere, 90, metres);
}

// Four branches east of the device (1 km, 2.9 km, the same point again, 3.1 km) and one after a blank
// line, which the list never reaches.
std::string branchList() {
    // Near is computed once and reused, so the twin branch lies on exactly the same coordinate.
    const Coordinate near = east(1000);
    std::string text;
    for (const auto& line :
         {branchLine("Near street", near, "021-111"), branchLine("Inside street", east(2900), "021-222"),
          branchLine("Twin street", near, "021-333"), branchLine("Outside street", east(3100), "021-444"),
          std::string(), branchLine("Hidden street", east(10), "021-555")})
        text += line + "\r\n";
    return text;
}

// Half a second of sound.
std::vector<std::uint8_t> heroSound() {
    return testing_support::makeAiff({22050, 44100});
}

class NearbyMapScreenTest : public ScreenTest {
protected:
    std::shared_ptr<Screen> open() {
        // A null result records a failure here and is returned as is, so every caller asserts on
        // it before use.
        auto screen = std::dynamic_pointer_cast<Screen>(BKInstantiateLanguageScreen(Screen::kIdentifier));
        EXPECT_TRUE(screen);
        if (screen) {
            driver.showScreen(screen);
            // Running until idle lets the work queued while the screen is shown finish before the
            // test looks.
            driver.runUntilIdle();
        }
        return screen;
    }

    // The alerts shown since the last look, each closed with its one button: their messages.
    std::vector<std::string> takeAlerts() {
        std::vector<std::string> messages;
        // Closing an alert and running until idle lets the next one surface, so all pending alerts
        // are collected in the order shown; each must carry the attention title.
        while (const auto alert = driver.visibleAlert()) {
            EXPECT_EQ(alert->title, BKLocalizedString("APPLICATION_UI_ATTENTION1"));
            messages.push_back(alert->message);
            driver.tapAlertButton(0);
            driver.runUntilIdle();
        }
        return messages;
    }

    static std::vector<std::string> pinnedAddresses(const Screen& screen) {
        std::vector<std::string> out;
        for (const auto& pin : screen.rotatingMap()->annotations())
            out.push_back(std::static_pointer_cast<BKAddressAnnotation>(pin)->address().value_or("?"));
        return out;
    }

    static platform::UserDefaults& defaults() { return platform::UserDefaults::standard(); }

    // An application that runs, so that it can go to the background and come back.
    static void launchApplication() {
        platform::Application::shared().launch(std::make_shared<platform::ApplicationDelegate>());
    }

    // The branch list and the sound are served under these resource names while the fixture lives,
    // so every test reads the same four branches before the blank line.
    testing_support::ResourcesWithFiles resources{{
        {"branches-qtm.txt", testing_support::ResourcesWithFiles::bytes(branchList())},
        {"Hero.aiff", heroSound()},
    }};
};

TEST_F(NearbyMapScreenTest, OpensWithItsFixedTextsAndWaitsForTheFirstFix) {
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), BKLocalizedString("BKGyroMapViewController_Title"));
    const auto help = screen->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(help && help->customView());
    EXPECT_EQ(std::static_pointer_cast<platform::Button>(help->customView())
                  ->imageForState(platform::ControlStateNormal)
                  ->name(),
              "help.png");
    // Before any slider release the text is a plain 3000; a release writes the radius with six
    // decimals, as the slider test shows.
    EXPECT_EQ(screen->metr()->text(), "3000");
    EXPECT_EQ(screen->faseleBeMetr()->text(), BKLocalizedString("APPLICATION_UI_BRANCH_RADIUS_UNIT"));
    EXPECT_EQ(screen->endOfSlider()->text(), BKLocalizedString("APPLICATION_UI_BRANCH_RADIUS_MOST"));
    // 0.3 is the band that gives the 3000 m starting radius.
    EXPECT_FLOAT_EQ(static_cast<float>(screen->faseleTaShobe()->value()), 0.3F);
    // Not continuous, so the radius changes only when the slider is released, not while it is
    // dragged.
    EXPECT_FALSE(screen->faseleTaShobe()->isContinuous());
    EXPECT_EQ(screen->radius(), 3000);
    const auto& map = *screen->rotatingMap();
    EXPECT_TRUE(map.isRotateEnabled());
    EXPECT_FALSE(map.showsCompass());
    EXPECT_TRUE(map.showsUserLocation());
    EXPECT_EQ(map.userTrackingMode(), platform::UserTrackingMode::FollowWithHeading);
    ASSERT_TRUE(screen->locationManager());
    EXPECT_EQ(screen->locationManager()->distanceFilter(), 100);
    EXPECT_TRUE(screen->locationManager()->isUpdatingLocation());
    EXPECT_TRUE(screen->locationManager()->isUpdatingHeading());
    // Opening makes exactly one authorisation request, with no status pushed beforehand.
    EXPECT_EQ(env.location().authorizationRequests(), 1);

    // Authorised but nowhere yet: no search, no circle, no alert, and no region around 0, 0.
    EXPECT_EQ(screen->annotations().size(), 4u);
    EXPECT_TRUE(map.annotations().empty());
    EXPECT_TRUE(map.overlays().empty());
    EXPECT_TRUE(takeAlerts().empty());

    driver.moveDevice(kHere);
    // Within 3000 m of the fix are Near and Twin at 1000 m and Inside at 2900 m; Outside at 3100 m
    // is left out. The pins keep the list's order.
    EXPECT_EQ(pinnedAddresses(*screen),
              (std::vector<std::string>{"Near street", "Inside street", "Twin street"}));
    // The background circle comes first and the line circle second; later tests read the line
    // circle as the last overlay.
    ASSERT_EQ(map.overlays().size(), 2u);
    EXPECT_EQ(map.overlays()[0]->title(), "background");
    EXPECT_EQ(map.overlays()[1]->title(), "line");
    const auto circle = std::static_pointer_cast<platform::CircleOverlay>(map.overlays()[1]);
    EXPECT_EQ(circle->coordinate(), kHere);
    EXPECT_EQ(circle->radius(), 3000);
    // Three radii each way around the device, widened to the map's aspect.
    EXPECT_NEAR(map.region().center.latitude, kHere.latitude, 1e-6);
    EXPECT_NEAR(map.region().center.longitude, kHere.longitude, 1e-6);
    // Three radii each way is 3 × 3000 = 9000 m in both directions.
    const auto asked = platform::regionWithDistance(kHere, 9000, 9000);
    // The 0.999 factor allows for rounding in the region the map settles on, which may only widen
    // a side.
    EXPECT_GE(map.region().span.latitudeDelta, asked.span.latitudeDelta * 0.999);
    EXPECT_GE(map.region().span.longitudeDelta, asked.span.longitudeDelta * 0.999);
    EXPECT_TRUE(takeAlerts().empty());
}

// The region of three radii is widened to the map's aspect once: one side is the asked one, however
// far north and however large the radius.
// The slider's unit and its top value are words of the language chosen.
TEST_F(NearbyMapScreenTest, TheSlidersUnitsAreInTheLanguageChosen) {
    const struct {
        int language;
        const char* unit;
        const char* most;
    } cases[] = {{1, "meters", "100 km"},
                 {0, "\u0645\u062A\u0631", "\u06F1\u06F0\u06F0 \u06A9\u06CC\u0644\u0648\u0645\u062A\u0631"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        // The language is changed before opening, so each screen is built with that language's
        // texts; languages 1 and 0 give different unit and top labels.
        BKUtility::sharedUtility().setLanguage(c.language);
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->faseleBeMetr()->text(), c.unit);
        EXPECT_EQ(screen->endOfSlider()->text(), c.most);
    }
}

TEST_F(NearbyMapScreenTest, TheRegionIsThreeRadiiWidenedOnce) {
    auto screen = open();
    ASSERT_TRUE(screen);
    const auto& map = *screen->rotatingMap();
    // A mid latitude and one far north, each with the 3000 m band and the 100 km top, so the
    // widening is checked where degrees per metre differ most.
    for (const double latitude : {35.7, 75.0}) {
        for (const double sliderValue : {0.3, 1.0}) {
            SCOPED_TRACE(std::to_string(latitude) + " degrees, slider " + std::to_string(sliderValue));
            driver.moveDevice({latitude, 51.4});
            // userSetValue acts as a release, so the region is redone for the new radius.
            screen->faseleTaShobe()->userSetValue(sliderValue);
            driver.runUntilIdle();
            // At 75 degrees north no branch is in reach, so the "nothing within the radius" alert
            // is cleared before the region is read.
            takeAlerts();
            const auto asked =
                platform::regionWithDistance({latitude, 51.4}, 3 * screen->radius(), 3 * screen->radius());
            const auto shown = map.region();
            const double taller = shown.span.latitudeDelta / asked.span.latitudeDelta;
            const double wider = shown.span.longitudeDelta / asked.span.longitudeDelta;
            // The smaller ratio of shown to asked span must be 1: one side is exactly as asked,
            // and the other is only widened for the aspect.
            EXPECT_NEAR(std::min(taller, wider), 1, 1e-9);
            EXPECT_GE(std::max(taller, wider), 1);
        }
    }
}

TEST_F(NearbyMapScreenTest, ViewTreeAfterTheFirstFix) {
    auto screen = open();
    ASSERT_TRUE(screen);
    driver.moveDevice(kHere);
    // One second of clock passes after the fix before the tree is compared with the stored dump.
    driver.advance(1);
    testing_support::expectViewTreeMatches(*driver.keyWindow(), "settings_info/nearby_map_after_location");
}

TEST_F(NearbyMapScreenTest, TheBackgroundCircleDrawsNothingAndTheLineCircleIsABlueDiscWithAYellowRim) {
    auto screen = open();
    ASSERT_TRUE(screen);
    driver.moveDevice(kHere);
    const auto& map = *screen->rotatingMap();
    ASSERT_EQ(map.overlays().size(), 2u);
    const auto background =
        std::dynamic_pointer_cast<platform::CircleRenderer>(map.rendererForOverlay(map.overlays()[0].get()));
    const auto line =
        std::dynamic_pointer_cast<platform::CircleRenderer>(map.rendererForOverlay(map.overlays()[1].get()));
    ASSERT_TRUE(background && line);
    // The background circle has neither fill nor stroke, so it draws nothing whatever its alpha.
    EXPECT_FALSE(background->fillColor());
    EXPECT_FALSE(background->strokeColor());
    EXPECT_EQ(background->alpha(), 1);
    ASSERT_TRUE(line->fillColor() && line->strokeColor());
    EXPECT_TRUE(line->fillColor()->hasSameComponents(*platform::Color::blueColor()));
    EXPECT_TRUE(line->strokeColor()->hasSameComponents(*platform::Color::rgba(1, 1, 0)));
    // A quarter alpha makes the blue disc translucent over the map; the yellow rim is two points
    // wide.
    EXPECT_EQ(line->alpha(), 0.25);
    EXPECT_EQ(line->lineWidth(), 2);
}

TEST_F(NearbyMapScreenTest, TheSliderSetsTheRadiusOfItsBandOnRelease) {
    auto screen = open();
    ASSERT_TRUE(screen);
    // 250 and 600 m reach no branch, 3000 m reaches the three within 2.9 km, and 12000 m or more
    // adds Outside at 3100 m.
    const struct {
        double value;
        const char* text;
        std::vector<std::string> pinned;
    } cases[] = {
        {0.1, "250.000000", {}},
        {0.2, "600.000000", {}},
        {0.3, "3000.000000", {"Near street", "Inside street", "Twin street"}},
        {0.4, "12000.000000", {"Near street", "Inside street", "Twin street", "Outside street"}},
        {0.6, "42000.000000", {"Near street", "Inside street", "Twin street", "Outside street"}},
        {0.8, "80000.000000", {"Near street", "Inside street", "Twin street", "Outside street"}},
        {1.0, "100000.000000", {"Near street", "Inside street", "Twin street", "Outside street"}},
    };
    // Before the first fix only the radius and its text change.
    screen->faseleTaShobe()->userSetValue(0.4);
    // Before a fix the release still sets the radius and its text, but draws no circle and raises
    // no alert.
    EXPECT_EQ(screen->metr()->text(), "12000.000000");
    EXPECT_TRUE(screen->rotatingMap()->overlays().empty());
    EXPECT_TRUE(takeAlerts().empty());

    driver.moveDevice(kHere);
    for (const auto& c : cases) {
        screen->faseleTaShobe()->userSetValue(c.value);
        driver.runUntilIdle();
        EXPECT_EQ(screen->metr()->text(), c.text) << c.value;
        EXPECT_EQ(pinnedAddresses(*screen), c.pinned) << c.value;
        // The last overlay is the line circle, redrawn at the new radius after each release.
        const auto circle =
            std::static_pointer_cast<platform::CircleOverlay>(screen->rotatingMap()->overlays().back());
        EXPECT_EQ(circle->radius(), screen->radius()) << c.value;
        // Nothing within the radius: said after every release.
        EXPECT_EQ(takeAlerts(),
                  c.pinned.empty()
                      ? std::vector<std::string>{BKLocalizedString("APPLICATION_UI_BRANCH_RADIUS")}
                      : std::vector<std::string>{})
            << c.value;
    }
}

TEST_F(NearbyMapScreenTest, EveryFixThatFindsNothingSaysSo) {
    auto screen = open();
    ASSERT_TRUE(screen);
    const std::vector<std::string> said = {BKLocalizedString("APPLICATION_UI_BRANCH_RADIUS")};
    // (36.5, 52.5) is far more than 3000 m from every branch, so each fix finds none.
    driver.moveDevice({36.5, 52.5});
    EXPECT_EQ(takeAlerts(), said);
    driver.moveDevice({36.6, 52.5});
    // The alert is raised again on the second fix, not just once.
    EXPECT_EQ(takeAlerts(), said);
    EXPECT_TRUE(screen->rotatingMap()->annotations().empty());
}

TEST_F(NearbyMapScreenTest, ATappedBranchShowsTheTextsOfTheFirstBranchAtItsPoint) {
    auto screen = open();
    ASSERT_TRUE(screen);
    driver.moveDevice(kHere);
    const auto& map = *screen->rotatingMap();
    // Near, Inside and Twin are pinned in list order, so index 2 is Twin.
    ASSERT_EQ(map.annotations().size(), 3u);
    // The twin lies over the first branch and takes the tap; the first branch's texts are shown.
    driver.tap(map.viewForAnnotation(map.annotations()[2].get()));
    EXPECT_EQ(screen->infoLabel()->text(), "Near street");
    // The number reads left to right as one run, also inside Persian text.
    EXPECT_EQ(testing_support::dumpedAttributes(*screen->infoLabel2()),
              "text=\"" +
                  platform::formatTemplate(BKLocalizedString("APPLICATION_UI_TEL"), {"<ltr>021-111</ltr>"}) +
                  "\"");
    // The name label is drawn in an opaque grey of one third white.
    EXPECT_TRUE(screen->infoLabel()->textColor()->hasSameComponents(*platform::Color::withWhite(1.0 / 3, 1)));
    // Once the texts are filled, the map holds no selected pin.
    EXPECT_TRUE(map.selectedAnnotations().empty());

    // The user's own mark is no branch: the texts stay.
    screen->rotatingMap()->selectAnnotation(map.userLocation(), false);
    EXPECT_EQ(screen->infoLabel()->text(), "Near street");
    EXPECT_TRUE(map.selectedAnnotations().empty());

    // The next search clears them.
    driver.moveDevice(east(200));
    EXPECT_EQ(screen->infoLabel()->text(), "");
    EXPECT_EQ(screen->infoLabel2()->text(), "");
}

TEST_F(NearbyMapScreenTest, TheCompassTurnsTheWholeMapByMinusItsHeading) {
    auto screen = open();
    ASSERT_TRUE(screen);
    for (const double heading : {90.0, 0.0, 270.5}) {
        driver.turnDevice(heading);
        // The expected rotation is minus the heading in radians; 270.5 checks a fractional
        // heading.
        const auto expected = platform::AffineTransform::rotation(-heading * std::numbers::pi / 180);
        const auto& turned = screen->rotatingMap()->transform();
        // Only the rotation parts a to d are compared; any translation is not checked.
        EXPECT_NEAR(turned.a, expected.a, 1e-12) << heading;
        EXPECT_NEAR(turned.b, expected.b, 1e-12) << heading;
        EXPECT_NEAR(turned.c, expected.c, 1e-12) << heading;
        EXPECT_NEAR(turned.d, expected.d, 1e-12) << heading;
    }
}

TEST_F(NearbyMapScreenTest, TrackingStopsInTheBackgroundAndComesBackOnlyWithPermission) {
    launchApplication();
    auto screen = open();
    ASSERT_TRUE(screen);
    auto& manager = *screen->locationManager();
    // Without the background default, entering the background stops both location and heading
    // updates.
    driver.enterBackground();
    EXPECT_FALSE(manager.isUpdatingLocation());
    EXPECT_FALSE(manager.isUpdatingHeading());
    driver.enterForeground();
    EXPECT_TRUE(manager.isUpdatingLocation());
    EXPECT_TRUE(manager.isUpdatingHeading());

    // A refusal restarts the updates all the same; only the return from the background asks.
    env.location().pushAuthorization(AuthorizationStatus::Denied);
    // The Denied status pushed in the foreground does not stop the updates already running.
    driver.runUntilIdle();
    EXPECT_TRUE(manager.isUpdatingLocation());
    driver.enterBackground();
    driver.enterForeground();
    // Returning from the background with updates refused leaves both kinds off.
    EXPECT_FALSE(manager.isUpdatingLocation());
    EXPECT_FALSE(manager.isUpdatingHeading());
}

TEST_F(NearbyMapScreenTest, TrackingGoesOnInTheBackgroundWhenTheDefaultsSaySo) {
    defaults().setBool(Screen::kTrackInBackgroundKey, true);
    launchApplication();
    auto screen = open();
    ASSERT_TRUE(screen);
    driver.enterBackground();
    EXPECT_TRUE(screen->locationManager()->isUpdatingLocation());
    EXPECT_TRUE(screen->locationManager()->isUpdatingHeading());
}

TEST_F(NearbyMapScreenTest, TheAccuracyFollowsTheDefaults) {
    defaults().setDouble(Screen::kAccuracyKey, platform::kLocationAccuracyHundredMeters);
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->locationManager()->desiredAccuracy(), platform::kLocationAccuracyHundredMeters);
    // Changed after opening, and the manager's accuracy follows without reopening the screen.
    defaults().setDouble(Screen::kAccuracyKey, platform::kLocationAccuracyKilometer);
    EXPECT_EQ(screen->locationManager()->desiredAccuracy(), platform::kLocationAccuracyKilometer);
}

TEST_F(NearbyMapScreenTest, PermissionAskedFirstThenTheFixesFollowIt) {
    // The status starts undetermined, and the request will be answered with when-in-use.
    env.location().pushAuthorization(AuthorizationStatus::NotDetermined);
    env.location().setAnswerToRequest(AuthorizationStatus::AuthorizedWhenInUse);
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(env.location().authorizationRequests(), 1);
    EXPECT_TRUE(screen->locationManager()->isUpdatingLocation());
    EXPECT_TRUE(screen->rotatingMap()->overlays().empty());
    EXPECT_TRUE(takeAlerts().empty());
    driver.moveDevice(kHere);
    // After the fix the same three branches within 3000 m are pinned.
    EXPECT_EQ(screen->rotatingMap()->annotations().size(), 3u);
}

TEST_F(NearbyMapScreenTest, TheUpdateSoundPlaysOnceAtATimeDucksOtherAudioAndEndsTheSession) {
    defaults().setBool(Screen::kPlaySoundKey, true);
    auto& session = platform::AudioSession::shared();
    session.setOtherAudioPlaying(true);
    auto screen = open();
    ASSERT_TRUE(screen);
    // No player is made on opening; one is made only when a fix plays the sound.
    EXPECT_EQ(env.sounds().playersMade(), 0u);

    driver.moveDevice(kHere);
    ASSERT_EQ(env.sounds().played().size(), 1u);
    EXPECT_EQ(env.sounds().played()[0].filename(), "Hero.aiff");
    EXPECT_EQ(session.category(), platform::AudioSessionCategory::Playback);
    EXPECT_TRUE(session.options().mixWithOthers);
    // Playback mixes with the other audio already playing and ducks it while the sound runs.
    EXPECT_TRUE(session.isDuckingOthers());

    // Another fix while the sound plays does not restart it.
    driver.advance(0.2);
    driver.moveDevice(east(500));
    EXPECT_EQ(env.sounds().played().size(), 1u);

    // 0.7 s in total have passed, beyond the sound's end: the session is ended and the ducking
    // undone.
    driver.advance(0.5);
    EXPECT_FALSE(session.isActive());
    EXPECT_FALSE(session.isDuckingOthers());

    driver.moveDevice(east(1000));
    // A fix after the sound has ended plays it again, and the player made for the first play
    // serves it.
    EXPECT_EQ(env.sounds().played().size(), 2u);
    EXPECT_EQ(env.sounds().playersMade(), 1u);
}

TEST_F(NearbyMapScreenTest, NoSoundWhenTheDefaultsDoNotAskForIt) {
    auto screen = open();
    ASSERT_TRUE(screen);
    driver.moveDevice(kHere);
    // Without kPlaySoundKey no player is made and the audio session stays inactive.
    EXPECT_EQ(env.sounds().playersMade(), 0u);
    EXPECT_FALSE(platform::AudioSession::shared().isActive());
}

class NearbyMapWithoutResourcesTest : public NearbyMapScreenTest {
protected:
    // Neither name is given any content, so the screen opens with no branch list and no sound
    // file.
    testing_support::ResourcesWithFiles missing{
        {{"branches-qtm.txt", std::nullopt}, {"Hero.aiff", std::nullopt}}};
};

TEST_F(NearbyMapWithoutResourcesTest, NoBranchListIsSaidOnceAndNoSoundFileIsNoFailure) {
    defaults().setBool(Screen::kPlaySoundKey, true);
    auto screen = open();
    ASSERT_TRUE(screen);
    // The missing list is reported once, on opening.
    EXPECT_EQ(takeAlerts(), std::vector<std::string>{BKLocalizedString("APPLICATION_UI_NOBRANCH")});
    driver.moveDevice(kHere);
    // After the fix the empty list gives the "nothing within the radius" alert.
    EXPECT_EQ(takeAlerts(), std::vector<std::string>{BKLocalizedString("APPLICATION_UI_BRANCH_RADIUS")});
    // A player is made even though the sound file is absent.
    EXPECT_EQ(env.sounds().playersMade(), 1u);
    // Both circles are still drawn with no branches to pin.
    EXPECT_EQ(screen->rotatingMap()->overlays().size(), 2u);
}

} // namespace
} // namespace nearby_map_screen_test
