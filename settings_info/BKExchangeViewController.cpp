/*
 * Drives the exchange-rate form: a code field in section 0, a header label over a cell of currency
 * buttons in section 1, and the send row in section 2. The code lives in exchangecode_. A button
 * tap sets it and writes it into the form value and the field, while each edit of the field reads
 * it back from the form; both paths refresh the header label. Sending screens the code, then runs
 * a fresh rate service whose text comes back through the delegate as an alert. The header label is
 * rebuilt each time the table asks for the header, keeping its shown text.
 */
#include "settings_info/BKExchangeViewController.h"

#include "core/BKInputRules.h"
#include "core/BKLocalization.h"
#include "core/BKReadableColor.h"
#include "core/BKScreeningRefusal.h"
#include "core/BKUtility.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TableViewCell.h"
#include "platform/view/TextField.h"
#include "settings_info/BKExchangeRateService.h"
#include "settings_info/BKExchangeRates.h"
#include "ui/BKExchangeCell.h"
#include "ui/BKFormTable.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

// The currency buttons: seven a row, four rows filling the cell.
constexpr int kButtonColumns = 7;
constexpr double kButtonInset = 2;
constexpr double kHeaderSideInset = 10;

} // namespace

// The single typed row. It is tagged kCodeTag, so form().value, form().setValue and fieldWithTag
// all reach the same field.
const BKFormRow BKExchangeViewController::kFieldRows[] = {
    {.section = kCodeSection, .row = 0, .captionKey = "APPLICATION_UI_CURRENCYCODE", .tag = kCodeTag},
};

BKExchangeViewController::BKExchangeViewController()
    : BKFormTableViewController(kFieldRows, kSendSection, "textfieldCell") {}

void BKExchangeViewController::viewDidLoad() {
    // Each load starts with no code, so a send before any typing or tap gets the enter-code
    // message.
    exchangecode_.clear();
    BKFormTableViewController::viewDidLoad();
    const std::weak_ptr<BKExchangeViewController> weakSelf =
        std::static_pointer_cast<BKExchangeViewController>(shared_from_this());
    // The factory only lays out the buttons. Their actions are wired in ownRowCell each time the
    // cell is dequeued. If the screen is already gone, a width of 320 is used.
    tableView()->registerCellFactory(kCurrencyCellIdentifier, [weakSelf] {
        const double width = weakSelf.lock() ? weakSelf.lock()->view()->bounds().width() : 320;
        auto cell = platform::View::make<BKExchangeCell>(platform::TableViewCellStyle::Default,
                                                         kCurrencyCellIdentifier);
        cell->setFrame(platform::Rect(0, 0, width, kCurrencyRowHeight));
        cell->contentView()->setFrame(cell->bounds());
        const double side = width / kButtonColumns;
        // This rounds up: 28 codes over 7 columns give 4 rows, so each row is 176 / 4 = 44 high.
        // With a width of 320, each button slot is about 45.7 wide, less 2 on every side.
        const int rows =
            static_cast<int>((kBKExchangeCurrencyCodes.size() + kButtonColumns - 1) / kButtonColumns);
        const double height = kCurrencyRowHeight / rows;
        for (std::size_t i = 0; i < kBKExchangeCurrencyCodes.size(); ++i) {
            auto button = platform::Button::buttonWithType(platform::ButtonType::System);
            const double column = static_cast<double>(i % kButtonColumns);
            const double row = static_cast<double>(i / kButtonColumns);
            button->setFrame(platform::Rect(column * side + kButtonInset, row * height + kButtonInset,
                                            side - 2 * kButtonInset, height - 2 * kButtonInset));
            // The title is the code itself; btnExchange_tap reads it back with currentTitle, so
            // the title text is the value sent.
            button->setTitleForState(std::string(kBKExchangeCurrencyCodes[i]), platform::ControlStateNormal);
            // The system button's blue, or black or white where it does not read on her background.
            button->setTitleColorForState(
                BKReadableTextColor(button->titleColorForState(platform::ControlStateNormal),
                                    BKUtility::sharedUtility().BackgroundColor()),
                platform::ControlStateNormal);
            cell->contentView()->addSubview(button);
        }
        return cell;
    });
}

void BKExchangeViewController::menuAnimated(bool opening) {
    if (opening)
        view()->endEditing(true);
}

// --- Currency ----------------------------------------------------------------------------------------

void BKExchangeViewController::btnExchange_tap(platform::Button& sender) {
    exchangecode_ = sender.currentTitle();
    // The form value is set as well as the field's text, so a later edit that reads form().value
    // starts from the chosen code.
    form().setValue(kCodeTag, exchangecode_);
    if (auto field = fieldWithTag(kCodeTag))
        field->setText(exchangecode_);
    // false: a chosen code always shows whatever the lookup returns, even the bare code when the
    // tables lack it.
    showCurrencyName(exchangecode_, false);
}

void BKExchangeViewController::showCurrencyName(const std::string& code, bool blankWhenUnknown) {
    if (!exchangeLable_)
        return;
    // The string tables give back the key itself when they hold no text for it.
    const std::string name = BKLocalizedString(code);
    // With blankWhenUnknown, a code whose lookup comes back unchanged clears the label, so a
    // half-typed "US" shows nothing. A code the tables name shows that name.
    exchangeLable_->setText(blankWhenUnknown && name == code ? std::string() : name);
}

// --- Fields ------------------------------------------------------------------------------------------

bool BKExchangeViewController::textFieldShouldBeginEditing(platform::TextField&) {
    BKUtility::sharedUtility().playSound();
    return true;
}

bool BKExchangeViewController::textFieldShouldChangeCharactersInRangeReplacementString(
    platform::TextField& field, std::size_t location, std::size_t length, const std::string& replacement) {
    // The base decides whether the change is taken. The code is then read back from the form
    // value, so it follows whatever the base made of the edit.
    const bool accepted = BKFormTableViewController::textFieldShouldChangeCharactersInRangeReplacementString(
        field, location, length, replacement);
    exchangecode_ = form().value(kCodeTag);
    showCurrencyName(exchangecode_, true);
    return accepted;
}

bool BKExchangeViewController::textFieldShouldReturn(platform::TextField&) {
    // The return key goes through the table's selection handler, so it takes the same path as a
    // tap on the send row.
    if (auto table = tableView())
        tableViewDidSelectRowAtIndexPath(*table, platform::IndexPath{kSendSection, 0});
    return true;
}

// --- Sending -----------------------------------------------------------------------------------------

void BKExchangeViewController::sendForm() {
    // A screening refusal wins. The enter-code message is used only when screening has no
    // objection and the code is empty.
    std::string failure = BKScreeningRefusal(exchangecode_);
    if (failure.empty() && exchangecode_.empty())
        failure = BKLocalizedString("APPLICATION_UI_ENTERCURRENCYCODE");
    if (!passesChecks(failure))
        return;
    view()->endEditing(true);
    // Each send makes a new service. Assigning it here drops this screen's hold on the previous
    // one.
    exchangeRateService_ = BKExchangeRateService::create();
    exchangeRateService_->setExchangeCode(exchangecode_);
    sendFormCommand(*exchangeRateService_);
}

void BKExchangeViewController::exchangeRateServiceSeccessWithString(BKExchangeRateService&,
                                                                    const std::string& text) {
    showPlainAlert("APPLICATION_UI_ATTENTION", text, "APPLICATION_UI_OK");
}

// --- Table -------------------------------------------------------------------------------------------

std::string_view BKExchangeViewController::formHeaderKey() const {
    return "APPLICATION_UI_CURRENCYNOTFOUND";
}

int BKExchangeViewController::ownRowCount(int section) const {
    // Only the currency section adds a row of its own: the one button cell.
    return section == kCurrencySection ? 1 : 0;
}

std::shared_ptr<platform::TableViewCell> BKExchangeViewController::ownRowCell(platform::TableView& tableView,
                                                                              platform::IndexPath indexPath) {
    if (indexPath.section != kCurrencySection)
        return nullptr;
    // The factory registered in viewDidLoad makes cells for this identifier. If the dequeue yields
    // nothing, the row gets no cell.
    auto cell = tableView.dequeueReusableCellWithIdentifier(kCurrencyCellIdentifier);
    if (!cell)
        return nullptr;
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    const std::weak_ptr<BKExchangeViewController> weakSelf =
        std::static_pointer_cast<BKExchangeViewController>(shared_from_this());
    for (const auto& view : cell->contentView()->subviews()) {
        auto button = std::dynamic_pointer_cast<platform::Button>(view);
        if (!button)
            continue;
        // Targets are cleared before adding, so a reused cell does not call btnExchange_tap twice.
        // The weak capture keeps a button from keeping the screen alive.
        button->removeAllTargets();
        button->addTarget(
            [weakSelf](platform::Control& sender) {
                if (auto self = weakSelf.lock())
                    self->btnExchange_tap(static_cast<platform::Button&>(sender));
            },
            platform::ControlEventTouchUpInside);
    }
    return cell;
}

std::shared_ptr<platform::TableViewCell>
BKExchangeViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                         platform::IndexPath indexPath) {
    auto cell = BKFormTableViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
    // Text field cells from the base get a Send return key, which matches textFieldShouldReturn
    // acting as the send row.
    if (auto fieldCell = std::dynamic_pointer_cast<BKTextFieldCell>(cell)) {
        if (auto field = fieldCell->textValue())
            field->setReturnKeyType(platform::ReturnKeyType::Send);
    }
    return cell;
}

std::optional<double>
BKExchangeViewController::tableViewHeightForRowAtIndexPath(platform::TableView& tableView,
                                                           platform::IndexPath indexPath) {
    // The button row is fixed at kCurrencyRowHeight, the height the factory divided among its
    // button rows. Other rows take the base's height, or the table's default when the base gives
    // none.
    if (indexPath.section == kCurrencySection)
        return kCurrencyRowHeight;
    return BKFormTableViewController::tableViewHeightForRowAtIndexPath(tableView, indexPath)
        .value_or(tableView.rowHeight());
}

std::optional<double>
BKExchangeViewController::tableViewHeightForHeaderInSection(platform::TableView& tableView, int section) {
    if (section == kCurrencySection)
        return kCurrencyHeaderHeight;
    return BKFormTableViewController::tableViewHeightForHeaderInSection(tableView, section);
}

std::shared_ptr<platform::View>
BKExchangeViewController::tableViewViewForHeaderInSection(platform::TableView& tableView, int section) {
    if (section != kCurrencySection)
        return BKFormTableViewController::tableViewViewForHeaderInSection(tableView, section);
    const double width = tableView.bounds().width();
    auto band = platform::View::make<platform::View>(platform::Rect(0, 0, width, kCurrencyHeaderHeight));
    // A new label is made on every call, so the old label's text is carried over. Without this, a
    // rebuilt header would lose the shown currency name.
    const std::string shown = exchangeLable_ ? exchangeLable_->text() : std::string();
    // This replaces the member, so showCurrencyName always writes to the label most recently
    // handed to the table.
    exchangeLable_ = platform::View::make<platform::Label>(
        platform::Rect(kHeaderSideInset, 0, width - 2 * kHeaderSideInset, kCurrencyHeaderHeight));
    exchangeLable_->setTextColor(BKThemeTextColor());
    exchangeLable_->setBackgroundColor(platform::Color::clear());
    exchangeLable_->setNumberOfLines(0);
    exchangeLable_->setTextAlignment(BKLanguageTextAlignment());
    exchangeLable_->setFont(BKLanguageFont());
    exchangeLable_->setText(shown);
    band->addSubview(exchangeLable_);
    return band;
}
