/*
 * Builds the header of an IBAN confirmation: its text from a localized template, a band view
 * holding that text as a centred label, and the IBAN without its country letters. The text helper
 * fills the template with the amount, source, name and destination, in that order, and passes the
 * result to BKConfirmationCaption; the view helper and the digits helper stand alone.
 */
#include "banking/BKIBANConfirmationHeader.h"

#include "banking/BKConfirmationCaption.h"
#include "core/BKLocalization.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/View.h"
#include "ui/BKTheme.h"

namespace {

// The caption's offset from the top of the band, in points.
constexpr double kIBANCaptionTop = 10;
// "IR" before the IBAN's digits.
constexpr std::size_t kIBANCountryLength = 2;

} // namespace

std::string BKIBANConfirmationHeaderText(std::string_view templateKey, const BKAmount& amount,
                                         const std::string& source, const std::string& customerName,
                                         const std::string& destination) {
    return BKConfirmationCaption(platform::formatTemplate(
        BKLocalizedString(templateKey), {amount.grouped(), source, customerName, destination}));
}

std::shared_ptr<platform::View> BKIBANConfirmationHeader(double width, double height, int lines,
                                                         const std::string& text) {
    auto header = platform::View::make<platform::View>(platform::Rect(0, 0, width, height));
    // Kept off the screen's edges, where a long line of the worded order would touch them.
    auto caption = platform::View::make<platform::Label>(platform::Rect(
        kBKConfirmationCaptionInset, kIBANCaptionTop, width - 2 * kBKConfirmationCaptionInset, height));
    caption->setNumberOfLines(lines);
    caption->setTextAlignment(platform::TextAlignment::Center);
    caption->setBackgroundColor(platform::Color::clear());
    caption->setFont(BKLanguageFont());
    caption->setText(text);
    header->addSubview(caption);
    return header;
}

std::string BKIBANDigits(const std::string& iban) {
    // Counts in UTF-16 units rather than bytes. Example: for "IR" followed by 24 digits, it drops
    // the first two units and keeps the 24 digits through to the end.
    return platform::utf16Substring(iban, kIBANCountryLength, std::string::npos);
}
