/*
 * Second step of paying an own-bank loan: it shows the detail rows handed over by the first step
 * above an amount field and a password field, then sends a
 * `BKFacilitiesBankPaymentStepTwoService`. `viewDidLoad` takes the loan number from value 0 and
 * `ghabelePardakht_` from a row picked by loan kind. The checks and the command both use these, so
 * they rely on the values being set before load. Any reply pops the screen and shows the text in
 * an alert. The details section's rows come from `titles_`, and its header height comes from
 * measuring the caption with the same geometry the header label uses.
 */
#include "cheques_loans_insurance/BKGeneralFacilityInfoController.h"

#include "banking/BKAccountPasswordCheck.h"
#include "banking/BKTransferLabelRows.h"
#include "cheques_loans_insurance/BKFacilitiesBankPaymentStepTwoService.h"
#include "cheques_loans_insurance/BKLoanFormChecks.h"
#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationController.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TextMetrics.h"
#include "platform/view/View.h"
#include "ui/BKCaptionColumns.h"
#include "ui/BKTheme.h"
#include "ui/BKTransferCell.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

namespace {

// Where the remaining debt stands among the rows the first step hands over.
constexpr std::size_t kCivilParticipationDebtRow = 7;
// The index of the debt value for loans that are not civil-participation loans.
constexpr std::size_t kInstalmentLoanDebtRow = 10;
// These four values are used both to measure the caption and to build its label, so the measured
// height matches what is drawn: top 10, a box 59 high, 20 inset on each side, at most 3 lines.
constexpr double kHeaderLabelTop = 10;
constexpr double kHeaderLabelHeight = 59;
constexpr double kHeaderLabelInset = 20;
constexpr int kHeaderLabelLines = 3;

// The header's height in a table `width` wide: the usual, or more where the caption's lines, in the
// middle of their box, would otherwise come closer to the first row than a caption keeps off it.
double detailsHeaderHeight(double width) {
    // The measured text height is capped at 59 because the label's frame is never taller, even
    // when the text would be.
    const double lines = std::min(
        kHeaderLabelHeight, platform::TextMetrics::shared()
                                .measure(BKLocalizedString("APPLICATION_UI_STEP1LOAN"), BKLanguageFont(),
                                         width - 2 * kHeaderLabelInset, kHeaderLabelLines)
                                .height);
    // Centered text ends at top + (box + text) / 2. For example, a measured height of 40 gives 10
    // + 99 / 2 = 59.5 plus the foot gap, rounded up. The header uses that when it exceeds
    // `kDetailsHeaderHeight` (60); otherwise it stays 60.
    return std::max(BKGeneralFacilityInfoController::kDetailsHeaderHeight,
                    std::ceil(kHeaderLabelTop + (kHeaderLabelHeight + lines) / 2 + kBKHeaderCaptionFootGap));
}

// Out-of-range indexes give an empty string instead of failing. The static keeps the returned
// reference valid after the call.
const std::string& valueAt(const std::vector<std::string>& values, std::size_t index) {
    static const std::string none;
    return index < values.size() ? values[index] : none;
}

} // namespace

// The amount shows its thousands grouped and keeps the digits alone; the password is hidden.
const BKFormRow BKGeneralFacilityInfoController::kFieldRows[] = {
    {.section = kFieldSection,
     .row = 0,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
    {.section = kFieldSection,
     .row = 1,
     .captionKey = "APPLICATION_UI_ACCOUNTPASSWORD",
     .tag = kAccountPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kBKAccountPasswordLength},
};

// The base receives the two field rows, the send section's index and the cell identifier used for
// the field cells.
BKGeneralFacilityInfoController::BKGeneralFacilityInfoController()
    : BKFormTableViewController(kFieldRows, kSendSection, "dataEntryCell") {}

void BKGeneralFacilityInfoController::viewDidLoad() {
    BKFormTableViewController::viewDidLoad();
    // The label cells must be registered before `ownRowCell` dequeues
    // `kBKTransferLabelCellIdentifier`.
    BKRegisterTransferLabelCells(*tableView());
    // `facilityId_` has to be read first: the debt row below is chosen by whether it names a
    // civil-participation loan (row 7) or not (row 10). With no values, it is empty.
    facilityId_ = valueAt(values_, 0);
    // The row shows the debt grouped; an empty debt lets no amount through the checks.
    ghabelePardakht_ = BKAmount::fromText(valueAt(values_, BKIsCivilParticipationLoan(facilityId_)
                                                               ? kCivilParticipationDebtRow
                                                               : kInstalmentLoanDebtRow))
                           .value_or(BKAmount());
}

void BKGeneralFacilityInfoController::menuAnimated(bool opening) {
    // Opening the menu dismisses the keyboard.
    closeKeyboardWhenMenuOpens(opening);
}

bool BKGeneralFacilityInfoController::textFieldShouldBeginEditing(platform::TextField&) {
    // Every field tap plays the sound, and editing is always allowed.
    BKUtility::sharedUtility().playSound();
    return true;
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKGeneralFacilityInfoController::failedChecks() const {
    // The password failure comes first, then the amount failures, which are judged against
    // `ghabelePardakht_` and the loan kind taken from `facilityId_`.
    return BKJoinedFailures({BKAccountPasswordFailure(accountpassword()),
                             BKLoanAmountFailures(amount(), ghabelePardakht_, facilityId_)});
}

bool BKGeneralFacilityInfoController::checkFiled() {
    // The joined failure text, possibly empty, is what `passesChecks` decides on.
    return passesChecks(failedChecks());
}

void BKGeneralFacilityInfoController::sendData() {
    if (!checkFiled())
        return;
    // Even after the checks pass, an amount the form cannot parse ends the send silently, and no
    // command is made.
    const auto amount = form().amount(kAmountTag);
    if (!amount)
        return;
    // Each send makes a new command and replaces the last one; the member keeps it alive while the
    // reply is awaited.
    facilitiesBankPaymentStepTwoService_ = BKFacilitiesBankPaymentStepTwoService::create();
    auto& command = *facilitiesBankPaymentStepTwoService_;
    command.setAccountCode(accountCode_);
    command.setAccountPassword(accountpassword());
    command.setFacilitiesID(facilityId_);
    command.setAmount(*amount);
    command.setGhabelePardakhtAmount(ghabelePardakht_);
    // The second argument lists the account code and the loan number alongside the command.
    sendFormCommand(command, {accountCode_, facilityId_});
    view()->endEditing(true);
}

void BKGeneralFacilityInfoController::facilitiesBankPaymentStepTwoServiceSuccessWithString(
    BKFacilitiesBankPaymentStepTwoService&, const std::string& text) {
    // A payment and a refusal both end this payment: a new one starts from a fresh first step.
    if (auto navigation = navigationController())
        navigation->popViewControllerAnimated(true);
    // The alert is raised after the pop, so it appears over the first step.
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// --- Table -------------------------------------------------------------------------------------------

int BKGeneralFacilityInfoController::ownRowCount(int section) const {
    // Only the details section owns rows, one per title; the field rows belong to the base.
    return section == kDetailsSection ? static_cast<int>(titles_.size()) : 0;
}

std::optional<double>
BKGeneralFacilityInfoController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                  platform::IndexPath indexPath) {
    // Other sections, and rows past the titles, keep the base's height.
    if (indexPath.section != kDetailsSection || indexPath.row >= static_cast<int>(titles_.size()))
        return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
    // The height comes from the row's value at the table's current width, with the table's row
    // height as the usual size.
    return BKTransferLabelRowHeight(tableView.bounds().width(), tableView.rowHeight(),
                                    valueAt(values_, static_cast<std::size_t>(indexPath.row)),
                                    BKValueFitting::ShrinksThenWraps);
}

std::shared_ptr<platform::TableViewCell>
BKGeneralFacilityInfoController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    // A failed cast, or a failed dequeue, gives null, and that null is returned as is.
    auto cell = std::dynamic_pointer_cast<BKTransferCell>(
        tableView.dequeueReusableCellWithIdentifier(std::string(kBKTransferLabelCellIdentifier)));
    // Outside the details section the cell is returned without text.
    if (!cell || indexPath.section != kDetailsSection)
        return cell;
    const auto row = static_cast<std::size_t>(indexPath.row);
    // Each value shrinks to fit its width first, and takes more lines only at the smallest size offered.
    BKFillTransferLabelRow(*cell, BKLocalizedString(valueAt(titles_, row)), valueAt(values_, row), true,
                           BKValueFitting::ShrinksThenWraps);
    return cell;
}

std::optional<double> BKGeneralFacilityInfoController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                         int section) {
    // Only the details section has a header; its height follows the view's width, so rotation
    // changes it.
    return section == kDetailsSection ? detailsHeaderHeight(view()->bounds().width()) : 0;
}

std::shared_ptr<platform::View>
BKGeneralFacilityInfoController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    if (section != kDetailsSection)
        return nullptr;
    const double width = view()->bounds().width();
    // The band is one point shorter than the reported header height.
    auto band =
        platform::View::make<platform::View>(platform::Rect(0, 0, width, detailsHeaderHeight(width) - 1));
    auto label = platform::View::make<platform::Label>(platform::Rect(
        kHeaderLabelInset, kHeaderLabelTop, width - 2 * kHeaderLabelInset, kHeaderLabelHeight));
    label->setNumberOfLines(kHeaderLabelLines);
    // The font may shrink before the three lines run out.
    label->setAdjustsFontSizeToFitWidth(true);
    label->setText(BKLocalizedString("APPLICATION_UI_STEP1LOAN"));
    label->setTextAlignment(platform::TextAlignment::Right);
    label->setTextColor(BKThemeTextColor());
    label->setFont(BKLanguageFont());
    label->setBackgroundColor(platform::Color::clear());
    band->addSubview(label);
    return band;
}
