#include "cheques_loans_insurance/BKFacilitiesPaymentOutStepTwoViewController.h"

#include "banking/BKIBANConfirmationHeader.h"
#include "cheques_loans_insurance/BKFacilitiesPaymentStepTwoService.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

namespace {

// Passwords in section 0 and no settlement; the first failed check alone; neither password is capped
// while typed, the check wants 4 and 6. The options are set by name, so that a member added to the layout
// makes the braces fail to build rather than shift a value.
constexpr BKConfirmationLayout loanConfirmationLayout() {
    BKConfirmationLayout layout = {
        BKFacilitiesPaymentOutStepTwoViewController::kPasswordSection, -1, 4, 6, 0, true, 0};
    layout.asksSettlement = false;
    layout.capsTokenPassword = false;
    layout.capsAccountPassword = false;
    return layout;
}
constexpr BKConfirmationLayout kLoanConfirmationLayout = loanConfirmationLayout();

constexpr double kIbanHeaderHeight = 150;
constexpr double kCaptionHeight = 120;
constexpr int kCaptionLines = 7;

} // namespace

BKFacilitiesPaymentOutStepTwoViewController::BKFacilitiesPaymentOutStepTwoViewController()
    : BKConfirmationFormViewController(kLoanConfirmationLayout, kSendSection) {}

void BKFacilitiesPaymentOutStepTwoViewController::setConfirmation(BKOtherBankLoanConfirmation values) {
    values_ = std::move(values);
    restartConfirmation();
}

std::vector<std::string> BKFacilitiesPaymentOutStepTwoViewController::offeredTokenTypes() const {
    return values_.tokenArray.value_or(std::vector<std::string>{});
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKFacilitiesPaymentOutStepTwoViewController::headerText() const {
    return BKIBANConfirmationHeaderText("ln1.a", values_.amount, values_.accountNo, values_.customerName,
                                        values_.destinationSHEBA);
}

std::optional<double>
BKFacilitiesPaymentOutStepTwoViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                               int section) {
    return section == kPasswordSection ? kIbanHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKFacilitiesPaymentOutStepTwoViewController::tableViewViewForHeaderInSection(platform::TableView&,
                                                                             int section) {
    if (section != kPasswordSection)
        return nullptr;
    return BKIBANConfirmationHeader(view()->bounds().width(), kCaptionHeight, kCaptionLines, headerText());
}

// --- Sending -----------------------------------------------------------------------------------------

void BKFacilitiesPaymentOutStepTwoViewController::sendData() {
    if (!checkFiled())
        return;
    view()->endEditing(true);
    const BKConfirmationEntry entry = confirmation().entry(form());
    facilitiesPaymentService_ = BKFacilitiesPaymentStepTwoService::create();
    auto& command = *facilitiesPaymentService_;
    command.setAccountCode(values_.AccountCode);
    command.setAccountPassword(entry.accountPassword);
    command.setTokenPassword(entry.tokenPassword);
    command.setPaymentID(values_.paymentid);
    command.setAmount(values_.amount);
    command.setSHEBA(BKIBANDigits(values_.destinationSHEBA));
    command.setTokenType(entry.tokenType);
    sendCommand(command, {values_.AccountCode, entry.accountPassword, entry.tokenPassword, values_.paymentid,
                          values_.destinationSHEBA});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKFacilitiesPaymentOutStepTwoViewController::facilitiesPaymentStepTwoServiceSuccessWithString(
    BKFacilitiesPaymentStepTwoService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKFacilitiesPaymentOutStepTwoViewController::
    facilitiesPaymentStepTwoServiceSuccessNSendSMSWithStringAndSMSContent(BKFacilitiesPaymentStepTwoService&,
                                                                          const std::string& text,
                                                                          const std::string& smsContent) {
    sms_.offer(text, smsContent);
}

void BKFacilitiesPaymentOutStepTwoViewController::alertViewClickedButtonAtIndex(
    platform::AlertView& alertView, int buttonIndex) {
    sms_.alertButtonTapped(alertView, buttonIndex);
}

void BKFacilitiesPaymentOutStepTwoViewController::messageComposeViewControllerDidFinishWithResult(
    platform::MessageComposeViewController& controller, platform::MessageComposeResult result) {
    sms_.composerFinished(controller, result);
}
