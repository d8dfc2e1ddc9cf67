#include "ui/BKAccountManagementCell.h"

#include "platform/services/DeviceProfile.h"
#include "platform/view/Label.h"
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
        if (tablet) {
            platform::Rect grown = doubledSize(label->frame());
            grown.origin.x -= tabletShift;
            label->setFrame(grown);
        }
    }
}
