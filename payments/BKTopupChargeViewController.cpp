#include "payments/BKTopupChargeViewController.h"

#include "payments/BKCardChargeTopupService.h"
#include "platform/foundation/Text.h"
#include "ui/BKForm.h"

#include <array>

namespace {

constexpr std::array<BKFormRow, 4> kTopupChargeFieldRows = {{
    {BKTopupChargeViewController::kMobileSection, 0, "APPLICATION_UI_MOBILENUMBER", "",
     BKTopupChargeViewController::kMobileTag, true, false, BKTopupChargeViewController::kMobileMaxLength,
     '\0'},
    {BKTopupChargeViewController::kAmountSection, 0, "APPLICATION_UI_AMOUNT", "",
     BKTopupChargeViewController::kAmountTag, true, false, 0, BKForm::kThousandsSeparator},
    {BKTopupChargeViewController::kCardSection, 0, "APPLICATION_UI_CARDNUMBER", "",
     BKTopupChargeViewController::kCardTag, true, false, 0, '-'},
    {BKTopupChargeViewController::kCardSection, 1, "APPLICATION_UI_SECONDCARDPASSWORD", "",
     BKTopupChargeViewController::kPasswordTag, true, true, BKTopupChargeViewController::kPasswordMaxLength,
     '\0'},
}};

bool startsWithEither(std::string_view number, std::string_view first, std::string_view second) {
    return platform::hasPrefix(number, first) || platform::hasPrefix(number, second);
}

// MCI's lines: their amounts come from the price list.
bool isMCINumber(std::string_view number) {
    return startsWithEither(number, "091", "099");
}

} // namespace

BKTopupChargeViewController::BKTopupChargeViewController()
    : BKTopupFormViewController(kTopupChargeFieldRows, kMobileSection, kAmountSection, kSendSection) {}

void BKTopupChargeViewController::mobileNumberChanged() {
    const bool mci = isMCINumber(destinationMobileNumber());
    if (mci != choosesAmountFromList())
        showAmountFromList(mci);
}

bool BKTopupChargeViewController::asksForFee() const {
    // The checks have cleaned the number already.
    const std::string& number = destinationMobileNumber();
    return !isMCINumber(number) && startsWithEither(number, "093", "090");
}

std::shared_ptr<BKCardChargeTopupService> BKTopupChargeViewController::makeCommand(const BKAmount& amount) {
    auto command = BKCardChargeTopupService::create();
    command->setCardNumber(cardnumber());
    command->setCardSecondPassword(password());
    command->setMobileNumber(destinationMobileNumber());
    command->setAmount(amount);
    return command;
}

std::optional<double> BKTopupChargeViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                     int section) {
    return section == kMobileSection ? kFirstHeaderHeight : kHeaderHeight;
}

std::shared_ptr<platform::View>
BKTopupChargeViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    switch (section) {
    case kMobileSection:
        return captionHeader("APPLICATION_UI_FILLBELOWFIELDS");
    case kAmountSection:
    case kCardSection:
        return captionHeader("");
    default:
        return nullptr;
    }
}
