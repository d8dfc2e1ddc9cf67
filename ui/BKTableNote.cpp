/*
 * Builds a fixed-height footer view holding a centred, wrapping, shrink-to-fit label, inset 15
 * points from each side.
 */
#include "ui/BKTableNote.h"

#include "platform/view/Color.h"
#include "platform/view/Label.h"
#include "ui/BKTheme.h"

namespace {

constexpr double kTableNoteInset = 15;

} // namespace

std::shared_ptr<platform::View> BKMakeTableNote(double width, const std::string& text) {
    auto footer = platform::View::make<platform::View>(platform::Rect(0, 0, width, kBKTableNoteHeight));
    auto note = platform::View::make<platform::Label>(
        platform::Rect(kTableNoteInset, 0, width - 2 * kTableNoteInset, kBKTableNoteHeight));
    note->setNumberOfLines(0);
    note->setAdjustsFontSizeToFitWidth(true);
    note->setTextAlignment(platform::TextAlignment::Center);
    note->setTextColor(BKThemeTextColor());
    note->setBackgroundColor(platform::Color::clear());
    note->setFont(BKLanguageFont());
    note->setText(text);
    footer->addSubview(note);
    return footer;
}
