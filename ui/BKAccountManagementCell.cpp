#include "ui/BKAccountManagementCell.h"

#include "core/BKLocalization.h"
#include "core/BKUtility.h"
#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
#include "ui/BKCheckMark.h"
#include "ui/BKTheme.h"

namespace {

platform::Rect doubledSize(platform::Rect rect) {
    rect.size.width *= 2;
    rect.size.height *= 2;
    return rect;
}

} // namespace

BKAccountManagementCell::BKAccountManagementCell(platform::TableViewCellStyle style,
                                                 std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)) {}

void BKAccountManagementCell::awakeFromNib() {
    const bool tablet =
        platform::DeviceProfile::current().userInterfaceIdiom == platform::UserInterfaceIdiom::Pad;
    if (tablet)
        setBounds(doubledSize(bounds()));

    const struct {
        std::shared_ptr<platform::Label> label;
        double tabletShift;
    } labels[] = {{accountNameLable(), kTabletValueShift},
                  {accountNumberLable(), kTabletValueShift},
                  {accountNameTitle(), kTabletTitleShift},
                  {accountNumberTitle(), kTabletTitleShift}};
    for (const auto& [label, tabletShift] : labels) {
        if (!label)
            continue;
        label->setFont(BKLanguageFont());
        // A title or value longer than its line in a large font shrinks to fit it.
        label->setAdjustsFontSizeToFitWidth(true);
        if (tablet) {
            platform::Rect grown = doubledSize(label->frame());
            grown.origin.x -= tabletShift;
            label->setFrame(grown);
        }
    }
}

bool BKAccountManagementCell::isMarked() const {
    const auto mark = checkMark();
    return mark && !mark->isHidden();
}

void BKAccountManagementCell::setMarked(bool marked) {
    if (const auto mark = checkMark())
        mark->setHidden(!marked);
}

std::shared_ptr<BKAccountManagementCell> BKAccountManagementCell::makePrototype(double width,
                                                                                double rowHeight, Mark mark) {
    // The designed geometry of the labels on a phone.
    constexpr double margin = 10;
    constexpr double titleWidth = 110;
    constexpr double lineHeight = 22;
    constexpr double nameTop = 5;
    constexpr double numberTop = 32;

    auto cell = platform::View::make<BKAccountManagementCell>(platform::TableViewCellStyle::Default,
                                                              std::string(kIdentifier));
    cell->setFrame(platform::Rect(0, 0, width, rowHeight));
    // The captions start the line and the mark ends it, so the row mirrors between the languages.
    const double endRoom = mark == Mark::Trailing ? kMarkRoom : margin;
    const double valueWidth = width - endRoom - titleWidth - 2 * margin;
    const bool english = BKUtility::sharedUtility().Language() == 1;
    const double titleX = english ? margin : width - margin - titleWidth;
    const double valueX = english ? 2 * margin + titleWidth : endRoom;
    const auto label = [&](double x, double y, double labelWidth) {
        auto made = platform::View::make<platform::Label>(platform::Rect(x, y, labelWidth, lineHeight));
        made->setTextAlignment(BKLanguageTextAlignment());
        cell->contentView()->addSubview(made);
        return made;
    };
    auto nameTitle = label(titleX, nameTop, titleWidth);
    auto numberTitle = label(titleX, numberTop, titleWidth);
    nameTitle->setText(BKLocalizedString("APPLICATION_UI_ACCOUNTTYPE_CAPTION"));
    numberTitle->setText(BKLocalizedString("APPLICATION_UI_ACCOUNTNUMBER"));
    cell->setAccountNameTitle(nameTitle);
    cell->setAccountNumberTitle(numberTitle);
    cell->setAccountNameLable(label(valueX, nameTop, valueWidth));
    cell->setAccountNumberLable(label(valueX, numberTop, valueWidth));
    if (mark == Mark::Trailing) {
        auto checkMark = platform::View::make<BKCheckMark>(
            platform::Rect(english ? width - kMarkRoom : 0, 0, kMarkRoom, rowHeight));
        checkMark->setHidden(true);
        cell->contentView()->addSubview(checkMark);
        cell->setCheckMark(checkMark);
    }
    return cell;
}
