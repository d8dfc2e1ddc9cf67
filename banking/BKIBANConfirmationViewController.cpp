#include "banking/BKIBANConfirmationViewController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKConfirmationCaption.h"
#include "core/BKIBAN.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/foundation/TextDirection.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

#include <algorithm>

namespace {

// Passwords in section 0 and no settlement; the first failed check alone; the token takes any length
// while typed, the check wants 6. The options are set by name, so that a member added to the layout makes
// the braces fail to build rather than shift a value.
constexpr BKConfirmationLayout ibanConfirmationLayout(bool capsAccountPassword) {
    BKConfirmationLayout layout = {
        BKIBANConfirmationViewController::kPasswordSection, -1, kBKAccountPasswordLength, 6, 0, true, 0};
    layout.asksSettlement = false;
    layout.capsTokenPassword = false;
    layout.capsAccountPassword = capsAccountPassword;
    return layout;
}

// From a font size of 21 points on (a tablet's two largest) the worded order needs this much room.
constexpr std::int64_t kIBANLargestSmallFont = 20;
constexpr BKIBANHeaderSize kIBANLargeFontHeader = {300, 310, 10};

constexpr double kIBANCaptionTop = 10;
// Joins the words of a bank's name so that no line ends between them.
constexpr std::string_view kIBANNoBreakSpace = "\u00A0";
// Below the caption's last line, when the header grows to its text.
constexpr double kIBANCaptionBottom = 10;

} // namespace

BKIBANConfirmationViewController::BKIBANConfirmationViewController(const BKIBANConfirmationLook& look)
    : BKConfirmationFormViewController(ibanConfirmationLayout(look.capsAccountPassword), kSendSection),
      look_(look) {}

void BKIBANConfirmationViewController::takeConfirmation(BKIBANConfirmationValues values) {
    values_ = std::move(values);
    restartConfirmation();
}

std::vector<std::string> BKIBANConfirmationViewController::offeredTokenTypes() const {
    return values_.tokenArray.value_or(std::vector<std::string>{});
}

// --- Header ------------------------------------------------------------------------------------------

std::string BKIBANConfirmationViewController::headerText() const {
    // The IBAN is one left-to-right run wherever it stands, so that in a Persian sentence the brackets
    // around it and the bank's name after it keep their places; it is grouped as everywhere else, and
    // neither it nor the bank's name breaks across lines, so that a line never ends inside one with the
    // rest below.
    const BKIBAN iban = BKIBAN::fromText(values_.destinationSHEBA);
    std::string destination =
        platform::leftToRightRun(iban.digits().size() == BKIBAN::kDigitCount
                                     ? platform::replacingOccurrences(iban.grouped(), " ", kIBANNoBreakSpace)
                                     : values_.destinationSHEBA);
    // A bank the tables hold no name for is left out with the blank before it: its code is no name.
    if (const auto bankName = look_.namesBank ? iban.bankName() : std::nullopt)
        destination += " " + platform::replacingOccurrences(*bankName, " ", kIBANNoBreakSpace);
    return BKConfirmationCaption(platform::formatTemplate(BKLocalizedString(look_.templateKey),
                                                          {values_.amount.grouped(), values_.accountNo,
                                                           values_.customerName, destination}),
                                 confirmation().entryRequestKey());
}

BKIBANHeaderSize BKIBANConfirmationViewController::headerSize() {
    BKIBANHeaderSize size =
        BKUtility::sharedUtility().FontSize() > kIBANLargestSmallFont ? kIBANLargeFontHeader : look_.header;
    // A long name or bank at a large size may need more room than the look gives: the caption then takes
    // the whole text and the header grows with it, so that no line is cut and the last one never lies
    // over the first password row. Asked by the table, so the view is there.
    const double width = view()->bounds().width();
    const double needed =
        headerCaption(width, 0, 0)->sizeThatFits({width - 2 * kBKConfirmationCaptionInset, 0}).height;
    if (needed > size.captionHeight) {
        size.captionHeight = needed;
        size.lines = 0;
    }
    size.height = std::max(size.height, kIBANCaptionTop + needed + kIBANCaptionBottom);
    return size;
}

std::shared_ptr<platform::Label> BKIBANConfirmationViewController::headerCaption(double width, double height,
                                                                                 int lines) const {
    // Kept off the screen's edges, where a long line of the worded order would touch them.
    auto caption = platform::View::make<platform::Label>(platform::Rect(
        kBKConfirmationCaptionInset, kIBANCaptionTop, width - 2 * kBKConfirmationCaptionInset, height));
    caption->setNumberOfLines(lines);
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setTextColor(BKThemeTextColor());
    caption->setBackgroundColor(platform::Color::clear());
    caption->setFont(BKLanguageFont());
    // An IBAN is one long word: at the largest sizes it may be wider than a line, and the caption then
    // shrinks a little rather than break it.
    caption->setAdjustsFontSizeToFitWidth(true);
    caption->setText(headerText());
    return caption;
}

std::optional<double>
BKIBANConfirmationViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    return section == kPasswordSection ? headerSize().height : 0;
}

std::shared_ptr<platform::View>
BKIBANConfirmationViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != kPasswordSection)
        return nullptr;
    const BKIBANHeaderSize size = headerSize();
    const double width = view()->bounds().width();
    // The table gives the section its own height, which the caption may exceed.
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, size.captionHeight));
    header->addSubview(headerCaption(width, size.captionHeight, size.lines));
    return header;
}

// --- Sending -----------------------------------------------------------------------------------------

void BKIBANConfirmationViewController::sendData() {
    if (!checkFiled())
        return;
    view()->endEditing(true);
    const BKConfirmationEntry entry = confirmation().entry(form());
    BKService& command = commandFor({.accountCode = values_.AccountCode,
                                     .accountPassword = entry.accountPassword,
                                     .tokenPassword = entry.tokenPassword,
                                     .tokenType = entry.tokenType,
                                     .paymentID = values_.paymentid,
                                     .amount = values_.amount,
                                     .ibanDigits = BKIBAN::fromText(values_.destinationSHEBA).digits(),
                                     .ownerName = values_.customerName});
    sendCommand(command, {values_.AccountCode, entry.accountPassword, entry.tokenPassword, values_.paymentid,
                          values_.destinationSHEBA});
}
