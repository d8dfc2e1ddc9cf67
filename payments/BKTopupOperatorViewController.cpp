/*
 * The direct top-up screen on top of the shared form: a leading operator section with one operator
 * cell, then the mobile, amount, card and password rows declared in kFieldRows. The chosen
 * operator, kept in selectedOperator_ and -1 until one is picked, drives the whole screen. It
 * gates typing and the mobile-row tap through operatorChosen, picks between the price list and the
 * typed amount, and decides whether the fee confirmation comes first. It also goes into the
 * command as its SIM type. The frame asks valuesPassScreening and makeCommand during its send;
 * this screen only answers them.
 */
#include "payments/BKTopupOperatorViewController.h"

#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/BKScreeningRefusal.h"
#include "payments/BKCardChargeTopupService.h"
#include "payments/BKOperatorCell.h"
#include "platform/view/AlertView.h"
#include "platform/view/TableView.h"
#include "ui/BKForm.h"

#include <array>
#include <string>

// The mobile number and the password are capped while typed; the amount and the card only by the checks.
const BKFormRow BKTopupOperatorViewController::kFieldRows[] = {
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
    {.section = kAmountSection,
     .row = kCardRow,
     .captionKey = "APPLICATION_UI_CARDNUMBER",
     .tag = kCardTag,
     .numeric = true,
     .digitGroupSeparator = '-',
     .number = BKFormNumber::Card},
    {.section = kAmountSection,
     .row = kPasswordRow,
     .captionKey = "APPLICATION_UI_SECONDCARDPASSWORD",
     .tag = kPasswordTag,
     .numeric = true,
     .secure = true,
     .maximumLength = kPasswordMaxLength},
};

BKTopupOperatorViewController::BKTopupOperatorViewController()
    : BKTopupFormViewController(kFieldRows, kMobileSection, kAmountSection, kSendSection) {}

void BKTopupOperatorViewController::viewDidLoad() {
    // Every load starts with no operator chosen, so typing is refused until the operator cell
    // reports one.
    selectedOperator_ = -1;
    BKTopupFormViewController::viewDidLoad();
    // ownRowCell dequeues the operator cell by this identifier, so the factory has to be
    // registered before the table asks for that row.
    tableView()->registerCellFactory(BKOperatorCell::kReuseIdentifier,
                                     [] { return BKOperatorCell::makePrototype(); });
}

void BKTopupOperatorViewController::operatorCellDidSelectedOperator(BKOperatorCell&,
                                                                    std::int32_t operatorIndex) {
    selectedOperator_ = operatorIndex;
    // Only the MCI index gets the price list; every other index, Irancell included, gets the typed
    // amount.
    showAmountFromList(operatorIndex == BKOperatorMCI);
}

bool BKTopupOperatorViewController::operatorChosen() {
    // Any value other than -1 counts as chosen.
    if (selectedOperator_ != -1)
        return true;
    // The alert is raised on each refused call, so each keystroke made before an operator is
    // chosen brings it back.
    showPlainAlert("APPLICATION_UI_ATTENTION1", BKLocalizedString("APPLICATION_UI_PLEASESELECTOPERATOR"),
                   "APPLICATION_UI_OK");
    return false;
}

bool BKTopupOperatorViewController::acceptsTyping() {
    // False refuses the keystroke; operatorChosen has already said why.
    return operatorChosen();
}

void BKTopupOperatorViewController::mobileRowSelected() {
    // The answer is dropped: the tap only brings the reminder when no operator is chosen, and does
    // nothing otherwise.
    operatorChosen();
}

bool BKTopupOperatorViewController::asksForFee() const {
    // Only Irancell waits for the fee confirmation; MCI and the other operators send at once.
    return selectedOperator_ == BKOperatorIrancell;
}

bool BKTopupOperatorViewController::valuesPassScreening() {
    // The amount is not screened: its check took it as a number, and only its digits are sent.
    // The card goes as the digits BKCardNumber reads, so Persian digits typed into it are taken.
    const std::string card = form().cardNumber(kCardTag).digits();
    // Values are checked in the order card, password, mobile; the first refusal ends the loop, so
    // at most one alert is shown.
    for (const std::string_view value : {card, password(), destinationMobileNumber()}) {
        // A non-empty text is the refusal to show; an empty one means the value passes.
        if (const std::string refusal = BKScreeningRefusal(value); !refusal.empty()) {
            platform::AlertView::create(BKLocalizedString("APPLICATION_UI_ATTENTION1"), refusal, nullptr,
                                        BKLocalizedString("APPLICATION_UI_OK"),
                                        {BKLocalizedString("APPLICATION_UI_CANCEL")})
                ->show();
            return false;
        }
    }
    return true;
}

std::shared_ptr<BKCardChargeTopupService> BKTopupOperatorViewController::makeCommand(const BKAmount& amount) {
    auto command = BKCardChargeTopupService::create();
    command->setTarabord(true);
    command->setCardNumber(form().cardNumber(kCardTag).digits());
    command->setCardSecondPassword(password());
    command->setMobileNumber(destinationMobileNumber());
    // The operator index is sent as its decimal text, so index 2 becomes "2".
    command->setSIMType(std::to_string(selectedOperator_));
    // The amount is the one the frame checked, not the field's raw text.
    command->setAmount(amount);
    return command;
}

// --- Table -------------------------------------------------------------------------------------------

int BKTopupOperatorViewController::ownRowCount(int section) const {
    // The operator section always has exactly one row, the operator cell; every other section is
    // counted by the frame.
    return section == kOperatorSection ? 1 : BKTopupFormViewController::ownRowCount(section);
}

std::shared_ptr<platform::TableViewCell>
BKTopupOperatorViewController::ownRowCell(platform::TableView& tableView, platform::IndexPath indexPath) {
    if (indexPath.section != kOperatorSection)
        return BKTopupFormViewController::ownRowCell(tableView, indexPath);
    auto cell = std::dynamic_pointer_cast<BKOperatorCell>(
        tableView.dequeueReusableCellWithIdentifier(BKOperatorCell::kReuseIdentifier));
    // With no cell from the dequeue, no cell is passed up for this row.
    if (!cell)
        return nullptr;
    // The cell reports its choice back to operatorCellDidSelectedOperator through this screen as
    // its delegate.
    cell->setDelegate(std::dynamic_pointer_cast<BKOperatorCellDelegate>(shared_from_this()));
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    return cell;
}

std::optional<double>
BKTopupOperatorViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                                platform::IndexPath indexPath) {
    if (indexPath.section == kOperatorSection)
        return kOperatorRowHeight;
    // Rows the frame gives no height for fall back to the table's row height, so this never
    // answers empty.
    return BKTopupFormViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath)
        .value_or(tableView.rowHeight());
}

std::optional<double> BKTopupOperatorViewController::tableViewHeightForHeaderInSection(platform::TableView&,
                                                                                       int section) {
    // Only the operator and mobile sections get a 50-point caption band; the others get zero
    // height, matching the null views below.
    return section == kOperatorSection || section == kMobileSection ? kCaptionHeaderHeight : 0;
}

std::shared_ptr<platform::View>
BKTopupOperatorViewController::tableViewViewForHeaderInSection(platform::TableView&, int section) {
    switch (section) {
    case kOperatorSection:
        return captionHeader("APPLICATION_UI_SELECTOPERATOR");
    case kMobileSection:
        return captionHeader("APPLICATION_UI_FILLBELOWFIELDS");
    default:
        return nullptr;
    }
}
