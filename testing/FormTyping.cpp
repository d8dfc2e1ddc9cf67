/*
 * Puts text into form fields: typeInto taps the field for focus through the driver, then pastes it
 * in one change or types it key by key. typeKeyByKey and replaceTextOf tap the same way but report
 * what the field took instead of failing. The tag and row helpers find a field in a form or table
 * and feed it directly, without tapping.
 */
#include "testing/FormTyping.h"

#include "platform/view/Keyboard.h"
#include "platform/view/TextField.h"
#include "testing/Driver.h"
#include "testing/TableCells.h"

#include <gtest/gtest.h>

namespace testing_support {

namespace {

// Taps the field and checks that the tap gave it the focus; a fatal failure when not.
void tapForFocus(Driver& driver, const std::shared_ptr<platform::TextField>& field) {
    ASSERT_TRUE(field) << "no text field to type into";
    driver.tap(field);
    ASSERT_EQ(platform::Keyboard::shared().activeInput(), field) << "the tapped field has not got the focus";
}

} // namespace

void typeInto(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view text,
              TextEntry entry) {
    // A fatal failure inside tapForFocus only leaves that function, so it is caught here to stop
    // before any typing.
    ASSERT_NO_FATAL_FAILURE(tapForFocus(driver, field));
    if (text.empty())
        return;
    if (entry == TextEntry::Pasted) {
        driver.paste(text);
        return;
    }
    for (const auto& key : keysOf(text))
        driver.type(key);
}

int typeKeyByKey(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view keys) {
    tapForFocus(driver, field);
    // tapForFocus's failed assertion returns only from itself, so the focus is checked again here,
    // and no focus gives 0.
    if (!field || platform::Keyboard::shared().activeInput() != field)
        return 0;
    int taken = 0;
    // Counts the keys the field accepted: three keys with one refused gives 2.
    for (const auto& key : keysOf(keys))
        taken += field->insertText(key) ? 1 : 0;
    driver.runUntilIdle();
    return taken;
}

bool replaceTextOf(Driver& driver, const std::shared_ptr<platform::TextField>& field, std::string_view text) {
    tapForFocus(driver, field);
    if (!field || platform::Keyboard::shared().activeInput() != field)
        return false;
    // The whole text goes in as a single paste change.
    const bool taken = field->replaceAllText(text, platform::TextSource::Paste);
    driver.runUntilIdle();
    return taken;
}

void appendKeysToField(BKFormTableViewController& form, int tag, std::string_view keys) {
    const auto field = textFieldWithTag(form, tag);
    ASSERT_TRUE(field) << "no field tagged " << tag;
    appendKeys(*field, keys);
}

void pasteIntoField(BKFormTableViewController& form, int tag, std::string_view text) {
    const auto field = textFieldWithTag(form, tag);
    ASSERT_TRUE(field) << "no field tagged " << tag;
    pasteText(*field, text);
}

bool pasteIntoRow(platform::TableView& table, platform::IndexPath indexPath, std::string_view text) {
    const auto field = textFieldShownAt(table, indexPath);
    EXPECT_TRUE(field) << "no text field in row " << indexPath.row << " of section " << indexPath.section;
    return field && pasteText(*field, text);
}

} // namespace testing_support
