/*
 * Runs the cheque maturity date form. The base draws the account, cheque number and amount rows,
 * and this class adds a date section holding a single picker row before the send section. The
 * picker cell is made once and kept, and both its configuration and each wheel turn store the
 * shown day in selectedDate_. Sending checks the account, cheque number and amount, then builds a
 * fresh maturity command with the day packed by packDateYYYYMMDD, and the bank's text is shown as
 * it came.
 */
#include "cheques_loans_insurance/BKChequeDateViewController.h"

#include "cheques_loans_insurance/BKChequeDateCell.h"
#include "cheques_loans_insurance/BKChequeFormChecks.h"
#include "cheques_loans_insurance/BKChequeMaturitySetDateService.h"
#include "core/BKAmount.h"
#include "core/BKJoinedFailures.h"
#include "core/BKLocalization.h"
#include "core/model/Account.h"
#include "platform/foundation/Text.h"
#include "platform/view/Label.h"
#include "platform/view/TableView.h"
#include "platform/view/View.h"
#include "ui/BKFormTable.h"
#include "ui/BKPackedDate.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// The bank's cheque numbers have ten digits; this form lets more be typed and its check refuses them.
constexpr std::size_t kLongestChequeNumber = 10;
// The day's caption keeps this far from either side.
constexpr double kDateCaptionInset = 10;

} // namespace

// Neither field has a maximumLength, so the cheque number is not capped while typed; failedChecks
// refuses more than ten characters.
const BKFormRow BKChequeDateViewController::kFieldRows[] = {
    {.section = 0,
     .row = 1,
     .captionKey = "APPLICATION_UI_CHEQUENUMBER",
     .tag = kChequeNumberTag,
     .numeric = true},
    {.section = 0,
     .row = 2,
     .captionKey = "APPLICATION_UI_AMOUNT",
     .tag = kAmountTag,
     .numeric = true,
     .digitGroupSeparator = BKForm::kThousandsSeparator},
};

// "textfieldCell" prototypes and the send row in section 2; MenuClosesKeyboard::No leaves the
// keyboard up when the menu opens.
BKChequeDateViewController::BKChequeDateViewController()
    : BKChequeFormViewController(kFieldRows, kSendSection, "textfieldCell", MenuClosesKeyboard::No) {}

void BKChequeDateViewController::viewDidLoad() {
    BKChequeFormViewController::viewDidLoad();
    tableView()->registerCellFactory(BKChequeDateCell::kReuseIdentifier,
                                     [] { return BKChequeDateCell::makePrototype(); });
}

// --- Checks and sending ------------------------------------------------------------------------------

std::string BKChequeDateViewController::failedChecks() const {
    // Order: account, empty cheque number, over-long cheque number, amount. An empty number gives
    // only the first of the two number messages, since its length is zero.
    std::string failures = accountCheckFailure();
    BKAppendFailure(failures, BKChequeNumberCheckFailure(chequenumber()));
    // Length is counted in UTF-16 units: ten digits pass, eleven add
    // "APPLICATION_UI_CHEQUELENGTH".
    if (platform::utf16Length(chequenumber()) > kLongestChequeNumber)
        BKAppendFailure(failures, BKLocalizedString("APPLICATION_UI_CHEQUELENGTH"));
    // Unlimited: this form puts no cap on the amount's digit count.
    BKAppendFailure(failures, BKChequeAmountCheckFailure(amount(), BKChequeAmountLength::Unlimited));
    return failures;
}

bool BKChequeDateViewController::checkFiled() {
    return passesChecks(failedChecks());
}

void BKChequeDateViewController::sendData() {
    if (!checkFiled() || !selectedAccount())
        return;
    // If the amount does not convert, nothing is sent.
    const auto amount = form().amount(kAmountTag);
    if (!amount)
        return;
    view()->endEditing(true);
    const std::string accountCode = selectedAccount()->accountcode();
    // A new command for each send, held in the member until the next send replaces it.
    chequeMaturitySetDateService_ = BKChequeMaturitySetDateService::create();
    chequeMaturitySetDateService_->setChequeNumber(chequenumber());
    chequeMaturitySetDateService_->setAccountCode(accountCode);
    chequeMaturitySetDateService_->setAmount(*amount);
    // The day comes from the wheels, so it is not screened with the typed values.
    chequeMaturitySetDateService_->setDate(packDateYYYYMMDD(selectedDate_));
    sendFormCommand(*chequeMaturitySetDateService_, {accountCode});
}

void BKChequeDateViewController::chequeMaturitySetDateServiceSeccessWithString(
    BKChequeMaturitySetDateService&, const std::string& text) {
    // Shown as it came, acceptance or refusal alike; the form keeps its values.
    showReply(text);
}

void BKChequeDateViewController::datePickerViewDidSelectedDate(VXDatePickerView&, VXDateRecord date) {
    // Called on each wheel turn; the day is only stored and is read at the next send.
    selectedDate_ = date;
}

// --- Table -------------------------------------------------------------------------------------------

std::string BKChequeDateViewController::sectionHeaderText(int section) const {
    if (section == kDateSection)
        return BKLocalizedString("APPLICATION_UI_CHEQUEDATE");
    return BKChequeFormViewController::sectionHeaderText(section);
}

std::shared_ptr<platform::View>
BKChequeDateViewController::tableViewViewForHeaderInSection(platform::TableView& tableView, int section) {
    // Only the date section's header is changed, and only when the base made one with subviews;
    // its first subview is taken as the caption.
    auto header = BKChequeFormViewController::tableViewViewForHeaderInSection(tableView, section);
    if (section != kDateSection || !header || header->subviews().empty())
        return header;
    if (auto caption = std::dynamic_pointer_cast<platform::Label>(header->subviews().front())) {
        const platform::Rect frame = caption->frame();
        // The caption keeps its vertical place and height but spans the header less 10 on each
        // side; for example, a header 300 wide gives x 10 and width 280.
        caption->setFrame(platform::Rect(kDateCaptionInset, frame.minY(),
                                         header->bounds().width() - 2 * kDateCaptionInset, frame.height()));
        // Aligned to the reading side of the app's language.
        caption->setTextAlignment(BKLanguageTextAlignment());
    }
    return header;
}

std::optional<double>
BKChequeDateViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                             platform::IndexPath indexPath) {
    if (indexPath.section == kDateSection)
        return BKChequeDateCell::kRowHeight;
    return BKChequeFormViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath);
}

int BKChequeDateViewController::ownRowCount(int section) const {
    return section == kDateSection ? 1 : BKChequeFormViewController::ownRowCount(section);
}

std::shared_ptr<platform::TableViewCell>
BKChequeDateViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != kDateSection)
        return BKChequeFormViewController::ownRowCell(tableView, indexPath);
    // Dequeued once and kept for every later request, so the wheels keep their position across
    // reloads.
    if (!dateCell_)
        dateCell_ = std::dynamic_pointer_cast<BKChequeDateCell>(
            tableView.dequeueReusableCellWithIdentifier(BKChequeDateCell::kReuseIdentifier));
    // If the dequeued cell is not a BKChequeDateCell, a plain "defaultCell" stands in and no day
    // is taken; dateCell_ stays empty, so the next call tries again.
    if (!dateCell_)
        return defaultStyleCell(tableView, "defaultCell");
    // The day sent is the day shown, also when the customer never turns the wheels.
    selectedDate_ = dateCell_->configureDatePicker(
        0, std::dynamic_pointer_cast<VXDatePickerViewDelegate>(shared_from_this()));
    return dateCell_;
}
