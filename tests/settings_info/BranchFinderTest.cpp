// The branch finder: the search by code over a small branch list of the test's own (exact code,
// blanks kept, the first of two, coordinates read by their leading number, short lines passed over),
// the alerts, the region and the one pin, the keyboard, the ripple rings, the bar items, the two
// languages' layout and the other-services menu's tile that opens it.
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "platform/foundation/Bundle.h"
#include "platform/media/Image.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/Layer.h"
#include "platform/view/MapView.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/ScrollView.h"
#include "platform/view/Storyboard.h"
#include "platform/view/Window.h"
#include "settings_info/BKMapViewController.h"
#include "settings_info/BKOtherServiceViewController.h"
#include "testing/PlainNumberPad.h"
#include "testing/ResourcesWithFiles.h"
#include "testing/TextEntry.h"
#include "testing/ViewTreeDump.h"
#include "ui/BKFormTable.h"
#include "ui/BKHelpViewController.h"
#include "ui/BKScreenCatalog.h"
#include "ui/VXButton.h"
#include "ui/VXTextField.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace branch_finder_test {
namespace {

using Screen = BKMapViewController;

std::string text(const char* key) {
    return BKLocalizedString(key);
}

// A full line of 14 columns: code, address, latitude, longitude and telephone where the list keeps them.
std::string branchLine(const std::string& code, const std::string& address, const std::string& latitude,
                       const std::string& longitude, const std::string& tel) {
    std::vector<std::string> columns(14);
    columns[0] = code;
    columns[1] = "Branch " + code;
    columns[4] = address;
    columns[6] = latitude;
    columns[7] = longitude;
    columns[8] = tel;
    columns[10] = "1";
    columns[13] = "ATM-" + code;
    std::string line;
    for (std::size_t i = 0; i < columns.size(); ++i)
        line += (i ? "\t" : "") + columns[i];
    return line;
}

// Ends with "\r\n", as the shipped list does, so its last line is empty.
const std::vector<std::string> kFixtureLines = {
    branchLine("123", "Longer code", "35.123", "51.123", "021-123"),
    "77\tShort\t\t\tToo few columns\t\t35.0\t51.0\t021-0", // ten columns: passed over
    branchLine("77", "Full seventy-seven", "35.77", "51.77", "021-77"),
    branchLine("12", "Twelve", "35.12", "51.12", "021-12"),
    branchLine(" 5", "Blank before five", "35.05", "51.05", "021-05"),
    branchLine("5", "Plain five", "35.5", "51.5", "021-5"),
    branchLine("9", "First nine", "35.9", "51.9", "021-91"),
    branchLine("9", "Second nine", "36.9", "52.9", "021-92"),
    branchLine("60", "No latitude", "north", "51.6", "021-60"),
    branchLine("61", "Trailing letters", "35.7x", "51.4 E", "021-61"),
};

// The fixture list as the file is shipped: every line ends with "\r\n".
std::string fixtureList() {
    std::string text;
    for (const auto& line : kFixtureLines)
        text += line + "\r\n";
    return text;
}

class BranchFinderTest : public ScreenTest {
protected:
    std::shared_ptr<Screen> show() {
        auto made = platform::Storyboard::named("Storyboard_en")
                        ->instantiateViewControllerWithIdentifier(std::string(Screen::kIdentifier));
        auto screen = std::dynamic_pointer_cast<Screen>(made);
        EXPECT_TRUE(screen) << (made ? made->className() : "nothing");
        if (screen) {
            driver.showScreen(screen);
            driver.advance(1);
        }
        return screen;
    }

    // Puts `code` in the focused field and taps Go; the alert's "title / message", closed, or "". The
    // text is set rather than typed: the number pad has no blank key, and a code with blanks must
    // still be searched as it stands.
    std::string search(Screen& screen, const std::string& code) {
        driver.tap(screen.branchCode());
        screen.branchCode()->setText(code);
        driver.tap(screen.buttonGo());
        driver.runUntilIdle();
        const auto alert = driver.visibleAlert();
        if (!alert)
            return "";
        driver.tapAlertButton(0);
        return alert->title + " / " + alert->message;
    }

    // The address label's text as the view dump shows it: the telephone number is one run that reads
    // left to right, also after the Persian addresses of the shipped list.
    static std::string shownAddress(const Screen& screen) {
        const std::string attributes = testing_support::dumpedAttributes(*screen.addressLabel());
        return attributes.size() >= 7 ? attributes.substr(6, attributes.size() - 7) : attributes;
    }

    bool keyboardUp(const Screen& screen) const {
        const auto window = driver.keyWindow();
        return window && window->firstResponder() == screen.branchCode();
    }

    testing_support::ResourcesWithFiles fixture{
        {{"branches-qtm.txt", testing_support::ResourcesWithFiles::bytes(fixtureList())}}};
};

TEST_F(BranchFinderTest, FindsTheFirstLineWhoseCodeIsExactlyTheTypedText) {
    struct Case {
        const char* code;
        const char* address; // as the view dump shows it; "" when no branch matches
        double latitude;
        double longitude;
    };
    const std::vector<Case> cases = {
        {"12", "Twelve <ltr>021-12</ltr>", 35.12, 51.12}, // passes over "123", which begins with it
        {"123", "Longer code <ltr>021-123</ltr>", 35.123, 51.123},
        {"1", "", 0, 0},                                             // begins two codes, equals none
        {" 5", "Blank before five <ltr>021-05</ltr>", 35.05, 51.05}, // not trimmed
        {"5", "Plain five <ltr>021-5</ltr>", 35.5, 51.5},
        {"5 ", "", 0, 0},
        {"9", "First nine <ltr>021-91</ltr>", 35.9, 51.9},
        {"60", "No latitude <ltr>021-60</ltr>", 0, 51.6},
        {"61", "Trailing letters <ltr>021-61</ltr>", 35.7, 51.4},
        {"77", "Full seventy-seven <ltr>021-77</ltr>", 35.77,
         51.77}, // the short "77" line before it passed over
    };
    const auto screen = show();
    ASSERT_TRUE(screen);
    auto& map = *screen->mapView();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("code \"") + c.code + "\"");
        const std::string addressBefore = screen->addressLabel()->text();
        const auto regionBefore = map.region();
        const std::string alert = search(*screen, c.code);
        if (*c.address == '\0') {
            EXPECT_EQ(alert, text("APPLICATION_UI_ATTENTION1") + " / " + text("APPLICATION_UI_NOBRANCH"));
            EXPECT_TRUE(map.annotations().empty());
            EXPECT_EQ(screen->addressLabel()->text(), addressBefore) << "the last branch stays";
            EXPECT_EQ(map.region(), regionBefore);
            continue;
        }
        EXPECT_EQ(alert, "");
        EXPECT_EQ(shownAddress(*screen), c.address);
        ASSERT_EQ(map.annotations().size(), 1u) << "the earlier pin goes";
        const auto pin = map.annotations().front();
        EXPECT_EQ(pin->coordinate(), (platform::Coordinate{c.latitude, c.longitude}));
        EXPECT_EQ(pin->title(), std::optional<std::string>(""));
        EXPECT_EQ(pin->subtitle(), std::optional<std::string>(""));
        // The asked region is 0.1 degree square; the map widens one side to its own aspect.
        const platform::CoordinateRegion asked{{c.latitude, c.longitude}, {0.1, 0.1}};
        const auto shown = map.region();
        const auto fitted = map.regionThatFits(asked);
        EXPECT_NEAR(shown.center.latitude, c.latitude, 1e-9);
        EXPECT_NEAR(shown.center.longitude, c.longitude, 1e-9);
        EXPECT_NEAR(shown.span.latitudeDelta, fitted.span.latitudeDelta, 1e-9);
        EXPECT_NEAR(shown.span.longitudeDelta, fitted.span.longitudeDelta, 1e-9);
        // Back from map points, the narrower side is 0.1 degree to within the projection's rounding.
        EXPECT_NEAR(std::min(shown.span.latitudeDelta, shown.span.longitudeDelta), 0.1, 1e-4);
        EXPECT_GT(std::max(shown.span.latitudeDelta, shown.span.longitudeDelta), 0.1);
    }
}

// A code typed on a Persian keypad (the plain number pad of a system before 10) or pasted in Persian or
// Arabic-Indic digits finds the branch its ASCII digits find.
TEST_F(BranchFinderTest, ACodeInPersianDigitsFindsTheBranchOfItsDigits) {
    const testing_support::PlainNumberPad persianKeys;
    const auto screen = show();
    ASSERT_TRUE(screen);
    for (const auto entry : {testing_support::TextEntry::Typed, testing_support::TextEntry::Pasted}) {
        for (const char* code : {"\u06F1\u06F2\u06F3", "\u0661\u0662\u0663"}) {
            SCOPED_TRACE(code);
            driver.tap(screen->branchCode());
            testing_support::enterText(*screen->branchCode(), code, entry);
            EXPECT_EQ(screen->branchCode()->text(), "123");
            driver.tap(screen->buttonGo());
            driver.runUntilIdle();
            EXPECT_FALSE(driver.visibleAlert());
            EXPECT_EQ(shownAddress(*screen), "Longer code <ltr>021-123</ltr>");
        }
    }
}

// Before any search the map shows every branch of the list (a short line's place too), not the
// whole world; without a list it stays as the map opens.
TEST_F(BranchFinderTest, TheMapOpensOnTheRegionOfTheBranches) {
    const auto screen = show();
    ASSERT_TRUE(screen);
    const auto& map = *screen->mapView();
    for (const platform::Coordinate place :
         {platform::Coordinate{35.0, 51.0}, platform::Coordinate{36.9, 52.9}, platform::Coordinate{0, 51.6},
          platform::Coordinate{35.7, 51.4}}) {
        const auto point = map.convertCoordinateToPoint(place);
        EXPECT_TRUE(map.bounds().insetBy(5, 5).contains(point)) << place.latitude << "," << place.longitude;
    }
    EXPECT_LT(map.region().span.latitudeDelta, 60) << "not the whole world";
    EXPECT_NEAR(map.region().center.longitude, (51.0 + 52.9) / 2, 1e-9);

    testing_support::ResourcesWithFiles noList{{{"branches-qtm.txt", std::nullopt}}};
    EXPECT_GT(show()->mapView()->region().span.latitudeDelta, 100) << "the world, as the map opens";
}

TEST_F(BranchFinderTest, AnEmptyCodeAsksForOneAndRemovesThePin) {
    const auto screen = show();
    ASSERT_TRUE(screen);
    ASSERT_EQ(search(*screen, "12"), "");
    EXPECT_EQ(search(*screen, ""),
              text("APPLICATION_UI_ATTENTION1") + " / " + text("APPLICATION_UI_MAPDESC"));
    EXPECT_TRUE(screen->mapView()->annotations().empty());
    EXPECT_EQ(shownAddress(*screen), "Twelve <ltr>021-12</ltr>");
}

TEST_F(BranchFinderTest, TheKeyboardGoesOnlyWhenABranchIsFound) {
    const auto screen = show();
    ASSERT_TRUE(screen);
    search(*screen, "404");
    EXPECT_TRUE(keyboardUp(*screen)) << "after the no-branch alert";
    search(*screen, "");
    EXPECT_TRUE(keyboardUp(*screen)) << "after the empty-code alert";
    search(*screen, "9");
    EXPECT_FALSE(keyboardUp(*screen));
}

// Every tap leaves a ring over the magnifier that grows by half and fades out in one second, and
// stays after it.
TEST_F(BranchFinderTest, EachTapAddsOneRippleRing) {
    const auto screen = show();
    ASSERT_TRUE(screen);
    const auto& go = screen->buttonGo();
    ASSERT_EQ(go->subviews().size(), 1u) << "the magnifier alone";
    const auto magnifier = go->subviews().front();
    for (std::size_t tap = 1; tap <= 3; ++tap) {
        SCOPED_TRACE(tap);
        search(*screen, tap == 2 ? "" : "12");
        driver.advance(1.5);
        ASSERT_EQ(go->subviews().size(), 1u + tap);
        EXPECT_EQ(go->subviews().front(), magnifier);
        const auto& ring = go->subviews().back();
        EXPECT_EQ(ring->frame(), magnifier->frame());
        EXPECT_FALSE(ring->isUserInteractionEnabled());
        EXPECT_DOUBLE_EQ(ring->layer().cornerRadius(), magnifier->frame().width() / 2);
        EXPECT_DOUBLE_EQ(ring->layer().borderWidth(), 2);
        EXPECT_EQ(ring->layer().borderColor(), BKUtility::sharedUtility().MenuColor());
        const auto keys = ring->layer().animationKeys();
        ASSERT_EQ(keys.size(), 1u) << "kept after its end";
        const auto group = ring->layer().animationForKey(keys.front());
        ASSERT_EQ(group->kind, platform::LayerAnimation::Kind::Group);
        EXPECT_DOUBLE_EQ(group->duration, 1);
        EXPECT_FALSE(group->removedOnCompletion);
        EXPECT_EQ(group->fillMode, platform::LayerAnimation::FillMode::Both);
        // Ended, the ring stays at its end: half as large again and clear, so nothing of it shows.
        EXPECT_DOUBLE_EQ(*ring->layer().presentedNumber("transform.scale"), 1.5);
        EXPECT_DOUBLE_EQ(*ring->layer().presentedNumber("opacity"), 0.0);
        EXPECT_EQ(group->delegate.lock().get(), static_cast<platform::LayerAnimationDelegate*>(screen.get()));
        ASSERT_EQ(group->animations.size(), 2u);
        const std::vector<std::tuple<std::string, double, double>> expected = {{"transform.scale", 1.0, 1.5},
                                                                               {"opacity", 1.0, 0.0}};
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const auto& part = *group->animations[i];
            EXPECT_EQ(part.keyPath, std::get<0>(expected[i]));
            EXPECT_EQ(part.fromValue, platform::LayerAnimationValue(std::get<1>(expected[i])));
            EXPECT_EQ(part.toValue, platform::LayerAnimationValue(std::get<2>(expected[i])));
            EXPECT_DOUBLE_EQ(part.duration, 1);
            EXPECT_EQ(part.timing, platform::AnimationCurve::EaseInOut);
        }
    }
}

TEST_F(BranchFinderTest, BarItemsTitleHelpAndBack) {
    const auto screen = show();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->title(), text("BKMapViewController_Title"));
    auto& items = screen->navigationItem();
    ASSERT_EQ(items.rightBarButtonItems().size(), 1u);
    const auto help = items.rightBarButtonItem()->customView();
    ASSERT_TRUE(help);
    EXPECT_EQ(help->frame().size, (platform::Size{26, 40}));
    const auto helpButton = std::dynamic_pointer_cast<platform::Button>(help);
    ASSERT_TRUE(helpButton && helpButton->currentImage());
    EXPECT_EQ(helpButton->currentImage()->name(), "help.png");
    EXPECT_EQ(screen->branchCode()->keyboardType(), BKNumericKeyboardType());
    ASSERT_TRUE(items.backBarButtonItem());
    EXPECT_EQ(items.backBarButtonItem()->title(), "");

    driver.tap(help);
    driver.advance(1);
    const auto shown = std::dynamic_pointer_cast<BKHelpViewController>(
        screen->navigationController()->presentedViewController());
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->helpString(), text("BKMapViewController"));
    EXPECT_EQ(screen->navigationController()->modalPresentationStyle(),
              platform::ModalPresentationStyle::CurrentContext);
}

// The labels in the language's font; the Go button on the side a reader ends a line on.
TEST_F(BranchFinderTest, LabelsAndTheTopRowFollowTheLanguage) {
    struct Language {
        int setting;
        const char* font;
        bool goOnTheRight;
    };
    for (const Language language : {Language{1, "Helvetica", true}, Language{0, "BHoma", false}}) {
        SCOPED_TRACE(language.font);
        BKUtility::sharedUtility().setLanguage(language.setting);
        const auto screen = show();
        ASSERT_TRUE(screen);
        search(*screen, "12");
        for (const auto& label : {screen->mapLabel(), screen->addressLabel()}) {
            EXPECT_EQ(label->font().name, language.font);
            EXPECT_EQ(label->textAlignment(), platform::TextAlignment::Center);
            EXPECT_EQ(label->textColor(), BKUtility::sharedUtility().FontColor());
        }
        EXPECT_EQ(screen->mapLabel()->text(), text("APPLICATION_UI_MAPDESC"));
        EXPECT_EQ(screen->buttonGo()->frame().minX() > screen->branchCode()->frame().minX(),
                  language.goOnTheRight);
        EXPECT_EQ(screen->mapView()->mapType(), platform::MapType::Standard);
    }
}

TEST_F(BranchFinderTest, TheOtherServicesTileElevenOpensIt) {
    auto menu = std::dynamic_pointer_cast<BKOtherServiceViewController>(
        BKScreenCatalog::make("BKOtherServiceViewController"));
    ASSERT_TRUE(menu);
    driver.showScreen(menu);
    std::shared_ptr<platform::View> tile;
    for (const auto& view : menu->scrollView()->subviews())
        if (auto button = std::dynamic_pointer_cast<VXButton>(view); button && button->tag() == 11)
            tile = button;
    ASSERT_TRUE(tile);
    driver.tap(tile);
    driver.advance(2);
    const auto screen = std::dynamic_pointer_cast<Screen>(driver.visibleScreen());
    ASSERT_TRUE(screen) << "a built branch finder on top";
    EXPECT_EQ(search(*screen, "12"), "");
    EXPECT_EQ(screen->mapView()->annotations().size(), 1u);
}

} // namespace
} // namespace branch_finder_test
