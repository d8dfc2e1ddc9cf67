/*
 * Restyles the direct subviews of an action sheet. Labels take the language font, and each
 * button's title takes that font reduced by the given points, with a taller frame.
 */
#include "ui/BKActionSheetLook.h"

#include "platform/view/ActionSheet.h"
#include "platform/view/Button.h"
#include "platform/view/Label.h"
#include "ui/BKTheme.h"

namespace {

constexpr double kButtonTitleExtraHeight = 20;

} // namespace

void BKRestyleActionSheet(platform::ActionSheet& sheet, double buttonFontReduction) {
    const platform::Font font = BKLanguageFont();
    // For example, a 17-point language font with a reduction of 2 gives 15-point titles.
    const platform::Font buttonFont =
        platform::Font::fontWithNameSize(font.name, font.pointSize - buttonFontReduction);
    for (const auto& subview : sheet.subviews()) {
        if (auto label = std::dynamic_pointer_cast<platform::Label>(subview)) {
            label->setFont(font);
        } else if (auto button = std::dynamic_pointer_cast<platform::Button>(subview)) {
            const auto& title = button->titleLabel();
            title->setFont(buttonFont);
            auto frame = title->frame();
            // Adds 20 points on every call, so restyling the same sheet twice grows each title by
            // 40.
            frame.size.height += kButtonTitleExtraHeight;
            title->setFrame(frame);
        }
    }
}
