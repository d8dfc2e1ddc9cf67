#include "accounts/BKBillReceiptTableViewController.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "platform/view/NavigationItem.h"
#include "platform/view/TableView.h"
#include "platform/view/TextField.h"
#include "ui/BKTextFieldCell.h"
#include "ui/BKTheme.h"

#include <array>

namespace {

const std::string kReceiptCellIdentifier = "receiptDataCell";

constexpr double kPhoneRowHeight = 40;
constexpr double kTabletRowHeight = 80;
constexpr double kFirstHeaderHeight = 50;
// Any height above zero keeps the table from putting its own default gap there.
constexpr double kOtherHeaderHeight = 0.01;
constexpr double kFooterHeight = 7;
constexpr int kHeaderLineCount = 2;
constexpr double kHeaderFontGrowth = 3;
// From this font size on, values on a phone are held at kPhoneLargeValueFontSize to fit the row.
constexpr std::int64_t kPhoneLargeFontSize = 18;
constexpr double kPhoneLargeValueFontSize = 17;

constexpr double kCellMargin = 10;
constexpr double kCaptionShare = 0.35;
constexpr double kPhoneValueHeight = 30;

constexpr std::array<std::string_view, BKBillReceiptTableViewController::kRowCount> kCaptionKeys = {
    "APPLICATION_UI_DESC", "APPLICATION_UI_AMOUNT2", "APPLICATION_UI_DATE"};

bool isTablet() {
    return platform::DeviceProfile::current().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad;
}

platform::ColorRef designedCaptionColor() {
    return platform::Color::black();
}

platform::ColorRef quietCaptionColor() {
    return platform::Color::rgb255(100, 100, 100);
}

// The receipt row as the storyboard's prototype lays it out: the caption on the reading side, the
// value beside it on a light blue band (twice as high on a tablet). The value is shown, never edited.
std::shared_ptr<BKTextFieldCell> makeReceiptCell(double width) {
    const bool tablet = isTablet();
    const double rowHeight = tablet ? kTabletRowHeight : kPhoneRowHeight;
    const double valueHeight = tablet ? 2 * kPhoneValueHeight : kPhoneValueHeight;
    auto cell =
        platform::View::make<BKTextFieldCell>(platform::TableViewCellStyle::Default, kReceiptCellIdentifier);
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    const double inner = width - 3 * kCellMargin;
    const double captionWidth = inner * kCaptionShare;
    const double valueWidth = inner - captionWidth;
    const bool english = BKUtility::sharedUtility().Language() == 1;
    const double captionX = english ? kCellMargin : width - kCellMargin - captionWidth;
    const double valueX = english ? 2 * kCellMargin + captionWidth : kCellMargin;
    auto caption =
        platform::View::make<platform::Label>(platform::Rect(captionX, 0, captionWidth, rowHeight));
    auto value = platform::View::make<platform::TextField>(
        platform::Rect(valueX, (rowHeight - valueHeight) / 2, valueWidth, valueHeight));
    value->setUserInteractionEnabled(false);
    value->setBackgroundColor(platform::Color::rgb255(232, 243, 255));
    cell->contentView()->addSubview(caption);
    cell->contentView()->addSubview(value);
    cell->setCustomTextLabel(caption);
    cell->setTextValue(value);
    cell->setSelectionStyle(platform::TableViewCellSelectionStyle::None);
    cell->awakeFromNib();
    if (!tablet && BKUtility::sharedUtility().FontSize() >= kPhoneLargeFontSize)
        value->setFont(
            platform::Font::fontWithNameSize(std::string(BKLanguageFontName()), kPhoneLargeValueFontSize));
    return cell;
}

const std::string& entryAt(const std::vector<std::string>& list, int index) {
    static const std::string kMissing;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return kMissing;
    return list[static_cast<std::size_t>(index)];
}

} // namespace

void BKBillReceiptTableViewController::viewDidLoad() {
    BKTableViewController::viewDidLoad();
    navigationItem().setLeftItemsSupplementBackButton(true);
    auto table = tableView();
    table->setScrollEnabled(true);
    const double width = table->bounds().width();
    table->registerCellFactory(kReceiptCellIdentifier, [width] { return makeReceiptCell(width); });
}

void BKBillReceiptTableViewController::menuAnimated(bool opening) {
    closeKeyboardWhenMenuOpens(opening);
}

std::string BKBillReceiptTableViewController::valueForRow(platform::IndexPath indexPath) const {
    switch (indexPath.row) {
    case kDescriptionRow:
        return entryAt(descreptions_, indexPath.section);
    case kAmountRow:
        return entryAt(amounts_, indexPath.section);
    case kDateRow:
        return entryAt(times_, indexPath.section);
    default:
        return {};
    }
}

int BKBillReceiptTableViewController::numberOfSectionsInTableView(platform::TableView&) {
    return static_cast<int>(amounts_.size());
}

int BKBillReceiptTableViewController::tableViewNumberOfRowsInSection(platform::TableView&, int) {
    return kRowCount;
}

std::shared_ptr<platform::TableViewCell>
BKBillReceiptTableViewController::tableViewCellForRowAtIndexPath(platform::TableView& tableView,
                                                                 platform::IndexPath indexPath) {
    auto cell = std::dynamic_pointer_cast<BKTextFieldCell>(
        tableView.dequeueReusableCellWithIdentifier(kReceiptCellIdentifier));
    if (!cell || indexPath.row < 0 || indexPath.row >= kRowCount)
        return cell;
    const auto captionColor = indexPath.row == kAmountRow ? designedCaptionColor() : quietCaptionColor();
    if (auto caption = cell->customTextLabel()) {
        caption->setText(BKLocalizedString(kCaptionKeys[static_cast<std::size_t>(indexPath.row)]));
        caption->setTextColor(captionColor);
    }
    if (auto caption = cell->customTextLabel2())
        caption->setTextColor(captionColor);
    if (auto value = cell->textValue())
        value->setText(valueForRow(indexPath));
    return cell;
}

std::optional<double>
BKBillReceiptTableViewController::tableViewHeightForRowAtIndexPath(platform::TableView&,
                                                                   platform::IndexPath) {
    return isTablet() ? kTabletRowHeight : kPhoneRowHeight;
}

std::optional<double>
BKBillReceiptTableViewController::tableViewHeightForHeaderInSection(platform::TableView&, int section) {
    return section == 0 ? kFirstHeaderHeight : kOtherHeaderHeight;
}

std::optional<double>
BKBillReceiptTableViewController::tableViewHeightForFooterInSection(platform::TableView&, int) {
    return kFooterHeight;
}

std::shared_ptr<platform::View>
BKBillReceiptTableViewController::tableViewViewForHeaderInSection(platform::TableView& tableView,
                                                                  int section) {
    if (section != 0)
        return nullptr;
    const platform::Rect frame(0, 0, tableView.bounds().width(), kFirstHeaderHeight);
    auto header = platform::View::make<platform::View>(frame);
    auto label = platform::View::make<platform::Label>(frame);
    label->setNumberOfLines(kHeaderLineCount);
    label->setTextAlignment(platform::TextAlignment::Center);
    label->setTextColor(platform::Color::rgb255(83, 83, 83));
    label->setBackgroundColor(platform::Color::clear());
    label->setFont(platform::Font::fontWithNameSize(
        std::string(BKLanguageFontName()),
        static_cast<double>(BKUtility::sharedUtility().FontSize()) + kHeaderFontGrowth));
    label->setText(titleDesc_);
    header->addSubview(label);
    return header;
}
