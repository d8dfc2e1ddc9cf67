/*
 * Drives the shared screen base, BKScreenFrame, through probe plain and table screens that a test
 * driver shows under chosen class names, and checks what the base does for every screen. It covers
 * the drop-down menu's entries, shading, slide timing and tap catcher, the bar items picked by the
 * hide flags, and the titles and help looked up by class name. It also checks how command outcomes
 * are handled: failures, an expired login, a firewall page and time-outs, with the alert wording
 * and the navigation each one causes. Further tests cover the activity overlay's lifetime, logout,
 * and the version update panel. ScreenTest supplies the driver, the scripted network, reachability
 * and the environment, and time only moves when the driver is advanced, so the advance amounts
 * decide which side of a slide, flip or delay each check falls on. Shared settings such as the
 * font size, the bar colour and the user code are set before a screen is shown, as each test here
 * does.
 */
#include "tests/ui/ScreenTestSupport.h"

#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "core/commands/BKCheckVersionService.h"
#include "core/commands/BKLogoutService.h"
#include "platform/view/Application.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/TableView.h"
#include "platform/view/Window.h"
#include "testing/ScreenCover.h"
#include "ui/BKHelpViewController.h"
#include "ui/VXActivityIndicator.h"
#include "ui/VXButton.h"

#include <cmath>
#include <numbers>

namespace screen_frame_test {
namespace {

using platform::Rect;
using testing_support::ScriptedReply;

using testing_support::isCovered;

// Lists the menu's subviews cast to VXButton, in subview order, so index i is the i-th entry from
// the top. A subview of another type comes back as a null pointer. A screen with no menu view
// gives an empty list, which is how a closed menu counts as zero entries.
std::vector<std::shared_ptr<VXButton>> menuEntries(const BKScreenFrame& screen) {
    std::vector<std::shared_ptr<VXButton>> entries;
    if (screen.menuView())
        for (const auto& view : screen.menuView()->subviews())
            entries.push_back(std::dynamic_pointer_cast<VXButton>(view));
    return entries;
}

// Adds helpers that make a probe screen under a class name and show it through the driver. The
// name is what the titles, the help text and the menu's contents below are looked up by, so each
// helper defaults to a neutral probe name.
class ScreenFrameTest : public ScreenTest {
protected:
    std::shared_ptr<ProbePlainScreen> showPlain(std::string name = "BKProbeViewController") {
        auto screen = platform::ViewController::make<ProbePlainScreen>(std::move(name));
        driver.showScreen(screen);
        return screen;
    }
    std::shared_ptr<ProbeTableScreen> showTable(std::string name = "BKProbeTableViewController") {
        auto screen = platform::ViewController::make<ProbeTableScreen>(std::move(name));
        driver.showScreen(screen);
        return screen;
    }
    // Any command will do where a test feeds outcomes to the screen by hand. A logout service fits
    // because the screen is its delegate, as the refusal test checks.
    std::shared_ptr<BKLogoutService> someCommand() { return BKLogoutService::create(); }
};

TEST_F(ScreenFrameTest, TheMenuSlidesDownWithFourEntriesShadedFromTheBarColour) {
    // The bar colour is set before the screen is shown, and the entries' shades are worked from
    // it. Entry i keeps the bar's hue and brightness and takes 0.2·(i+1) of its saturation. For
    // this fully saturated blue the four entries get 0.2, 0.4, 0.6 and 0.8.
    BKUtility::sharedUtility().setNavigationBarBarTintColor(platform::Color::rgb255(12, 0, 240));
    auto screen = showPlain();
    driver.tap(screen->imgmenu());

    EXPECT_TRUE(screen->isAnimated());
    EXPECT_EQ(screen->menuEvents, std::vector<bool>{true});
    const auto entries = menuEntries(*screen);
    ASSERT_EQ(entries.size(), 4u);
    const auto bar = BKUtility::sharedUtility().NavigationBarBarTintColor()->hsba();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // At the default font each entry is 46 points high and stacked flush from y 0, so the four
        // entries reach y 184, which is where the tap catcher begins.
        EXPECT_EQ(entries[i]->frame(), Rect(0, 46.0 * static_cast<double>(i), 320, 46)) << i;
        EXPECT_EQ(entries[i]->tag(), static_cast<std::int64_t>(i));
        EXPECT_FALSE(entries[i]->showAnimation());
        const auto shade = entries[i]->backgroundColor()->hsba();
        EXPECT_NEAR(shade.saturation, 0.2 * static_cast<double>(i + 1) * bar.saturation, 1e-9) << i;
        EXPECT_NEAR(shade.hue, bar.hue, 1e-9);
        EXPECT_NEAR(shade.brightness, bar.brightness, 1e-9);
    }
    EXPECT_EQ(entries[3]->titleLable()->text(), BKLocalizedString("APPLICATION_UI_LOGOUT"));

    // Half-way through the slide the menu is half-way down and the button half turned.
    driver.advance(0.35);
    // The slide takes 0.7 s in total. At 0.35 s the menu's presentation frame is near -92, half of
    // its 184-point height above its final y of 0, so it starts wholly above the view.
    EXPECT_NEAR(screen->menuView()->presentationFrame().origin.y, -92, 1);
    driver.advance(0.35);
    EXPECT_EQ(screen->menuView()->frame().origin.y, 0);
    // atan2(b, a) of a rotation transform gives its angle, so the menu button has turned by pi
    // once the slide ends.
    EXPECT_NEAR(std::atan2(screen->imgmenu()->transform().b, screen->imgmenu()->transform().a),
                std::numbers::pi, 1e-9);
    ASSERT_TRUE(screen->overalView());
    // The tap catcher fills the view from the menu's bottom at y 184 down to the view's bottom.
    EXPECT_EQ(screen->overalView()->frame(), Rect(0, 184, 320, screen->view()->frame().height() - 184));

    // A tap below the menu closes it; both views are gone when the slide has ended.
    const auto menu = screen->menuView();
    // y 400 lies below the 184-point menu, so this tap lands on the catcher.
    driver.tapAt(160, 400);
    EXPECT_FALSE(screen->isAnimated());
    EXPECT_EQ(screen->menuEvents, (std::vector<bool>{true, false}));
    // Closing also takes 0.7 s. At 0.69 s the menu is still attached; after the full 0.7 s it is
    // detached, both of the screen's references are cleared, and the button is back at identity.
    driver.advance(0.69);
    EXPECT_TRUE(menu->superview());
    driver.advance(0.01);
    EXPECT_FALSE(menu->superview());
    EXPECT_FALSE(screen->menuView());
    EXPECT_FALSE(screen->overalView());
    EXPECT_EQ(screen->imgmenu()->transform(), platform::AffineTransform::identity());
}

// Reopening 0.3 s into the closing slide must build a fresh menu. When the first close ends it may
// remove only the old menu, so the new one stays attached and the screen stays marked open.
TEST_F(ScreenFrameTest, AMenuOpenedAgainDuringItsClosingSlideLeavesNoOldMenuBehind) {
    auto screen = showPlain();
    driver.tap(screen->imgmenu());
    driver.advance(1);
    const auto first = screen->menuView();
    screen->toggleMenu();
    driver.advance(0.3);
    screen->toggleMenu();
    driver.advance(1);
    EXPECT_FALSE(first->superview());
    ASSERT_TRUE(screen->menuView());
    EXPECT_TRUE(screen->menuView()->superview());
    EXPECT_TRUE(screen->isAnimated());
}

// The inbox's own menu has three entries tagged 1 to 3 rather than 0 to 2. Entry 0 of the
// four-entry menu opens the inbox (see the menu test near the end), so the inbox leaves that one
// out and its other entries keep their tags.
TEST_F(ScreenFrameTest, TheInboxMenuHasThreeEntriesThatKeepTheirActions) {
    auto screen = showTable("BKMessageViewController");
    screen->toggleMenu();
    const auto entries = menuEntries(*screen);
    ASSERT_EQ(entries.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(entries[i]->frame(), Rect(0, 46.0 * static_cast<double>(i), 320, 46));
        EXPECT_EQ(entries[i]->tag(), static_cast<std::int64_t>(i + 1));
    }
    // A second table screen, never toggled, has no menu view yet, so menuEntries gives zero.
    EXPECT_EQ(menuEntries(*showTable()).size(), 0u); // closed until opened
}

// An entry holds its mark and, a gap below it, a line of its title: it grows with the font and is never
// lower than a tap needs.
TEST_F(ScreenFrameTest, TheMenuEntriesGrowWithTheFontAndStayTallEnoughToTap) {
    struct Case {
        std::int64_t fontSize;
        double entryHeight;
    };
    // At 12 pt an entry stays at the 44-point floor. At 14, 20 and 27 pt it is 46, 53 and 62
    // points, and the menu's height is always four entries, e.g. 4 × 53 = 212 at 20 pt.
    for (const auto& c : {Case{12, 44}, Case{14, 46}, Case{20, 53}, Case{27, 62}}) {
        BKUtility::sharedUtility().setFontSize(c.fontSize);
        auto screen = showPlain();
        screen->toggleMenu();
        const auto entries = menuEntries(*screen);
        ASSERT_EQ(entries.size(), 4u);
        EXPECT_EQ(screen->dropDownMenuHeight(), 4 * c.entryHeight) << c.fontSize;
        for (const auto& entry : entries) {
            EXPECT_EQ(entry->frame().height(), c.entryHeight) << c.fontSize;
            const Rect mark = entry->imageView()->frame();
            const Rect title = entry->titleLable()->frame();
            // The mark is a fixed 15-point square centred across the 320-point entry: (320 − 15) /
            // 2 = 152.5. It spans y 5 to 20, so every title starts at y 24.
            EXPECT_EQ(mark, Rect(152.5, 5, 15, 15));
            EXPECT_EQ(title.minY(), mark.maxY() + 4) << c.fontSize;
            // The title must hold one line, taken here as 1.2 times the font size rounded up: 24
            // points at 20 pt, 33 points at 27 pt.
            EXPECT_GE(title.height(), std::ceil(1.2 * static_cast<double>(c.fontSize))) << c.fontSize;
        }
    }
}

// Scrolling is turned off while the menu is open and turned back on when it closes.
TEST_F(ScreenFrameTest, ATableDoesNotScrollWhileTheMenuIsOpen) {
    auto screen = showTable();
    screen->toggleMenu();
    EXPECT_FALSE(screen->tableView()->isScrollEnabled());
    screen->toggleMenu();
    EXPECT_TRUE(screen->tableView()->isScrollEnabled());
}

// A table screen's view is its table, which clips what it holds: the menu, its tap catcher and the update
// panel stand over the part of the table on screen, wherever she has scrolled it to.
TEST_F(ScreenFrameTest, OnAScrolledTableTheMenuAndTheUpdatePanelStandOverWhatIsOnScreen) {
    auto screen = showTable();
    const auto& table = screen->tableView();
    // The content is made taller than the view so that a 700-point drag really moves the offset.
    // The assert makes sure later checks use the true visible top.
    table->setContentSize({320, 3000});
    table->dragBy(0, 700);
    const double top = table->contentOffset().y;
    ASSERT_EQ(top, 700);
    // A scroll view's bounds origin follows its offset, so box is the part of the table now on
    // screen.
    const Rect box = table->bounds();

    screen->toggleMenu();
    driver.advance(0.35);
    // While sliding in, the menu's top lies above the visible top: it comes in from above what is
    // on screen, not from content y 0.
    EXPECT_LT(screen->menuView()->presentationFrame().origin.y, top) << "sliding in from above";
    driver.advance(0.35);
    const double menuHeight = screen->dropDownMenuHeight();
    // Once the slide ends, the menu starts at the offset, so in table coordinates it sits at the
    // visible top.
    EXPECT_EQ(screen->menuView()->frame(), Rect(0, top, 320, menuHeight));
    ASSERT_TRUE(screen->overalView());
    EXPECT_EQ(screen->overalView()->frame().minY(), top + menuHeight);
    screen->toggleMenu();
    driver.advance(0.35);
    EXPECT_LT(screen->menuView()->presentationFrame().origin.y, top) << "sliding out upwards";
    driver.advance(0.35);

    // The update panel becomes the table's last subview. Its top is a quarter of the table's
    // height below the visible top, and its bottom stays within the visible box.
    screen->createAlertViewContent("www");
    const auto panel = table->subviews().back();
    EXPECT_EQ(panel->frame().minY(), top + 0.25 * table->frame().height());
    EXPECT_LE(panel->frame().maxY(), box.maxY());
}

TEST_F(ScreenFrameTest, TheHideFlagsChooseTheBarItems) {
    struct Case {
        bool hideMenu, hideHelp, hideIcon;
        std::size_t rightItems;
        bool logo;
    };
    // With only help hidden there are still two right items. Hiding the menu leaves one, and
    // hiding all three removes every right item and the left logo.
    for (const auto& c : {Case{false, false, false, 2, true}, Case{false, true, false, 2, true},
                          Case{true, false, false, 1, true}, Case{true, true, true, 0, false}}) {
        // The flags are set before the screen is shown, the order every case here uses.
        auto screen = platform::ViewController::make<ProbePlainScreen>();
        screen->setIsHideMenu(c.hideMenu);
        screen->setIsHideHelp(c.hideHelp);
        screen->setIsHideAppIcon(c.hideIcon);
        driver.showScreen(screen);
        const auto& item = screen->navigationItem();
        EXPECT_EQ(item.rightBarButtonItems().size(), c.rightItems) << c.hideMenu << c.hideHelp;
        EXPECT_EQ(item.leftBarButtonItem() != nullptr, c.logo);
        EXPECT_EQ(screen->imgmenu() != nullptr, !c.hideMenu);
        ASSERT_TRUE(item.backBarButtonItem());
        // In every case the back item's title is empty, so a screen pushed on top shows a back
        // button without text.
        EXPECT_EQ(item.backBarButtonItem()->title(), "");
    }
}

TEST_F(ScreenFrameTest, TitlesComeFromTheClassNameAndTheMainMenuTakesTheBanksName) {
    // Titles come from a "<class>_Title" key, except the main menu, whose title comes from its own
    // key.
    EXPECT_EQ(showPlain("BKMainViewController")->title(), BKLocalizedString("604555"));
    EXPECT_EQ(showPlain("BKChangeThemeViewController")->title(),
              BKLocalizedString("BKChangeThemeViewController_Title"));
    EXPECT_EQ(showTable("BKColorSelectionViewController")->title(),
              BKLocalizedString("BKColorSelectionViewController_Title"));
}

// Code -1004 uses the shared could-not-connect text. Other codes in the URL domain give a sentence
// that names the code, except code 400 on a table screen, which shows the error's own description
// titled Message. A response-domain error shows its description with an OK button.
TEST_F(ScreenFrameTest, ConnectionFailuresAreWordedByCode) {
    const std::string text = BKLocalizedString("APPLICATION_UI_COULDNOTCONNECT");
    struct Case {
        bool table;
        long code;
        std::string title;
        std::string message;
        std::string domain = "NSURLErrorDomain";
        std::string button = "Cancel";
    };
    const std::vector<Case> cases = {
        {false, -1004, "Attention", text},
        {false, -1001, "Attention", "Could not connect to the bank (error -1001)."},
        {true, -1004, "Attention", text},
        {true, 400, "Message", "Bad registration"},
        {true, 11, "Attention", "Could not connect to the bank (error 11)."},
        {true, -1001, "Attention", "Could not connect to the bank (error -1001)."},
        // The bank's own refusal of a registration step reads as the bank wrote it, on either base.
        {false, 11, "Message", "Bad registration", "BKServiceResponseErrorDomain", "OK"},
        {true, 11, "Message", "Bad registration", "BKServiceResponseErrorDomain", "OK"},
    };
    for (const auto& c : cases) {
        std::shared_ptr<BKScreenFrame> screen;
        if (c.table)
            screen = showTable();
        else
            screen = showPlain();
        auto command = someCommand();
        // Starting, announcing the outcome and then failing is the order a real command follows.
        // The overlay must already be gone when the alert appears.
        screen->serviceStart(*command);
        screen->serviceWillReportOutcome(*command);
        screen->serviceFailedWithError(*command, platform::Error{c.domain, c.code, "Bad registration"});
        EXPECT_FALSE(isCovered()) << c.code;
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert) << c.code;
        EXPECT_EQ(alert->title, c.title) << c.code;
        EXPECT_EQ(alert->message, c.message) << c.code;
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{c.button});
        // Dismissing each alert means the next case sees only its own.
        driver.tapAlertButton(0);
    }
}

TEST_F(ScreenFrameTest, ATimeOutWithoutAUserCodeReturnsToRegistrationSilently) {
    // With no user code, a time-out returns to registration once the 0.8 s switch ends, and no
    // alert is shown. This differs from the -1001 cases above, which do alert.
    BKUtility::sharedUtility().setCode("");
    auto screen = showTable();
    auto command = someCommand();
    screen->serviceFailedWithError(*command, platform::Error{"NSURLErrorDomain", -1001, ""});
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMobileViewController"});
    EXPECT_FALSE(driver.visibleAlert());
}

TEST_F(ScreenFrameTest, AnExpiredLoginFlipsToThePasscodeScreenAndThenAlerts) {
    for (bool table : {false, true}) {
        std::shared_ptr<BKScreenFrame> screen;
        if (table)
            screen = showTable();
        else
            screen = showPlain();
        auto command = someCommand();
        screen->serviceStart(*command);
        screen->serviceWillReportOutcome(*command);
        // The title depends on the base: Attention on a table screen, Message on a plain one.
        screen->serviceSessionExpire(*command);
        EXPECT_FALSE(isCovered());
        const auto alert = driver.visibleAlert();
        ASSERT_TRUE(alert);
        EXPECT_EQ(alert->title, table ? "Attention" : "Message");
        EXPECT_EQ(alert->message, "Your session has expired.");
        EXPECT_EQ(alert->buttonTitles, std::vector<std::string>{"OK"});
        // The passcode screen is the root at once, under the alert; it is shown flipping in for 0.8 s.
        EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
        // The window is captured to watch the flip, which runs until exactly 0.8 s.
        const auto window = platform::Application::shared().mainWindow();
        driver.advance(0.79);
        EXPECT_TRUE(window->runningTransition());
        driver.advance(0.01);
        EXPECT_FALSE(window->runningTransition());
        driver.tapAlertButton(0);
    }
}

TEST_F(ScreenFrameTest, AFirewallPageCanSendTheCustomerBackToRegistration) {
    auto screen = showPlain();
    auto command = someCommand();
    // The true argument makes the firewall page send the customer back to registration, with the
    // page's text shown in an alert.
    screen->serviceWafFailedAndGoMobilePage(*command, "Blocked", true);
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKMobileViewController"});
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, "Blocked");
}

TEST_F(ScreenFrameTest, AnOverlayNeverOutlivesItsCommand) {
    auto screen = showPlain();
    auto first = someCommand();
    screen->serviceStart(*first);
    const auto firstOverlay = screen->activityIndicator();
    // A second start for the same command replaces the overlay: the first one is detached, yet the
    // screen stays covered by the new one.
    screen->serviceStart(*first);
    EXPECT_FALSE(firstOverlay->superview());
    EXPECT_TRUE(isCovered());
    screen->serviceWillReportOutcome(*first);
    screen->serviceTimeOut(*first);
    EXPECT_FALSE(isCovered());

    // Without a network the command alerts by itself and the screen uncovers.
    reachability->setFlags(std::nullopt);
    auto logout = BKLogoutService::create();
    EXPECT_EQ(screen->sendCommand(*logout), BKSendResult::NetworkUnavailable);
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(env.alerts().alerts().size(), 1u);
}

// A table screen hears a logout's answer and does nothing with it, and its base does nothing on a
// time-out: whatever the outcome, the overlay is gone before the screen hears it.
TEST_F(ScreenFrameTest, NoOutcomeLeavesTheOverlayUpEvenWhenTheScreenDoesNothing) {
    struct Case {
        const char* name;
        ScriptedReply reply;
        double wait;
    };
    // A silent reply is given 151 s to end in a time-out; the other outcomes arrive within 1 s.
    const std::vector<Case> cases = {
        {"answer", ScriptedReply::ok("lgt0"), 1},
        {"expired login", ScriptedReply::ok("session.invalid"), 1},
        {"transport failure", ScriptedReply::failure(platform::Error{"NSURLErrorDomain", -1004, ""}), 1},
        {"time-out", ScriptedReply::silence(), 151},
    };
    for (const auto& c : cases) {
        network->expect(request("lgt"), c.reply);
        auto screen = showTable();
        auto command = BKLogoutService::create();
        EXPECT_EQ(screen->sendCommand(*command), BKSendResult::Sent) << c.name;
        EXPECT_TRUE(isCovered()) << c.name;
        driver.advance(c.wait);
        EXPECT_FALSE(isCovered()) << c.name;
        // Any alerts the outcome raised are dismissed, and a further second lets transitions end
        // before the next case shows its screen.
        while (driver.visibleAlert())
            driver.tapAlertButton(0);
        driver.advance(1);
    }
}

TEST_F(ScreenFrameTest, SendingScreensTheInputsAndAnsweringARefusalSendsNothing) {
    auto screen = showPlain();
    auto command = BKLogoutService::create();
    // "12&4" holds a character the input screening refuses, so the refusal alert names "&" and no
    // request body reaches the network.
    EXPECT_EQ(screen->sendCommand(*command, {"1234", "12&4"}), BKSendResult::Refused);
    EXPECT_FALSE(isCovered());
    EXPECT_TRUE(network->requestBodies().empty());
    const auto alert = driver.visibleAlert();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->message, BKScreeningRefusal("&"));
    // Even a refused send leaves the screen set as the command's delegate.
    EXPECT_EQ(command->delegate().get(), static_cast<BKLogoutServiceDelegate*>(screen.get()));
}

// The main menu's account refresh goes in the background without an overlay; its answer leaves the
// overlay of a command the screen sent meanwhile until that command ends.
TEST_F(ScreenFrameTest, ABackgroundRequestLeavesAnotherCommandsOverlayAlone) {
    auto screen = showPlain();
    auto background = BKLogoutService::create();
    // This command gets the screen as its delegate directly and is never started through
    // serviceStart, so it has no overlay of its own. Its outcome must leave the overlay of the
    // other command in place.
    background->setDelegate(std::static_pointer_cast<BKLogoutServiceDelegate>(screen));
    auto shown = BKLogoutService::create();
    screen->serviceStart(*shown);
    screen->serviceWillReportOutcome(*background);
    EXPECT_TRUE(isCovered());
    screen->serviceWillReportOutcome(*shown);
    EXPECT_FALSE(isCovered());
}

TEST_F(ScreenFrameTest, LogoutFromAPlainScreenWaitsForTheAnswer) {
    // The reply is scripted to come 2 s after the request.
    network->expect(request("lgt"), ScriptedReply()
                                        .respondAt(platform::seconds(2), 200)
                                        .dataAt(platform::seconds(2), "lgt0")
                                        .finishAt(platform::seconds(2)));
    auto screen = showPlain();
    screen->toggleMenu();
    driver.advance(1);
    driver.tapText(BKLocalizedString("APPLICATION_UI_LOGOUT"));
    EXPECT_TRUE(isCovered());
    EXPECT_TRUE(screen->isAnimated()); // the menu stays open
    // One second went to opening the menu, so 1.9 s after the tap the answer has not come and the
    // screen stays. At 2 s the overlay goes, and 0.8 s later the passcode screen is the root.
    driver.advance(1.9);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKProbeViewController"});
    driver.advance(0.1);
    EXPECT_FALSE(isCovered());
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
}

TEST_F(ScreenFrameTest, LogoutFromATableScreenLeavesAtOnceAndStillReachesTheServer) {
    network->expect(request("lgt"), ScriptedReply()
                                        .respondAt(platform::seconds(5), 200)
                                        .dataAt(platform::seconds(5), "lgt0")
                                        .finishAt(platform::seconds(5)));
    // A weak reference shows, once the inner scope drops the only local owner, whether anything
    // else keeps the table screen alive.
    std::weak_ptr<ProbeTableScreen> gone;
    {
        auto screen = showTable();
        gone = screen;
        screen->toggleMenu();
        driver.advance(1);
        driver.tapText(BKLocalizedString("APPLICATION_UI_LOGOUT"));
        // A table screen never covers itself for logout; it leaves during the 0.8 s switch while
        // the request is still open.
        EXPECT_FALSE(isCovered());
    }
    driver.advance(0.8);
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_TRUE(gone.expired());
    // The request went out exactly once even though the screen that sent it is gone.
    EXPECT_EQ(network->requestBodies(), std::vector<std::string>{request("lgt")});
    // The answer arrives for a screen that no longer exists and reaches nobody.
    driver.advance(5);
    // The transfer ends at 5 s, and neither navigation nor alerts change.
    EXPECT_TRUE(network->lastTransfer()->hasEnded());
    EXPECT_EQ(driver.navigationStack(), std::vector<std::string>{"BKPassCodeViewController"});
    EXPECT_FALSE(driver.visibleAlert());
}

TEST_F(ScreenFrameTest, AVersionAnswerWithAnAddressOffersTheUpdate) {
    auto screen = showPlain();
    auto command = BKCheckVersionService::create();
    // An answer with the address only in upper case shows a plain alert with the text. The
    // lower-case "www" answers instead open the update panel, whose label adds the localized
    // update text.
    screen->checkVersionServiceSeccessWithString(*command, "NEW VERSION AT WWW.EXAMPLE");
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, "NEW VERSION AT WWW.EXAMPLE");
    driver.tapAlertButton(0);

    screen->checkVersionServiceSeccessWithString(*command, "see www.rovanta.example");
    EXPECT_FALSE(driver.visibleAlert());
    auto label = driver.findText("see www.rovanta.example " + BKLocalizedString("version.update"));
    ASSERT_TRUE(label);
    const auto panel = label->superview();

    // Cancel removes the panel; download opens the install link and ends the run 2 s later.
    driver.tapText("Cancel");
    EXPECT_FALSE(panel->superview());
    screen->checkVersionServiceSeccessWithString(*command, "www");
    int terminations = 0;
    // The hook counts terminations instead of ending the test process.
    platform::Application::shared().setTerminationHook([&] { ++terminations; });
    driver.tapText(BKLocalizedString("MESSAGECOMMAND_VRS_TITLE2"));
    ASSERT_EQ(driver.openedURLs().size(), 1u);
    // rfind(prefix, 0) == 0 tests that the opened link starts with the install-manifest prefix.
    EXPECT_EQ(driver.openedURLs()[0].rfind("itms-services://?action=download-manifest&url=https://", 0), 0u);
    // Termination comes exactly 2 s after the download tap, not before.
    driver.advance(1.99);
    EXPECT_EQ(terminations, 0);
    driver.advance(0.01);
    EXPECT_EQ(terminations, 1);
}

class UpdatePanelGeometryTest : public ScreenTest,
                                public ::testing::WithParamInterface<platform::DeviceProfile> {
protected:
    // Each instantiation hands its device profile to ScreenTest, so the whole environment runs as
    // a phone or as a tablet.
    UpdatePanelGeometryTest() : ScreenTest({GetParam()}) {}
};

TEST_P(UpdatePanelGeometryTest, PanelLabelAndButtonsFollowTheScreen) {
    auto screen = platform::ViewController::make<ProbePlainScreen>();
    driver.showScreen(screen);
    const bool tablet = GetParam().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad;
    // The view's frame is fixed (320×568 on a phone, 768×1024 on a tablet) so the expected
    // rectangles follow from known sizes.
    screen->view()->setFrame(tablet ? Rect(0, 0, 768, 1024) : Rect(0, 0, 320, 568));
    screen->createAlertViewContent("www");
    const auto panel = screen->view()->subviews().back();
    ASSERT_EQ(panel->subviews().size(), 3u);
    // A tolerance of 0.01 is used because the expected thirds are written to three decimals.
    auto near = [](Rect a, Rect b) {
        return std::abs(a.origin.x - b.origin.x) < 0.01 && std::abs(a.origin.y - b.origin.y) < 0.01 &&
               std::abs(a.width() - b.width()) < 0.01 && std::abs(a.height() - b.height()) < 0.01;
    };
    // On the phone the panel is 3/4 of the width (240, at x 40), a third of the height (189.333),
    // and a quarter of the height down (142). The label is inset 4.7 on each side (240 − 9.4 =
    // 230.6) and takes 2/3 of the panel's height. Each button is half the panel's width and a
    // third of its height. On the tablet the panel is again 3/4 wide at a quarter down, with y 256
    // and x 96, and half the height (512).
    const std::vector<Rect> expected = tablet ? std::vector<Rect>{{96, 256, 576, 512},
                                                                  {4.7, 4.7, 636.6, 341.333},
                                                                  {0, 341.333, 323, 170.667},
                                                                  {323, 341.333, 323, 170.667}}
                                              : std::vector<Rect>{{40, 142, 240, 189.333},
                                                                  {4.7, 4.7, 230.6, 126.222},
                                                                  {0, 126.222, 120, 63.111},
                                                                  {120, 126.222, 120, 63.111}};
    EXPECT_TRUE(near(panel->frame(), expected[0]));
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(near(panel->subviews()[i]->frame(), expected[i + 1])) << i;
    // The panel has rounded corners of 10 points and does not clip its subviews.
    EXPECT_EQ(panel->layer().cornerRadius(), 10);
    EXPECT_FALSE(panel->clipsToBounds());
}

INSTANTIATE_TEST_SUITE_P(Devices, UpdatePanelGeometryTest,
                         ::testing::Values(platform::DeviceProfile::phone(),
                                           platform::DeviceProfile::tablet()));

TEST_F(ScreenFrameTest, HelpShowsTheTextOfTheScreenOrTheMainMenusCoachMarks) {
    struct Case {
        bool table;
        std::string name;
        std::string helpKey;
        bool coachMarks;
    };
    // Some screens read a help key with a suffix added to their name. Only the plain main menu
    // opens coach marks; the table main menu gets its text without them.
    for (const auto& c :
         {Case{true, "BKPassCodeViewController", "BKPassCodeViewControllerROVANTA", false},
          Case{false, "BKAccountServicesViewController", "BKAccountServicesViewControllerROVANTA", false},
          Case{false, "BKMainViewController", "BKMainViewController", true},
          Case{true, "BKMainViewController", "BKMainViewController", false},
          Case{true, "BKSomeForm", "BKSomeForm", false}}) {
        std::shared_ptr<BKScreenFrame> screen;
        if (c.table)
            screen = showTable(c.name);
        else
            screen = showPlain(c.name);
        // Help is presented by the root navigation controller. Each case dismisses it without
        // animation after 1 s so the next case can present again.
        screen->btnHelp_tap();
        auto help = std::dynamic_pointer_cast<BKHelpViewController>(
            driver.rootNavigationController()->presentedViewController());
        ASSERT_TRUE(help) << c.name;
        EXPECT_EQ(help->helpString(), BKLocalizedString(c.helpKey)) << c.name;
        EXPECT_EQ(help->isMainPage(), c.coachMarks) << c.name;
        driver.advance(1);
        help->dismissViewControllerAnimated(false);
    }
}

TEST_F(ScreenFrameTest, TheMenuOpensTheInboxAndAboutAndChecksTheVersion) {
    auto screen = showPlain();
    screen->toggleMenu();
    // Entry 0 closes the menu over 0.3 s and then pushes the inbox, which is on the stack by 0.35
    // s.
    screen->btnSubMenu_tap(0);
    driver.advance(0.29);
    EXPECT_TRUE(screen->isAnimated());
    driver.advance(0.01);
    EXPECT_FALSE(screen->isAnimated());
    driver.advance(0.05);
    EXPECT_EQ(driver.navigationStack(),
              (std::vector<std::string>{"BKProbeViewController", "BKMessageViewController"}));
    driver.rootNavigationController()->popViewControllerAnimated(false);

    // The scripted version request carries 5.96, and the reply reports that same version as
    // current, which gives the up-to-date alert.
    network->expect(request("vrs 5.96"), ScriptedReply::ok("vrs0vrs.current~5.96~|5.96|"));
    screen->toggleMenu();
    // Entry 1 closes the menu at once and sends the version check, which runs until the network is
    // idle.
    screen->btnSubMenu_tap(1);
    EXPECT_FALSE(screen->isAnimated());
    driver.runUntilIdle();
    ASSERT_TRUE(driver.visibleAlert());
    EXPECT_EQ(driver.visibleAlert()->message, "Version 5.96 of the Rovanta Bank app is up to date.");
    driver.tapAlertButton(0);

    screen->toggleMenu();
    // Entry 2 presents About wrapped in a navigation controller once the menu has closed.
    screen->btnSubMenu_tap(2);
    driver.advance(1);
    auto about = std::dynamic_pointer_cast<platform::NavigationController>(screen->presentedViewController());
    ASSERT_TRUE(about);
    EXPECT_EQ(about->topViewController()->className(), "BKAboutViewController");
}

TEST_F(ScreenFrameTest, LoadAccountCountsWithoutAStoreGivesNothing) {
    // A table screen with no store behind it gives an empty list of account counts.
    auto screen = showTable();
    EXPECT_TRUE(screen->loadAccountCounts().empty());
}

} // namespace
} // namespace screen_frame_test
