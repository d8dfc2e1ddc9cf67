#include "transfers/BKPayaTransferStepTwoViewController.h"

#include "banking/BKIBANConfirmationHeader.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"
#include "transfers/BKIBANTransferReceipt.h"
#include "transfers/BKTransferPayaStepTwoService.h"
#include "ui/BKTheme.h"

namespace {

// Passwords in section 0 and no settlement; the first failed check alone; the token takes any length
// while typed, the check wants 6. The two options are set by name, so that a member added to the layout
// makes the braces fail to build rather than shift a value.
constexpr BKConfirmationLayout ibanConfirmationLayout() {
    BKConfirmationLayout layout = {
        BKPayaTransferStepTwoViewController::kPasswordSection, -1, 4, 6, 0, true, 0};
    layout.asksSettlement = false;
    layout.capsTokenPassword = false;
    return layout;
}
constexpr BKConfirmationLayout kIBANConfirmationLayout = ibanConfirmationLayout();

// "IR" and the two check digits come before the bank's three-digit code.
constexpr std::size_t kBankCodePosition = 4;
constexpr std::size_t kBankCodeLength = 3;

// The header: taller from a font size of 21 points on, so that the worded transfer still fits.
constexpr std::int64_t kLargestSmallFont = 20;
constexpr double kHeaderHeight = 173;
constexpr double kLargeFontHeaderHeight = 300;
constexpr double kCaptionHeight = 180;
constexpr double kLargeFontCaptionHeight = 310;
constexpr int kCaptionLines = 10;

bool largeFont() {
    return BKUtility::sharedUtility().FontSize() > kLargestSmallFont;
}

// The name of the bank an IBAN ("IR" and 24 digits) belongs to, by the code it holds.
std::string bankNameOf(const std::string& iban) {
    return BKLocalizedString(platform::utf16Substring(iban, kBankCodePosition, kBankCodeLength) + ".title");
}

} // namespace

BKPayaTransferStepTwoViewController::BKPayaTransferStepTwoViewController()
    : BKConfirmationFormViewController(kIBANConfirmationLayout, kSendSection) {}

void BKPayaTransferStepTwoViewController::setConfirmation(BKPayaTransferConfirmation values) {
    values_ = std::move(values);
    restartConfirmation();
}

std::vector<std::string> BKPayaTransferStepTwoViewController::offeredTokenTypes() const {
    return values_.tokenArray.value_or(std::vector<std::string>{});
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKPayaTransferStepTwoViewController::headerText() const {
    return BKIBANConfirmationHeaderText("tn6.a", values_.amount, values_.accountNo, values_.customerName,
                                        values_.destinationSHEBA + " " +
                                            bankNameOf(values_.destinationSHEBA));
}

std::optional<double>
BKPayaTransferStepTwoViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    if (section != kPasswordSection)
        return 0;
    return largeFont() ? kLargeFontHeaderHeight : kHeaderHeight;
}

std::shared_ptr<platform::View>
BKPayaTransferStepTwoViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != kPasswordSection)
        return nullptr;
    return BKIBANConfirmationHeader(view()->bounds().width(),
                                    largeFont() ? kLargeFontCaptionHeight : kCaptionHeight, kCaptionLines,
                                    headerText());
}

// --- Sending -----------------------------------------------------------------------------------------

void BKPayaTransferStepTwoViewController::sendData() {
    if (!checkFiled())
        return;
    view()->endEditing(true);
    const BKConfirmationEntry entry = confirmation().entry(form());
    transferBetweenBankService_ = BKTransferPayaStepTwoService::create();
    auto& command = *transferBetweenBankService_;
    command.setAccountCode(values_.AccountCode);
    command.setAccountPassword(entry.accountPassword);
    command.setTokenPassword(entry.tokenPassword);
    command.setPaymentID(values_.paymentid);
    command.setAmount(values_.amount);
    command.setSHEBACode(BKIBANDigits(values_.destinationSHEBA));
    command.setOwnerName(values_.customerName);
    command.setTokenType(entry.tokenType);
    sendCommand(command, {values_.AccountCode, entry.accountPassword, entry.tokenPassword, values_.paymentid,
                          values_.destinationSHEBA});
}

// --- Outcomes ----------------------------------------------------------------------------------------

void BKPayaTransferStepTwoViewController::transferBetweenBankServiceSeccessWithString(
    BKTransferPayaStepTwoService&, const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

void BKPayaTransferStepTwoViewController::
    transferBetweenBankServiceSuccessNShareFromSourceToDestionationWithOwnerNameAndAmountInTimeWithTraceNoAndSMSContent(
        BKTransferPayaStepTwoService&, const std::string& source, const std::string& destination,
        const std::optional<std::string>& ownerName, const std::string& amount,
        const std::optional<std::string>& time, const std::string& traceNo, const std::string& smsContent) {
    smsContent_ = smsContent;
    BKPushIBANTransferReceipt(*this, {source, destination, ownerName, amount, time, traceNo, smsContent});
}
