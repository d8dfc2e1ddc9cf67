/*
 * Provides a top-up form without an operator choice on top of the shared top-up form, which does
 * the checks, the sending and the table. The mobile number's prefix decides the two per-form
 * choices. An MCI prefix switches the amount to the price list through mobileNumberChanged, and an
 * Irancell prefix makes asksForFee ask for the fee confirmation. makeCommand fills a card-charge
 * top-up command from the form's card, password and mobile number and from the amount it is given.
 */
#include "payments/BKTopupChargeViewController.h"

#include "payments/BKCardChargeTopupService.h"
#include "platform/foundation/Text.h"
#include "ui/BKForm.h"

#include <array>

namespace {

// True if the number begins with either prefix.
bool startsWithEither(std::string_view number, std::string_view first, std::string_view second) {
    return platform::hasPrefix(number, first) || platform::hasPrefix(number, second);
}

// MCI's lines: their amounts come from the price list.
bool isMCINumber(std::string_view number) {
    // "09121234567" matches "091", so it counts as MCI; "09351234567" does not.
    return startsWithEither(number, "091", "099");
}

} // namespace

const BKFormRow BKTopupChargeViewController::kFieldRows[] = {
    {.section = kMobileSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_MOBILENUMBER",
     .tag = kMobileTag,
     .numeric = true,
     .maximumLength = kMobileMaxLength},
    {.section = kAmountSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kCardSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kCardSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kPasswordMaxLength},
};

BKTopupChargeViewController::BKTopupChargeViewController()
    : BKTopupFormViewController(kFieldRows, kMobileSection, kAmountSection, kSendSection) {}

void BKTopupChargeViewController::mobileNumberChanged() {
    // The list mode is switched only when the prefix changes its answer. Switching clears the
    // amount, so calling it on every keystroke would wipe what was typed or chosen.
    const bool mci = isMCINumber(destinationMobileNumber());
    if (mci != choosesAmountFromList())
        showAmountFromList(mci);
}

bool BKTopupChargeViewController::asksForFee() const {
    // The checks have cleaned the number already.
    const std::string& number = destinationMobileNumber();
    // "09351234567" asks for the fee. "09121234567" and any other prefix send straight away.
    return !isMCINumber(number) && startsWithEither(number, "093", "090");
}

std::shared_ptr<BKCardChargeTopupService> BKTopupChargeViewController::makeCommand(const BKAmount& amount) {
    auto command = BKCardChargeTopupService::create();
    // The card is sent as the digits BKCardNumber reads, with no dashes.
    command->setCardNumber(form().cardNumber(kCardTag).digits());
    command->setCardSecondPassword(password());
    command->setMobileNumber(destinationMobileNumber());
    command->setAmount(amount);
    return command;
}

std::optional<double> BKTopupChargeViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                     int section) {
    // The first section gets a taller header for its instruction text; every other section, send
    // included, gets the small one.
    return section == kMobileSection ? kFirstHeaderHeight : kHeaderHeight;
}

std::shared_ptr<platform::View>
BKTopupChargeViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    switch (section) {
    case kMobileSection:
        // Only the mobile section shows words. The amount and card sections get an empty caption
        // band as a spacer.
        return captionHeader("APPLICATION_UI_FILLBELOWFIELDS");
    case kAmountSection:
    case kCardSection:
        return captionHeader("");
    default:
        return nullptr;
    }
}
