/*
 * Tests the help screen and the about screen, each presented modally from a plain screen inside a
 * navigation controller on a 320 x 568 phone. Help is checked in two modes: the main-menu page
 * with a close button, two arrow images and two captions, and other pages with a language-aligned
 * text view. Help is also checked for repeated appearances and for dismissal by touch. The about
 * screen reads string tables written to a temporary folder, so its label text can be compared
 * exactly. Each presentation and dismissal advances the driver by the modal transition duration
 * before any checks run.
 */
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Bundle.h"
#include "platform/view/Button.h"
#include "platform/view/ImageView.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TextView.h"
#include "platform/view/Window.h"
#include "testing/Driver.h"
#include "testing/TemporaryFolder.h"
#include "testing/TestEnvironment.h"
#include "ui/BKAboutViewController.h"
#include "ui/BKHelpViewController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace help_and_about_test {
namespace {

using platform::Rect;
using platform::TextAlignment;

// The direct subviews of `view` that are of type T, back to front.
template <class T> std::vector<std::shared_ptr<T>> subviewsOfType(const platform::View& view) {
    // Only direct subviews are searched, and those of other types are skipped by the dynamic cast,
    // so the result keeps the view's order and may be empty.
    std::vector<std::shared_ptr<T>> found;
    for (const auto& subview : view.subviews()) {
        if (auto typed = std::dynamic_pointer_cast<T>(subview))
            found.push_back(typed);
    }
    return found;
}

bool isWhite(const platform::ColorRef& color) {
    // A null colour yields false instead of being dereferenced.
    return color && color->hasSameComponents(*platform::Color::white());
}

// A plain screen in a navigation controller on a 320 x 568 phone, from which the help and about
// screens are presented as the screen bases present them.
class HelpAndAboutTest : public ::testing::Test {
protected:
    // The opener is shown at construction so that navigation() has a controller to present from in
    // every test.
    HelpAndAboutTest() { driver.showScreen(opener); }

    std::shared_ptr<platform::NavigationController> navigation() { return opener->navigationController(); }

    std::shared_ptr<BKHelpViewController> presentHelp(const std::shared_ptr<BKHelpViewController>& help,
                                                      bool isMainPage) {
        help->view()->setBackgroundColor(platform::Color::gray());
        // The current-context style keeps the presented screen within the navigation controller's
        // context rather than taking the whole window.
        navigation()->setModalPresentationStyle(platform::ModalPresentationStyle::CurrentContext);
        help->setHelpString("Choose the account, then the amount.");
        help->setIsMainPage(isMainPage);
        navigation()->presentViewController(help, true);
        // The presentation is animated, so the clock is advanced by one transition before the
        // screen's subviews are inspected.
        driver.advance(platform::kModalTransitionDuration);
        return help;
    }
    std::shared_ptr<BKHelpViewController> presentHelp(bool isMainPage) {
        // Builds a fresh controller each call; the other overload lets a test re-present the same
        // instance.
        return presentHelp(platform::ViewController::make<BKHelpViewController>(), isMainPage);
    }

    // Checks that nothing is presented any more once the transition has run.
    void expectDismissed(const std::shared_ptr<platform::ViewController>& presented) {
        // A dismissal started by a tap or by btnClose_tap completes only after this advance, after
        // which the opener must be visible again.
        driver.advance(platform::kModalTransitionDuration);
        EXPECT_FALSE(navigation()->presentedViewController());
        EXPECT_FALSE(presented->view()->window());
        EXPECT_TRUE(opener->isVisible());
    }

    testing_support::TestEnvironment env;
    testing_support::Driver driver{env};
    std::shared_ptr<platform::ViewController> opener = platform::ViewController::make();
};

TEST_F(HelpAndAboutTest, TheMainMenuHelpShowsTheCloseButtonAndTheCoachMarks) {
    const auto help = presentHelp(true);
    const auto& view = *help->view();
    ASSERT_EQ(view.bounds().width(), 320);

    const auto buttons = subviewsOfType<platform::Button>(view);
    ASSERT_EQ(buttons.size(), 1u);
    const auto& close = buttons.front();
    // The button is centred across the 320-point width: 90 + 140 / 2 = 160.
    EXPECT_EQ(close->frame(), Rect(90, 37.5, 140, 25));
    EXPECT_EQ(close->currentTitle(), BKLocalizedString("APPLICATION_UI_CANCEL"));
    EXPECT_EQ(close->layer().cornerRadius(), 4);
    EXPECT_EQ(close->layer().borderWidth(), 1);
    EXPECT_TRUE(isWhite(close->layer().borderColor()));
    EXPECT_EQ(close->titleLabel()->font().name, "BHoma");

    const auto arrows = subviewsOfType<platform::ImageView>(view);
    ASSERT_EQ(arrows.size(), 2u);
    EXPECT_EQ(arrows[0]->frame(), Rect(250, 60, 61, 90));
    EXPECT_EQ(arrows[1]->frame(), Rect(170, 60, 92, 72.5));
    // The two arrows come back to front in subview order, and each must have its image loaded.
    EXPECT_TRUE(arrows[0]->image() && arrows[1]->image()) << "helparrow.png and menuarrow.png";

    const auto captions = subviewsOfType<platform::Label>(view);
    ASSERT_EQ(captions.size(), 2u);
    EXPECT_EQ(captions[0]->text(), BKLocalizedString("APPLICATION_UI_HELP"));
    EXPECT_EQ(captions[0]->frame(), Rect(155, 120, 100, 40));
    EXPECT_EQ(captions[1]->text(), BKLocalizedString("APPLICATION_UI_MENU"));
    EXPECT_EQ(captions[1]->frame(), Rect(75, 80, 100, 40));
    for (const auto& caption : captions) {
        EXPECT_EQ(caption->textAlignment(), TextAlignment::Right);
        EXPECT_TRUE(isWhite(caption->textColor()));
        EXPECT_EQ(caption->font().name, "BHoma");
    }
    // The main page shows coach marks instead of the help text.
    EXPECT_TRUE(subviewsOfType<platform::TextView>(view).empty());
}

TEST_F(HelpAndAboutTest, OtherScreensShowTheirTextAlignedByLanguageAndNoCoachMarks) {
    struct Case {
        std::int32_t language;
        TextAlignment alignment;
        const char* font;
    };
    // Any language but Persian aligns left; only English takes Helvetica.
    const std::vector<Case> cases = {{0, TextAlignment::Right, "BHoma"},
                                     {1, TextAlignment::Left, "Helvetica"},
                                     {2, TextAlignment::Left, "BHoma"}};
    for (const auto& c : cases) {
        // The language is a setting on the shared utility, so it carries over from one case to the
        // next, and the help is presented again after each change.
        BKUtility::sharedUtility().setLanguage(c.language);
        const auto help = presentHelp(false);
        const auto texts = subviewsOfType<platform::TextView>(*help->view());
        ASSERT_EQ(texts.size(), 1u) << c.language;
        const auto& text = texts.front();
        // The text view spans the width less 15 points on each side (15 + 290 + 15 = 320) and runs
        // from y 60 to the bottom (60 + 508 = 568).
        EXPECT_EQ(text->frame(), Rect(15, 60, 290, 508));
        EXPECT_EQ(text->text(), "Choose the account, then the amount.");
        EXPECT_EQ(text->textAlignment(), c.alignment) << c.language;
        EXPECT_EQ(text->font().name, c.font) << c.language;
        EXPECT_TRUE(isWhite(text->textColor()));
        // A fully transparent background lets the screen's own background show behind the text.
        EXPECT_EQ(text->backgroundColor()->alpha(), 0);
        EXPECT_FALSE(text->isEditable());
        EXPECT_FALSE(text->isSelectable());
        EXPECT_FALSE(text->isExclusiveTouch());
        EXPECT_TRUE(subviewsOfType<platform::ImageView>(*help->view()).empty());
        EXPECT_TRUE(subviewsOfType<platform::Label>(*help->view()).empty());
        help->btnClose_tap();
        // Each case is dismissed before the next so the navigation controller has nothing
        // presented when it presents again.
        expectDismissed(help);
    }
}

TEST_F(HelpAndAboutTest, EachAppearanceReplacesTheContentOfTheLastOne) {
    const auto help = presentHelp(true);
    // Five subviews are the close button, the two arrows and the two captions counted in the first
    // test.
    EXPECT_EQ(help->view()->subviews().size(), 5u);
    help->btnClose_tap();
    expectDismissed(help);

    for (int appearance = 0; appearance < 2; ++appearance) {
        presentHelp(help, false);
        const auto& subviews = help->view()->subviews();
        // Exactly two subviews on every later appearance shows that the earlier coach marks are
        // removed and the text view is not added twice; the button stays behind the text.
        ASSERT_EQ(subviews.size(), 2u) << "appearance " << appearance;
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::Button>(subviews[0]));
        EXPECT_TRUE(std::dynamic_pointer_cast<platform::TextView>(subviews[1]));
        help->btnClose_tap();
        expectDismissed(help);
    }
}

TEST_F(HelpAndAboutTest, ATouchOnTheScreenOrOnTheCloseButtonDismissesIt) {
    struct Case {
        const char* what;
        bool isMainPage;
        std::function<void(BKHelpViewController&)> touch;
    };
    const std::vector<Case> cases = {
        {"the close button", false,
         [this](BKHelpViewController& help) {
             // Tapping through the driver exercises the button's action rather than calling
             // btnClose_tap directly.
             driver.tap(subviewsOfType<platform::Button>(*help.view()).front());
         }},
        // The text view takes no touches of its own and passes them on to the screen.
        {"the help text", false, [this](BKHelpViewController&) { driver.tapAt(160, 300); }},
        {"a coach-mark caption", true, [this](BKHelpViewController&) { driver.tapAt(205, 140); }},
        {"the empty screen", true, [this](BKHelpViewController&) { driver.tapAt(20, 500); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto help = presentHelp(c.isMainPage);
        c.touch(*help);
        // This is checked before any clock advance: the touch itself must begin the dismissal.
        EXPECT_FALSE(navigation()->presentedViewController()) << "the dismissal starts at the touch";
        expectDismissed(help);
    }
}

// The about screen as the drop-down menu shows it, with string tables of the test's own.
class AboutScreenTest : public HelpAndAboutTest {
protected:
    void SetUp() override {
        // The table is written as lines of "key" = "value"; in a strings folder, and the bundle is
        // pointed at it before the screen loads.
        std::filesystem::create_directories(resources.path() / "strings");
        std::ofstream table(resources.path() / "strings" / "en.strings");
        const std::map<std::string, std::string> strings = {
            {"APPLICATION_UI_CANCEL", "Close"},
            {"APPLICTION_UI_APPNAME", "The mobile banking app of"},
            {"604555", "Rovanta Bank"},
            {"APPLICTION_UI_VERSIONTITLE", "Version"},
            {"APPLICTION_UI_RELESEDATETITLE", "Released"},
            {"APPLICTION_UI_RELESEDATE", "2026-12-12"},
            {"APPLICTION_UI_CONTACTINFO", "021-00000000"}};
        for (const auto& [key, value] : strings)
            table << '"' << key << "\" = \"" << value << "\";\n";
        table.close();
        platform::Bundle::setMainResourcesPath(resources.path());
        BKUtility::sharedUtility().setLanguage(1);
    }
    // Restores the resource path so later tests read the usual tables again.
    void TearDown() override { platform::Bundle::setMainResourcesPath(previousResources); }

    // Captured during member initialisation, which runs before SetUp replaces the path.
    std::filesystem::path previousResources = platform::Bundle::main().resourcePath();
    testing_support::TemporaryFolder resources;
};

TEST_F(AboutScreenTest, ShowsTheTextCentredInTheThemeAndCancelClosesItsNavigationController) {
    const auto about = platform::ViewController::make<BKAboutViewController>();
    const auto aboutNavigation = platform::NavigationController::initWithRootViewController(about);
    navigation()->presentViewController(aboutNavigation, true);
    driver.advance(platform::kModalTransitionDuration);

    const auto& view = *about->view();
    // The navigation bar takes the top 568 - 504 = 64 points, leaving this height for the view.
    ASSERT_EQ(view.bounds().size, (platform::Size{320, 504})) << "below the bar of a 320 x 568 phone";
    EXPECT_TRUE(view.backgroundColor()->hasSameComponents(*BKUtility::sharedUtility().BackgroundColor()));
    const auto labels = subviewsOfType<platform::Label>(view);
    ASSERT_EQ(labels.size(), 1u);
    const auto& label = labels.front();
    // Ten-point margins keep the label inside the screen's width: 10 + 300 + 10 = 320.
    EXPECT_EQ(label->frame(), Rect(10, 128, 300, 300)) << "off the screen's sides";
    // Zero lines lets the label wrap its multi-line text without a cap.
    EXPECT_EQ(label->numberOfLines(), 0);
    EXPECT_EQ(label->textAlignment(), TextAlignment::Center);
    EXPECT_EQ(label->font().name, "Helvetica");
    // The expected text is the table's values joined by the screen's exact spaces and line breaks,
    // with the value under the key 604555 following the app name.
    EXPECT_EQ(label->text(), "The mobile banking app of Rovanta Bank \n \n\n Version 5.96 \n\n Released "
                             "2026-12-12 \n\n  021-00000000");

    // The right bar button item closes the about screen, and its title is read from the same
    // string table.
    const auto cancel = about->navigationItem().rightBarButtonItem();
    ASSERT_TRUE(cancel);
    EXPECT_EQ(cancel->title(), "Close");
    EXPECT_EQ(cancel->style(), platform::BarButtonItemStyle::Plain);
    driver.tapText("Close");
    // The check is on the about screen's navigation controller, because that controller is what
    // the opener presented.
    expectDismissed(aboutNavigation);
}

} // namespace
} // namespace help_and_about_test
