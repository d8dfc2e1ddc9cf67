/*
 * An IBAN calculator with one account-number field and a calculate row. sendForm checks the field,
 * then builds a white panel over the visible part of the table. The panel shows the IBAN worked
 * out from the field, a button that sends an owner-name request, a label for the reply, and Copy
 * and OK buttons that both close the panel. The panel and its owner label are held only weakly;
 * the view hierarchy owns them. Every button reaches the screen through a weak pointer. Each
 * owner-name tap replaces the command held in getIBANNameService_.
 */
#include "accounts/BKCalculateBinViewController.h"

#include "accounts/BKGetIBANNameService.h"
#include "core/BKAccountNumber.h"
#include "core/BKBarAppearance.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/services/Pasteboard.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <algorithm>
#include <array>

namespace {

// The field's section; the calculate row follows in section 1.
constexpr int kCalculateBinAccountSection = 0;
constexpr int kCalculateSection = 1;

const std::string kAccountCellIdentifier = "accountCell";

// The panel's inset from the view's left and right edges, and its gap below the calculate row.
constexpr double kPanelMargin = 20;
constexpr double kPanelCornerRadius = 10;
// The Copy and OK buttons share the panel's bottom band, which is this high.
constexpr double kPanelButtonHeight = 50;
constexpr double kPanelButtonGap = 5;
// Side inset and top offset of the IBAN text within the content view.
constexpr double kContentInset = 5;
constexpr double kContentTop = 10;

// A panel button on the bar colour with its title in the language's font, white as the bars' buttons are
// (or black on a light bar colour).
std::shared_ptr<platform::Button> makePanelButton(std::string_view titleKey, platform::Rect frame) {
    // A custom button, so the bar colour set as its background is not overridden by system
    // styling.
    auto button = platform::Button::buttonWithType(platform::ButtonType::Custom);
    button->setFrame(frame);
    button->setBackgroundColor(BKUtility::sharedUtility().NavigationBarBarTintColor());
    button->setTitleForState(BKLocalizedString(titleKey), platform::ControlStateNormal);
    button->setTitleColorForState(BKBarButtonColor(), platform::ControlStateNormal);
    button->titleLabel()->setFont(BKLanguageFont());
    return button;
}

// Runs `action` on the screen while it is alive, with the tapped control as the sender.
template <class Action>
platform::Control::Action whileAlive(const std::weak_ptr<BKCalculateBinViewController>& weakSelf,
                                     Action action) {
    // The weak pointer is copied into the closure; once the screen is gone a tap does nothing. The
    // control must be owned by a shared_ptr for shared_from_this.
    return [weakSelf, action](platform::Control& sender) {
        if (auto screen = weakSelf.lock())
            ((*screen).*action)(std::static_pointer_cast<platform::View>(sender.shared_from_this()));
    };
}

} // namespace

// A single numeric field whose length limit is the account number's.
const BKFormRow BKCalculateBinViewController::kFieldRows[] = {
    {.section = kCalculateBinAccountSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_ACCOUNTNUMBER",
     .tag = kAccountNumberTag,
     .numeric = true,
     .maximumLength = BKAccountNumber::kLength,
     .number = BKFormNumber::Account},
};

// The calculate row sits in section 1, after the field's section 0.
BKCalculateBinViewController::BKCalculateBinViewController()
    : BKFormTableViewController(kFieldRows, kCalculateSection, kAccountCellIdentifier) {}

std::shared_ptr<BKCalculateBinViewController> BKCalculateBinViewController::self() {
    return std::static_pointer_cast<BKCalculateBinViewController>(shared_from_this());
}

void BKCalculateBinViewController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
}

void BKCalculateBinViewController::viewDidAppear(bool animated) {
    BKFormTableViewController::viewDidAppear(animated);
    // The field gets focus on each appearance; if its cell is not on screen there is no field and
    // nothing happens.
    if (auto field = accountField())
        field->becomeFirstResponder();
}

void BKCalculateBinViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

std::shared_ptr<platform::TextField> BKCalculateBinViewController::accountField() {
    // Null when the row's cell is not loaded or is not a BKTextFieldCell.
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView()->cellForRowAtIndexPath({kCalculateBinAccountSection, 0}));
    return cell ? cell->textValue() : nullptr;
}

// --- Checks ------------------------------------------------------------------------------------------

std::string BKCalculateBinViewController::failedCheck() const {
    // Only the account number is checked, with the default failure texts.
    return form().accountNumber(kAccountNumberTag).failure();
}

bool BKCalculateBinViewController::checkFiled() {
    return passesChecks(failedCheck());
}

// --- Panel -------------------------------------------------------------------------------------------

void BKCalculateBinViewController::removePanel() {
    // Both weak references are dropped, so a name reply that arrives later finds no label and is
    // ignored.
    if (auto panel = bejayeAlert_.lock())
        panel->removeFromSuperview();
    bejayeAlert_.reset();
    shabaOwnerName_.reset();
}

void BKCalculateBinViewController::showIbanPanel() {
    // Any earlier panel goes first, so repeated calculations never stack panels.
    removePanel();
    const auto& screenView = view();
    const platform::Rect area = screenView->bounds();
    const double width = area.width();
    const double height = area.height();
    // The table's bounds start at its scroll offset, so the panel sits on the visible part: a quarter of
    // the way down, or below the calculate row where a large font puts that row lower, so that the panel
    // never lies over the row that made it; never past the bottom.
    const double belowRow = tableView()->rectForRowAtIndexPath({kCalculateSection, 0}).maxY() + kPanelMargin;
    // With a view 600 high at offset 0, a quarter down is 150 and the bottom limit is 600 - 300 =
    // 300. A row ending at 120 gives 140, so the top is 150; a row ending at 320 gives 340, capped
    // to 300.
    const double top = std::min(std::max(area.minY() + height / 4, belowRow), area.maxY() - height / 2);
    auto panel = platform::View::make<platform::View>(
        platform::Rect(kPanelMargin, top, width - 2 * kPanelMargin, height / 2));
    panel->setBackgroundColor(platform::Color::white());
    panel->layer().setCornerRadius(kPanelCornerRadius);
    const double panelWidth = panel->bounds().width();
    const double panelHeight = panel->bounds().height();

    const std::weak_ptr<BKCalculateBinViewController> weakSelf = self();
    // Copy spans 0 to w/2 - 5 and OK spans w/2 + 5 to w, leaving a 10-wide gap between them.
    const double buttonWidth = panelWidth / 2 - kPanelButtonGap;
    const double buttonTop = panelHeight - kPanelButtonHeight;
    auto copy =
        makePanelButton("APPLICATION_UI_COPY", platform::Rect(0, buttonTop, buttonWidth, kPanelButtonHeight));
    copy->addTarget(whileAlive(weakSelf, &BKCalculateBinViewController::goToCopy),
                    platform::ControlEventTouchUpInside);
    auto ok = makePanelButton("APPLICATION_UI_OK", platform::Rect(panelWidth / 2 + kPanelButtonGap, buttonTop,
                                                                  buttonWidth, kPanelButtonHeight));
    ok->addTarget(whileAlive(weakSelf, &BKCalculateBinViewController::goToTaeed),
                  platform::ControlEventTouchUpInside);
    panel->addSubview(copy);
    panel->addSubview(ok);
    // The content is added after the buttons, so it lies above them where they overlap; OK is then
    // raised back to the top.
    panel->addSubview(createAlertViewContent(panelWidth));
    panel->bringSubviewToFront(ok.get());

    screenView->addSubview(panel);
    // Only a weak reference is kept; the screen's view owns the panel from here.
    bejayeAlert_ = panel;
}

std::shared_ptr<platform::View> BKCalculateBinViewController::createAlertViewContent(double width) {
    const platform::Rect area = view()->bounds();
    // Phone: a third of the view, so 200 for a 600-high view, with the IBAN text at 10 (100 high),
    // the owner button at 100 and the owner label at 150, each 50 high. Tablets use a quarter.
    const double height = platform::isTablet() ? area.height() / 4 : area.height() / 3;
    const double lineWidth = width - 2 * kContentInset;
    auto content = platform::View::make<platform::View>(platform::Rect(0, 0, width, height));

    // Worked out from the field as it stands when the panel is built, and kept for Copy.
    iban_ = BKIBAN::ofAccount(form().accountNumber(kAccountNumberTag));
    auto iban = platform::View::make<platform::Label>(
        platform::Rect(kContentInset, kContentTop, lineWidth, height / 2));
    iban->setTextColor(BKThemeTextColor());
    iban->setTextAlignment(platform::TextAlignment::Center);
    iban->setNumberOfLines(2);
    iban->setLineBreakMode(platform::LineBreakMode::WordWrap);
    iban->setFont(BKLanguageFont());
    // Its groups are joined by hyphens into one word that no line may break: too wide for the line at a
    // large size, it shrinks rather than break inside a group.
    iban->setAdjustsFontSizeToFitWidth(true);
    iban->setText(shaba());

    auto ownerButton = platform::Button::buttonWithType(platform::ButtonType::System);
    ownerButton->setFrame(platform::Rect(kContentInset, height / 2, lineWidth, height / 4));
    ownerButton->setTitleForState(BKLocalizedString("APPLICATION_UI_SHOWIBANOWNERNAME"),
                                  platform::ControlStateNormal);
    // A fresh weak pointer, so the owner button does not keep the screen alive either.
    ownerButton->addTarget(whileAlive(std::weak_ptr<BKCalculateBinViewController>(self()),
                                      &BKCalculateBinViewController::showName),
                           platform::ControlEventTouchUpInside);

    auto owner = platform::View::make<platform::Label>(
        platform::Rect(kContentInset, height * 3 / 4, lineWidth, height / 4));
    owner->setTextColor(BKThemeTextColor());
    owner->setTextAlignment(platform::TextAlignment::Center);
    owner->setBackgroundColor(platform::Color::clear());
    owner->setFont(BKLanguageFont());

    content->addSubview(iban);
    content->addSubview(ownerButton);
    content->addSubview(owner);
    shabaOwnerName_ = owner;
    return content;
}

void BKCalculateBinViewController::showName(const std::shared_ptr<platform::View>&) {
    // Each tap sends a new command that replaces the last; only the account's digits are sent.
    getIBANNameService_ = BKGetIBANNameService::create();
    getIBANNameService_->setAccountNumber(form().accountNumber(kAccountNumberTag).digits());
    sendFormCommand(*getIBANNameService_);
}

void BKCalculateBinViewController::goToCopy(const std::shared_ptr<platform::View>&) {
    // The shown IBAN is "IR" and its digits in groups; only the 24 digits are copied. An account
    // number without an IBAN copies nothing, so the pasteboard keeps what it held.
    if (!iban_.empty())
        platform::Pasteboard::generalPasteboard().setString(iban_.digits());
    // The panel closes whether anything was copied or not.
    removePanel();
}

void BKCalculateBinViewController::goToTaeed(const std::shared_ptr<platform::View>&) {
    // OK only closes the panel.
    removePanel();
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKCalculateBinViewController::getIBANNameServiceSuccessWithString(BKGetIBANNameService&,
                                                                       const std::string& name) {
    // If the panel was closed before the reply arrived, the name is dropped.
    if (auto owner = shabaOwnerName_.lock())
        owner->setText(name);
}

void BKCalculateBinViewController::getIBANNameServiceFailWithString(BKGetIBANNameService&,
                                                                    const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// A reply with no owner name changes nothing; the label keeps its current text.
void BKCalculateBinViewController::getIBANNameServiceNoOwnerName(BKGetIBANNameService&) {}

// --- Calculate row -----------------------------------------------------------------------------------

void BKCalculateBinViewController::sendForm() {
    // The keyboard closes first, so the field's text is final when it is checked; the panel
    // appears only if the check passes.
    view()->endEditing(true);
    if (checkFiled())
        showIbanPanel();
}

// --- Field -------------------------------------------------------------------------------------------

bool BKCalculateBinViewController::textFieldShouldBeginEditing(platform::TextField&) {
    // Plays the sound on each edit start, and editing is always allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}
