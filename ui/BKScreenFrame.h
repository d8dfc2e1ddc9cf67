#pragma once

#include "core/commands/BKCheckVersionServiceDelegate.h"
#include "core/commands/BKLogoutServiceDelegate.h"

#include "core/BKService.h"
#include "ui/orders/BKOrderGate.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {
class AlertView;
class BarButtonItem;
class Button;
class View;
class ViewController;
} // namespace platform

class BKCheckVersionService;
class BKLogoutService;
class VXActivityIndicator;

// The version the version check sends and the about screen shows.
inline constexpr std::string_view kBKCheckedClientVersion = "5.96";
// A drop-down menu entry is never lower than this, so that a tap lands on the entry it was meant for;
// a larger font makes every entry, and so the menu, taller (BKScreenFrame::dropDownMenuHeight).
inline constexpr double kBKDropDownMenuEntryLeastHeight = 44;
// The height of the menu's four entries at their least, the height told while no menu is built. Tile
// menus slide their content down by the menu's height.
inline constexpr double kBKDropDownMenuHeight = 4 * kBKDropDownMenuEntryLeastHeight;
// How long the drop-down menu and the tile menus take to slide.
inline constexpr double kBKMenuSlideDuration = 0.7;

// The frame every screen of the client stands in, shared by the plain screen base (BKViewController)
// and the table screen base (BKTableViewController): the navigation-bar items (bank logo, help, menu),
// the theme colours, the drop-down menu (inbox, version check, about, logout) with its tap catcher,
// the help screen, the version check with its update panel, the logout, the switch of the window to
// the passcode screen, and the default reaction to every outcome a command reports.
//
// A screen base derives from a platform controller and from this class, and says through the hooks
// below which controller it is and where it differs. The screen is the delegate of the commands it
// sends; it owns the command (the command holds the screen weakly), and a command's transfer keeps
// the command alive until it ends, so a logout whose screen has gone still reaches the server and
// tells nobody. Main thread only.
class BKScreenFrame : public BKCheckVersionServiceDelegate, public BKLogoutServiceDelegate {
public:
    ~BKScreenFrame() override;

    // --- State ------------------------------------------------------------------------------------
    // The loading overlay of the command in flight, null when none is. serviceStart puts it up and
    // serviceWillReportOutcome takes it away (and lets it go) before any outcome of the command
    // reaches the screen.
    const std::shared_ptr<VXActivityIndicator>& activityIndicator() const { return activityIndicator_; }
    void setActivityIndicator(std::shared_ptr<VXActivityIndicator> indicator);
    // YES while the drop-down menu is open (from the start of its opening slide to the start of its
    // closing slide).
    bool isAnimated() const { return isAnimated_; }
    // The tap catcher below the open menu, and the menu; null while the menu is closed.
    const std::shared_ptr<platform::View>& overalView() const { return overalView_; }
    const std::shared_ptr<platform::View>& menuView() const { return menuView_; }
    // The height of the menu as built (its entries' heights), or kBKDropDownMenuHeight while there is
    // none.
    double dropDownMenuHeight() const;
    // The menu button of the navigation bar; null when the screen has no menu button.
    const std::shared_ptr<platform::Button>& imgmenu() const { return imgmenu_; }
    const std::shared_ptr<BKCheckVersionService>& checkVersionService() const { return checkVersionService_; }
    const std::shared_ptr<BKLogoutService>& logoutService() const { return logoutService_; }
    // Read once, when the view loads: no menu button; no help button (only together with
    // isHideMenu).
    bool isHideMenu() const { return isHideMenu_; }
    void setIsHideMenu(bool hide) { isHideMenu_ = hide; }
    bool isHideHelp() const { return isHideHelp_; }
    void setIsHideHelp(bool hide) { isHideHelp_ = hide; }

    // --- Navigation bar -----------------------------------------------------------------------------
    // Opens the bank's web site in the browser.
    void openBankWebsite();
    // Opens the drop-down menu when it is closed, closes it when it is open; `sender` turns by half a
    // turn while the menu is open.
    void btnMenu_tap(const std::shared_ptr<platform::View>& sender);
    void toggleMenu();
    // The tap catcher's action.
    void view_tap();
    // Builds a new menu above the visible area and adds it to the screen's view.
    void initializeMenu();
    // Builds the tap catcher below the menu and adds it to the screen's view.
    void initOveralView();
    // Told when the drop-down menu starts opening (YES) or closing (NO); nothing in the base.
    virtual void menuAnimated(bool opening);
    // Runs the menu entry with this tag: 0 inbox, 1 version check, 2 about, 3 logout; others nothing.
    virtual void btnSubMenu_tap(std::int64_t tag);
    // Presents the help of this screen over it.
    virtual void btnHelp_tap();
    void btnBack_tap();
    // Makes a new passcode screen the window's root by the flip.
    void goToLoginPage();

    // --- Sending commands ---------------------------------------------------------------------------
    // The one way a screen sends a command: the screen becomes the command's delegate; when one of
    // `inputs` (the typed values the command carries) holds a character a request field cannot carry,
    // the "APPLICATION_UI_NONASCII" alert is shown and nothing is sent (Refused); otherwise the command
    // is sent, serviceStart covers the window with the overlay and serviceWillReportOutcome takes it
    // away again, so no outcome handler deals with the overlay.
    //
    // A money order (a command whose facts say it books one) goes through the screen's order gate
    // (orderGate()): at most one order a screen, and an order like one that may have been booked only on
    // her word.
    BKSendResult sendCommand(BKService& command, std::initializer_list<std::string_view> inputs = {});
    BKSendResult sendCommand(BKService& command, std::span<const std::string_view> inputs);
    // True when every one of `inputs` may go into a request field; otherwise shows the
    // "APPLICATION_UI_NONASCII" alert and answers false.
    static bool passesScreening(std::initializer_list<std::string_view> inputs);
    static bool passesScreening(std::span<const std::string_view> inputs);
    // The money-order side of this screen (ui/orders/BKOrderGate.h).
    BKOrderGate& orderGate();
    const BKOrderGate& orderGate() const { return const_cast<BKScreenFrame*>(this)->orderGate(); }

    // --- Outcomes of commands -----------------------------------------------------------------------
    // Stops the overlay of an earlier command still shown, then covers the window with a new one.
    void serviceStart(BKService& service) override;
    // The command's request has ended: the overlay goes before the outcome is told.
    void serviceWillReportOutcome(BKService& service) override;
    // Told by the screen bases when the screen has disappeared. When its stack has left the window (a
    // new root took its place: the passcode lock, a flip) or the screen has left its stack (Back), the
    // screen is gone: the overlay of a command it started goes with it, and that command's outcome
    // reaches the screen no more; its order gate closes a question as her No and leaves its order's
    // outcome to the main menu (BKOrderGate::screenGone).
    void screenDidDisappear();
    // The default outcomes below find the overlay gone already.
    void serviceTimeOut(BKService& service) override;
    void serviceSessionExpire(BKService& service) override;
    // A refusal that the bank itself sent to a bare-reading command (BKServiceResponseErrorDomain,
    // kBKResponseNotAccepted) shows the bank's text; other failures the connection-failure text.
    void serviceFailedWithError(BKService& service, const platform::Error& error) override;
    void serviceWafFailedAndGoMobilePage(BKService& service, const std::string& text,
                                         bool goMobilePage) override;
    // The command has shown its own no-connection alert; nothing more to do.
    void serviceNetworkUnavailable(BKService& service) override;
    // The bank may have booked the order: says so, why the client cannot know (the connection broke,
    // no answer within the idle time-out, an answer that could not be read) and where to look before
    // sending it again. The screen sends no further order (BKOrderGate::hasSentOrder).
    void serviceOrderOutcomeUnknown(BKService& service) override;
    // An answer holding "www" offers the update panel; any other is shown in an alert.
    void checkVersionServiceSeccessWithString(BKCheckVersionService& service,
                                              const std::string& text) override;
    void logoutServiceSeccess(BKLogoutService& service) override;

    // --- Update panel -------------------------------------------------------------------------------
    // Lays the update panel with `text`, a cancel and a download button over the screen.
    virtual void createAlertViewContent(const std::string& text);
    // The panel's cancel button: the panel goes.
    virtual void goToEnseraf(const std::shared_ptr<platform::View>& sender);
    // The panel's download button: opens the application's fixed install address, then doExit.
    virtual void download(const std::shared_ptr<platform::View>& sender);
    // Sends the application to the background and ends it through the application's termination
    // 2.0 s later, by a timer on the main run loop.
    void doExit();

protected:
    BKScreenFrame() = default;

    // --- What a screen base supplies --------------------------------------------------------------
    // The screen this frame belongs to (the object itself, as a controller).
    virtual platform::ViewController& frameScreen() = 0;
    const platform::ViewController& frameScreen() const {
        return const_cast<BKScreenFrame*>(this)->frameScreen();
    }
    // The menu's entries, top to bottom: the key of the title and the tag.
    struct MenuEntry {
        std::string titleKey;
        std::int64_t tag;
    };
    virtual std::vector<MenuEntry> menuEntries() const;
    // Told inside the menu's slide, with the new state (the table base stops scrolling while open).
    virtual void menuSlideChanged(bool opening);
    // The key of this screen's help text and whether the help shows the main menu's coach marks.
    virtual std::string helpKey() const;
    virtual bool helpShowsCoachMarks() const;
    // The title key of the expired-login alert.
    virtual std::string_view sessionExpireTitleKey() const;
    // A connection failure that a base treats apart from the common two cases; true when handled
    // (the overlay is gone already).
    virtual bool handleSpecialFailure(const platform::Error& error);
    // The screen's class name, as its help and title keys use it.
    std::string screenClassName() const;

    // --- Helpers for the screen bases -----------------------------------------------------------
    // Builds the logo, help, menu and back items of the navigation bar. The logo stands beside the back
    // button, which the bar shows whenever a screen lies below this one.
    void buildNavigationBarItems(bool showAppIcon);
    // Puts the screen's own `item` at the left of the bar in place of the logo and of the back button:
    // the item is the screen's way off it (a receipt's Cancel, which goes back to the menu rather than to
    // the order's confirmation; a back button of its own). Called after the base's viewDidLoad.
    void setLeftItemInPlaceOfBack(std::shared_ptr<platform::BarButtonItem> item);
    // The view's background and the bar colours and title font from the settings.
    void applyThemeColors();
    // After the customer changed the language, the font size or a colour on this screen: applies the
    // bars' global look again (BKApplyBarAppearance), so that every bar built afterwards and every bar
    // button takes the change, then styles this screen as applyThemeColors does, so that its own bar
    // shows it at once.
    void applyChangedLook();
    // The localised title of the screen: the key made with "%@_Title" and the class name.
    std::string localizedScreenTitle() const;
    // Stops the loading overlay if there is one. Outcome handlers need not: the overlay is gone
    // before any outcome is told (serviceWillReportOutcome).
    void stopActivityIndicator();
    // Shows the platform's plain alert: localised title, message as given, one localised button.
    static void showPlainAlert(std::string_view titleKey, const std::string& message,
                               std::string_view buttonKey);
    // True when `failures` (the texts of the failed checks, joined by BKAppendFailure) is empty;
    // otherwise shows them in one alert under "APPLICATION_UI_ATTENTION1" with the one button
    // "APPLICATION_UI_OK" and answers false. Failures of more than one line are set to the reading side.
    static bool passesChecks(const std::string& failures);
    // The frame as a shared object, for handing it out as a weak delegate.
    std::shared_ptr<BKScreenFrame> sharedFrame();
    // Sends the logout command (the screen is its delegate).
    void sendLogout();
    // Makes a new mobile-number screen (registration) from the screen's own storyboard the window's
    // root by the flip.
    void showMobilePage();

private:
    // Whether the screen is on its stack and the stack (or the screen, on none) in a window.
    bool isInWindow();

    std::shared_ptr<VXActivityIndicator> activityIndicator_;
    // The commands that told serviceStart and have not yet reported their outcome.
    std::vector<std::weak_ptr<BKService>> startedCommands_;
    std::shared_ptr<BKOrderGate> orderGate_;
    bool isAnimated_ = false;
    std::shared_ptr<platform::View> overalView_;
    std::shared_ptr<platform::View> menuView_;
    std::shared_ptr<platform::Button> imgmenu_;
    std::shared_ptr<BKCheckVersionService> checkVersionService_;
    std::shared_ptr<BKLogoutService> logoutService_;
    bool isHideMenu_ = false;
    bool isHideHelp_ = false;
};

// Hands the trace of an earlier like order, as an inquiry's reply marked it, to the confirmation
// `screen` that will send the order (through the role the inquiry screen holds it by).
template <class Role> void BKHandEarlierOrderTrace(Role& screen, std::string trace) {
    if (auto* frame = dynamic_cast<BKScreenFrame*>(&screen))
        frame->orderGate().setEarlierOrderTrace(std::move(trace));
}
